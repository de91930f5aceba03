#pragma once
// Paths taken apart, and programs, commands and folders started from the program.
#include <cstdint>
#include <string>

#include "host/process_spawn.h"

namespace revarovid::platform {

// One part of a path, by word (upper-cased): "DIRECTORY" up to and with the
// last "/" (empty without one); "FILENAME" the name after it without its
// extension (the whole name when it has no dot); "EXTENTION" what follows
// the name's last dot (empty without one); "FILENAME+EXTENTION" the whole
// name. Any other word gives the empty text.
std::string FileNamePart(const std::string& path, const std::string& part);

// Starts program with parameters (the command line is the program, then a
// blank and the parameters unless they are empty), split into words as the
// original system splits command lines and never given to a shell. It runs
// in the program's own directory (FileNamePart "DIRECTORY"), or the
// caller's when the program names none. show is the original system's show
// code; with wait the call returns when the program has ended. When the
// program cannot be started, the "Error Creating Process" box says so and
// the result is host::kNoProcess.
host::ProcessId StartProcess(const std::string& program, const std::string& parameters, int16_t show, bool wait);

// Starts the command line without waiting, shown by word: "HIDDEN",
// "MINIMIZED", "MAXIMIZED", "NORMAL" (any other word: as "NORMAL"). A
// command that cannot be run is ignored.
void RunCommand(const std::string& command_line, const std::string& show_word);

// Opens an existing folder in the desktop's file manager; anything else is ignored.
void OpenFolder(const std::string& path);

}  // namespace revarovid::platform
