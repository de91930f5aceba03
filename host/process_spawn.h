#pragma once
// Starting real programs: directly, without a shell, with nothing of the
// caller's open but its standard output and error.
#include <cstdint>
#include <string>
#include <vector>

namespace host {

using ProcessId = int32_t;  // 0 is no process
constexpr ProcessId kNoProcess = 0;

// The file a program word names: a word holding "/" is taken relative to the
// current directory (letter case ignored as for every file) and made
// absolute; a bare name is looked up only in the absolute folders of PATH,
// never in the current directory. Empty when no executable file is found.
std::string FindProgram(const std::string& word);

// Starts the executable file path with arguments (arguments[0] is the name
// the program sees itself called by) in working_directory, or the caller's
// when that is empty. Standard input reads /dev/null; standard output and
// error are the caller's; no other descriptor stays open and every signal
// starts with its default action. Returns kNoProcess when the program cannot
// be started: the failure is known before the call returns. With wait the
// call returns when the program has ended; otherwise the program is reaped
// once it ends.
ProcessId SpawnProcess(const std::string& path, const std::vector<std::string>& arguments,
                       const std::string& working_directory, bool wait);

// Starts the program as SpawnProcess does, in the caller's directory, with
// output_fd as its standard output. The caller waits for it (waitpid).
ProcessId SpawnWithOutput(const std::string& path, const std::vector<std::string>& arguments, int output_fd);

// Reaps the started programs, not waited for, that have ended; SpawnProcess
// and a signal handler call it, callers need not.
void ReapEndedProcesses();

// How many started programs, not waited for, are still running or not yet reaped.
int32_t UnreapedProcessCount();

}  // namespace host
