#pragma once
// The host's stand-in for the system's process, shell and power services.
#include <cstdint>
#include <string>

#include "host/process_spawn.h"

namespace host {

// Splits the command line (SplitCommandLine) and starts its first word as the
// program (FindProgram) with all the words as its arguments, in
// working_directory or the caller's when that is empty. kNoProcess when
// the line is empty or the program cannot be found or started.
ProcessId StartCommandLine(const std::string& command_line, const std::string& working_directory, int32_t show,
                           bool wait);

// Opens an existing folder with the desktop's opener, given its absolute
// path; anything else, or a folder that does not exist, opens nothing.
void OpenFolderOnDesktop(const std::string& folder);

// Lets go of the terminal the process was started from: each standard
// descriptor (input, output, error) that is a terminal is pointed at the null
// device. True when none of them is a terminal any more, also when none was;
// false when one could not be moved (no descriptor left for the null device).
bool ReleaseTerminal();

enum class PowerAction { kShutDown, kRestart, kLogOff };

// Asks the system to shut down, restart or end the caller's session, letting
// programs that hold it up refuse; nothing is forced.
void RequestPowerAction(PowerAction action);

}  // namespace host
