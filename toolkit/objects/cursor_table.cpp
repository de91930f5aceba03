/*
 * Maps a cursor name, compared in upper case, to its file inside the resource directory by a
 * linear search of a fixed table.
 */
#include "toolkit/objects/cursor_table.h"

#include <array>

#include "toolkit/objects/resource_directory.h"
#include "toolkit/platform/colour.h"

namespace revarovid::objects {
namespace {

struct CursorRow {
  const char* name;  // upper case
  const char* file;  // inside the resource directory
};

// Several names may share one file, as ARROW and NORMAL do. The names here must be upper case,
// because the request is upper-cased before comparing.
constexpr std::array<CursorRow, 14> kCursorTable = {{
    {"ARROW", "Pointers/Arrow.cur"},
    {"NORMAL", "Pointers/Arrow.cur"},
    {"WAIT", "Pointers/Wait.cur"},
    {"FORWARD", "Pointers/Forward.cur"},
    {"RIGHT", "Pointers/Right.cur"},
    {"LEFT", "Pointers/Left.cur"},
    {"DOWN", "Pointers/Down.cur"},
    {"UP", "Pointers/Up.cur"},
    {"SELECT", "Pointers/Select.cur"},
    {"TYPE", "Pointers/Type.cur"},
    {"MAGNIFY", "Pointers/Magnify.cur"},
    {"USE", "Pointers/Use.cur"},
    {"PICK", "Pointers/Pick.cur"},
    {"RING", "Pointers/Ring.cur"},
}};

}  // namespace

std::string CursorFile(const std::string& name) {
  const std::string wanted = platform::UpperCase(name);
  for (const CursorRow& row : kCursorTable) {
    // The file is appended to ResourceDirectory() with no separator added, so the directory's own
    // trailing slash, if any, separates them.
    if (wanted == row.name) return ResourceDirectory() + row.file;
  }
  return std::string();
}

}  // namespace revarovid::objects
