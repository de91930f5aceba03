#pragma once
// Uncompressed 24-bit Windows bitmap files: read into a fixed buffer, then
// copied into the picture store at the load position.
#include <cstddef>
#include <cstdint>
#include <string>

#include "toolkit/platform/colour.h"

namespace revarovid::pictures {

constexpr int32_t kBmpMaxWidth = 2048;
constexpr int32_t kBmpMaxHeight = 769;
constexpr int32_t kBmpHeaderSize = 54;
// The largest file read: the header, the largest picture taken with its rows
// padded, and 64 KiB for the longer headers and tables other writers put
// between them. A larger file cannot be opened.
constexpr size_t kBmpMaxFileBytes =
    kBmpHeaderSize + static_cast<size_t>(kBmpMaxWidth) * 3 * kBmpMaxHeight + (size_t{1} << 16);

// Reads base_name + ".bmp", copies its pixels to the load position and
// registers base_name. A file that was refused or could not be opened leaves
// the cells as they were; the name is registered even so.
void LoadBmpPicture(const std::string& base_name);
// The same for BMP bytes held in memory, with the messages a file would give.
// Never reads outside data[0, size).
void LoadBmpPictureBytes(const std::string& base_name, const uint8_t* data, size_t size);

// Reads the file's 54-byte header and, for an accepted 24-bit file, its pixels
// into the buffer ((1, 1) the top-left pixel). Refusals are shown in message
// boxes. Pixels a short file lacks read as black.
void ReadBmpFile(const std::string& file_name);
// The same for bytes held in memory; never reads outside data[0, size).
void ReadBmpBytes(const uint8_t* data, size_t size);

// Width and height as the last header read gives them.
int32_t BmpWidth();
int32_t BmpHeight();

// Buffer access for x = 1..2048, y = 1..769; outside it reads 0 and writes nothing.
platform::Colour GetBmpPixel(int32_t x, int32_t y);
void SetBmpPixel(int32_t x, int32_t y, platform::Colour c);

// Forgets the last header and blackens the buffer.
void ResetBmpReader();

// Shows the text in a "Bmp Files" box and marks the file being read as refused.
void ShowBmpError(const std::string& text);

}  // namespace revarovid::pictures
