/*
 * Turns a command line, a folder to open or a power request into a Launch record and hands it to
 * backend::CarryOut; only StartCommandLine returns the started process. StartCommandLine checks
 * the program and the working directory first, so it can fail without starting anything.
 * ReleaseTerminal does not use the backend: it points whichever standard descriptors are terminals
 * at the null device.
 */
#include "host/processes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "host/command_line.h"
#include "host/file_paths.h"
#include "host/launch.h"
#include "host/message_codes.h"

namespace host {
namespace {

// Points a standard descriptor that is a terminal at the null device.
bool DetachFromTerminal(int fd, int null_fd) {
  if (isatty(fd) != 1) return true;
  if (fd == null_fd) return true;
  // dup2 closes the terminal descriptor and puts the null device under the same number; it
  // succeeded only when it returns that number.
  return dup2(null_fd, fd) == fd;
}

}  // namespace

ProcessId StartCommandLine(const std::string& command_line, const std::string& working_directory, int32_t show,
                           bool wait) {
  const std::vector<std::string> words = SplitCommandLine(command_line);
  if (words.empty()) return kNoProcess;
  Launch launch;
  launch.kind = LaunchKind::kProcess;
  // Found before anything starts, so a missing program is known at once.
  launch.program = FindProgram(words[0]);
  if (launch.program.empty()) return kNoProcess;
  // The first word stays as typed in the arguments, so the program sees the name it was called by,
  // while program holds the resolved path.
  launch.arguments = words;
  if (!working_directory.empty()) {
    launch.working_directory = ResolvePathIgnoringCase(working_directory);
    struct stat info;
    // A directory that is missing, or a path that is a file, gives kNoProcess before anything is
    // started.
    if (stat(launch.working_directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return kNoProcess;
  }
  launch.show = show;
  launch.wait = wait;
  return backend::CarryOut(launch);
}

void OpenFolderOnDesktop(const std::string& folder) {
  if (folder.empty()) return;
  const std::string path = ResolvePathIgnoringCase(folder);
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) return;
  // Absolute, so that no folder name can be taken for an option.
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return;
  Launch launch;
  launch.kind = LaunchKind::kFolder;
  launch.program = "xdg-open";
  launch.arguments = {"xdg-open", absolute.lexically_normal().string()};
  launch.show = kShowRestored;
  backend::CarryOut(launch);
}

bool ReleaseTerminal() {
  // With no terminal among the three, this returns true without opening the null device.
  if (isatty(STDIN_FILENO) != 1 && isatty(STDOUT_FILENO) != 1 && isatty(STDERR_FILENO) != 1) return true;
  bool released = false;
  const int null_fd = open("/dev/null", O_RDWR);
  if (null_fd >= 0) {
    released = DetachFromTerminal(STDIN_FILENO, null_fd);
    // Each descriptor is still tried after an earlier one fails, because the call comes before "&&
    // released".
    released = DetachFromTerminal(STDOUT_FILENO, null_fd) && released;
    released = DetachFromTerminal(STDERR_FILENO, null_fd) && released;
    // If open got 0, 1 or 2, that descriptor was closed and now holds the null device, so it stays
    // open.
    if (null_fd > STDERR_FILENO) close(null_fd);
  }
  return released;
}

void RequestPowerAction(PowerAction action) {
  Launch launch;
  launch.kind = LaunchKind::kPower;
  switch (action) {
    case PowerAction::kShutDown:
      launch.program = "/usr/bin/systemctl";
      launch.arguments = {"/usr/bin/systemctl", "poweroff", "--check-inhibitors=yes"};
      break;
    case PowerAction::kRestart:
      launch.program = "/usr/bin/systemctl";
      launch.arguments = {"/usr/bin/systemctl", "reboot", "--check-inhibitors=yes"};
      break;
    case PowerAction::kLogOff:
      // An empty session name means the caller's own session.
      launch.program = "/usr/bin/loginctl";
      launch.arguments = {"/usr/bin/loginctl", "terminate-session", ""};
      break;
  }
  backend::CarryOut(launch);
}

}  // namespace host
