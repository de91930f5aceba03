#include "host/process_spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "host/file_paths.h"

extern char** environ;

namespace host {
namespace {

// Programs started and not waited for, until they are reaped. The signal
// handler reads and clears slots too, so each is one atomic value.
constexpr int32_t kMaxUnreaped = 64;

struct ChildTable {
  std::atomic<pid_t> pids[kMaxUnreaped];
  bool handler_installed = false;
  struct sigaction previous {};
};

ChildTable& Children() {
  static ChildTable table;
  return table;
}

void ReapSlots() {
  for (std::atomic<pid_t>& slot : Children().pids) {
    pid_t pid = slot.load();
    if (pid <= 0) continue;
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno == ECHILD)) slot.compare_exchange_strong(pid, 0);
  }
}

// Reaps only the programs of the table, so a caller waiting for a program of
// its own still gets that program's status; a handler that was there before
// is called as well.
void OnChildEnded(int signal_number, siginfo_t* info, void* context) {
  const int saved_errno = errno;
  ReapSlots();
  const struct sigaction& previous = Children().previous;
  if ((previous.sa_flags & SA_SIGINFO) != 0) {
    if (previous.sa_sigaction != nullptr) previous.sa_sigaction(signal_number, info, context);
  } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
    previous.sa_handler(signal_number);
  }
  errno = saved_errno;
}

void InstallHandler() {
  ChildTable& table = Children();
  if (table.handler_installed) return;
  struct sigaction action {};
  action.sa_sigaction = OnChildEnded;
  action.sa_flags = SA_SIGINFO | SA_RESTART | SA_NOCLDSTOP;
  sigemptyset(&action.sa_mask);
  if (sigaction(SIGCHLD, &action, &table.previous) == 0) table.handler_installed = true;
}

// Keeps pid for reaping; false when the table is full.
bool Remember(pid_t pid) {
  for (std::atomic<pid_t>& slot : Children().pids) {
    pid_t empty = 0;
    if (slot.compare_exchange_strong(empty, pid)) return true;
  }
  return false;
}

bool IsExecutableFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The signals a started program must not inherit as ignored or blocked.
constexpr int kDefaultSignals[] = {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGALRM, SIGUSR1, SIGUSR2};

}  // namespace

std::string FindProgram(const std::string& word) {
  if (word.empty()) return "";
  if (word.find('/') != std::string::npos) {
    std::string path = ResolvePathIgnoringCase(word);
    std::error_code error;
    path = std::filesystem::absolute(path, error).lexically_normal().string();
    if (error) return "";
    return IsExecutableFile(path) ? path : "";
  }
  const char* search = std::getenv("PATH");
  if (search == nullptr) return "";
  const std::string folders = search;
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = folders.substr(start, end - start);
    // Empty and relative entries would mean the current directory.
    if (!folder.empty() && folder[0] == '/') {
      const std::string path = folder + (folder.back() == '/' ? "" : "/") + word;
      if (IsExecutableFile(path)) return path;
    }
    start = end + 1;
  }
  return "";
}

namespace {

// Starts the program; output_fd, when not -1, becomes its standard output.
// With remember, the program goes into the table of those to reap, before
// the handler can see it end.
pid_t Start(const std::string& path, const std::vector<std::string>& arguments, const std::string& working_directory,
            int output_fd, bool remember) {
  if (path.empty() || arguments.empty()) return 0;
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&actions) != 0) return 0;
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return 0;
  }
  bool ready = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0;
  if (ready && output_fd >= 0) ready = posix_spawn_file_actions_adddup2(&actions, output_fd, STDOUT_FILENO) == 0;
  ready = ready && posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0;
  if (ready && !working_directory.empty()) {
    ready = posix_spawn_file_actions_addchdir_np(&actions, working_directory.c_str()) == 0;
  }
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal_number : kDefaultSignals) sigaddset(&defaults, signal_number);
  sigset_t unblocked;
  sigemptyset(&unblocked);
  ready = ready && posix_spawnattr_setsigdefault(&attributes, &defaults) == 0 &&
          posix_spawnattr_setsigmask(&attributes, &unblocked) == 0 &&
          posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK) == 0;

  sigset_t child_signal, previous_mask;
  sigemptyset(&child_signal);
  sigaddset(&child_signal, SIGCHLD);
  sigprocmask(SIG_BLOCK, &child_signal, &previous_mask);
  pid_t pid = 0;
  const bool started =
      ready && posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), environ) == 0 && pid > 0;
  // A program that finds the table full is left to be reaped when the
  // caller ends: waiting for it could hold the caller up for good.
  if (started && remember) Remember(pid);
  sigprocmask(SIG_SETMASK, &previous_mask, nullptr);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return started ? pid : 0;
}

}  // namespace

ProcessId SpawnProcess(const std::string& path, const std::vector<std::string>& arguments,
                       const std::string& working_directory, bool wait) {
  if (!wait) InstallHandler();
  ReapEndedProcesses();
  const pid_t pid = Start(path, arguments, working_directory, -1, !wait);
  if (pid <= 0) return kNoProcess;
  if (wait) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  return static_cast<ProcessId>(pid);
}

ProcessId SpawnWithOutput(const std::string& path, const std::vector<std::string>& arguments, int output_fd) {
  const pid_t pid = Start(path, arguments, "", output_fd, false);
  return pid > 0 ? static_cast<ProcessId>(pid) : kNoProcess;
}

void ReapEndedProcesses() { ReapSlots(); }

int32_t UnreapedProcessCount() {
  int32_t count = 0;
  for (const std::atomic<pid_t>& slot : Children().pids) {
    if (slot.load() > 0) ++count;
  }
  return count;
}

}  // namespace host
