#include "host/file_chooser.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "host/code_page.h"
#include "host/messages.h"
#include "host/process_spawn.h"

namespace host {
namespace {

constexpr int kCheckEveryMs = 20;

std::string WithoutFinalLineEnd(std::string text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

// Waits for the program to end, asking keep_going in between; false when it
// answered false first, and the program is then ended.
bool AwaitEnd(pid_t pid, int& status, KeepGoing keep_going) {
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return true;
    if (done < 0 && errno != EINTR) {
      status = -1;
      return true;
    }
    if (keep_going != nullptr && !keep_going()) {
      kill(pid, SIGTERM);
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      return false;
    }
    usleep(kCheckEveryMs * 1000);
  }
}

// Keeps the program's window on the screen while the chooser is up. Input
// for the window is collected into the queue for later, and the chooser ends
// once no input can come any more (the window was closed from outside).
bool KeepWindowShown() {
  Message message;
  PeekMessage(message, kNoWindow, false);
  FlushDisplayedWindow();
  return !InputHasEnded();
}

}  // namespace

const std::string& FileChooserProgram() {
  static const std::string program = "zenity";
  return program;
}

FileChoice RunFileChooser(const std::string& program, const std::vector<std::string>& arguments,
                          KeepGoing keep_going) {
  FileChoice choice;
  const std::string path = FindProgram(program);
  int ends[2];
  if (path.empty() || pipe2(ends, O_CLOEXEC) != 0) return choice;
  const ProcessId pid = SpawnWithOutput(path, arguments, ends[1]);
  close(ends[1]);
  if (pid == kNoProcess) {
    close(ends[0]);
    return choice;
  }

  // All it prints, however long; the window is kept alive in between.
  std::string printed;
  bool going = true;
  char buffer[4096];
  for (;;) {
    pollfd ready{ends[0], POLLIN, 0};
    const int polled = poll(&ready, 1, kCheckEveryMs);
    if (polled > 0) {
      const ssize_t got = read(ends[0], buffer, sizeof buffer);
      if (got > 0) {
        printed.append(buffer, static_cast<size_t>(got));
        continue;
      }
      if (got == 0 || (errno != EINTR && errno != EAGAIN)) break;
    } else if (polled < 0 && errno != EINTR) {
      break;
    }
    if (keep_going != nullptr && !keep_going()) {
      going = false;
      break;
    }
  }
  close(ends[0]);
  int status = 0;
  bool ended_itself = false;
  if (going) {
    ended_itself = AwaitEnd(pid, status, keep_going);
  } else {
    kill(pid, SIGTERM);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (!ended_itself) {
    choice.outcome = ChooserOutcome::kCancelled;
    return choice;
  }
  if (status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    choice.outcome = ChooserOutcome::kChosen;
    choice.path = WithoutFinalLineEnd(printed);
  } else if (status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 1) {
    choice.outcome = ChooserOutcome::kCancelled;
  }
  return choice;
}

FileChoice ChooseFile(const std::string& title) {
  return backend::ChooseFile(Cp1253ToUtf8(title), KeepWindowShown);
}

}  // namespace host
