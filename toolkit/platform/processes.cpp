/*
 * Splits paths into their parts by the last slash and the last dot, and starts programs through
 * host::StartCommandLine. StartProcess uses FileNamePart to choose the working directory and says
 * so in a box on failure. RunCommand starts a command line quietly and ignores the result.
 */
#include "toolkit/platform/processes.h"

#include "host/message_box.h"
#include "host/message_codes.h"
#include "host/processes.h"
#include "toolkit/platform/colour.h"

namespace revarovid::platform {

namespace {

// Any word not matched, empty included, gives the normal show code.
int32_t ShowCode(const std::string& word) {
  const std::string upper = UpperCase(word);
  if (upper == "HIDDEN") return host::kShowHide;
  if (upper == "MINIMIZED") return host::kShowMinimized;
  if (upper == "MAXIMIZED") return host::kShowMaximized;
  return host::kShowNormal;
}

}  // namespace

std::string FileNamePart(const std::string& path, const std::string& part) {
  // b: the position (from 1) of the last "/", 0 without one; d: the position
  // of the last "." at or after it, 0 without one.
  const size_t slash = path.rfind('/');
  // For "pics/cat.bmp" the slash is at index 4, so b is 5.
  const size_t b = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a directory and is ignored: for "a.d/file", dot + 1 is
  // 2, which is less than b (4), so d is 0.
  const size_t d = dot == std::string::npos || dot + 1 < b ? 0 : dot + 1;
  const std::string word = UpperCase(part);
  if (word == "DIRECTORY") return path.substr(0, b);
  // For "pics/cat.bmp", d is 9, so the name is substr(5, 3), "cat", and the extension is "bmp".
  // For ".profile" the name is empty.
  if (word == "FILENAME") return d == 0 ? path.substr(b) : path.substr(b, d - 1 - b);
  if (word == "EXTENTION") return d == 0 ? "" : path.substr(d);
  if (word == "FILENAME+EXTENTION") return path.substr(b);
  return "";
}

host::ProcessId StartProcess(const std::string& program, const std::string& parameters, int16_t show, bool wait) {
  // Empty parameters add no trailing blank.
  const std::string command_line = parameters.empty() ? program : program + " " + parameters;
  const host::ProcessId process =
      host::StartCommandLine(command_line, FileNamePart(program, "directory"), show, wait);
  if (process == host::kNoProcess) {
    host::MessageBox("Error Creating Process", "Could not create process ", host::kWarningStyle);
  }
  return process;
}

void RunCommand(const std::string& command_line, const std::string& show_word) {
  // Passes no directory and does not wait; a failure gives no box.
  host::StartCommandLine(command_line, "", ShowCode(show_word), false);
}

void OpenFolder(const std::string& path) { host::OpenFolderOnDesktop(path); }

}  // namespace revarovid::platform
