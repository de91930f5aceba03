#pragma once
// JPEG writing, for the programs that make the game's pictures and for tests.
#include <cstdint>
#include <string>

#include "host/surface.h"

namespace host {

// Writes width x height pixels (0x00BBGGRR, rows top to bottom) as a JFIF
// file of the given quality (1..100), baseline unless progressive is asked
// for. Colour is kept at full resolution (no chroma subsampling). A comment of
// comment text is written before the frame header when it is not empty.
// False when the file cannot be written or the size is not positive.
bool WriteJpegFile(const std::string& path, const Pixel* pixels, int32_t width, int32_t height,
                   int32_t quality, bool progressive = false, const std::string& comment = "");

}  // namespace host
