#pragma once
// Loading a picture file into the store by its extension.
#include <string>

namespace revarovid::pictures {

// Loads file_name at the load position with the reader its extension names
// ("APS"; "BMP" or "RLE", read from base + ".bmp"; "JPG" or "JPEG") and
// registers it as the name without its last extension. Any other extension,
// a missing one included, is refused in a message box and nothing is loaded.
void LoadPicture(const std::string& file_name);

}  // namespace revarovid::pictures
