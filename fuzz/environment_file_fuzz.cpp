// Reads arbitrary bytes as "enviroment.nfo": either no folder, or a folder
// name of this system taken from the first row, never longer than the limit.
#include <cstdint>
#include <string>

#include "toolkit/objects/resource_directory.h"

namespace ro = revarovid::objects;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string folder = "left over";
  if (!ro::ReadEnvironmentRow(data, size, folder)) {
    if (!folder.empty()) __builtin_trap();
    return 0;
  }
  if (folder.empty() || folder.size() > ro::kMaxEnvironmentRowBytes || folder.size() > size) __builtin_trap();
  const bool drive = folder.size() >= 2 && folder[1] == ':' &&
                     ((folder[0] >= 'A' && folder[0] <= 'Z') || (folder[0] >= 'a' && folder[0] <= 'z'));
  if (drive) __builtin_trap();
  for (size_t i = 0; i < folder.size(); ++i) {
    const char c = folder[i];
    if (c == '\0' || c == '\\' || c == '\n') __builtin_trap();
    // Every byte comes from the same place in the row, a backslash read as "/".
    const char from = static_cast<char>(data[i]);
    if (c != from && !(c == '/' && from == '\\')) __builtin_trap();
  }
  return 0;
}
