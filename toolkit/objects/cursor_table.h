#pragma once
// Mouse cursors by name: the cursor files in the "Pointers" folder of the
// resource directory.
#include <string>

namespace revarovid::objects {

// ResourceDirectory() followed by the file of the cursor name (any letter
// case): "ARROW" and "NORMAL" give "Pointers/Arrow.cur", "SELECT"
// "Pointers/Select.cur" and so on. Empty for a name not in the table. Before
// the first FindResourceDirectory the path is relative to the current
// directory. Hand it to SetCursorShape.
std::string CursorFile(const std::string& name);

}  // namespace revarovid::objects
