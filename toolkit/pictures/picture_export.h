#pragma once
// A stored picture written out as a fragment of program source.
#include <cstdint>
#include <string>

namespace revarovid::pictures {

// Writes the picture to file_name as a declaration of the array variable
// [1..W, 1..H], two loops filling it with common, and one assignment for
// each cell of another colour, column by column; rows end in CR LF. A file
// that cannot be created is skipped and a write that fails ends the export,
// both without a message. An unknown name exports the picture selected before.
void ExportPictureSource(const std::string& name, const std::string& file_name, const std::string& variable,
                         int32_t common);

}  // namespace revarovid::pictures
