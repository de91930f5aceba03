#pragma once
// JPEG decoding: the host's counterpart of the JPEG library the toolkit loads
// pictures through. Corrupt, truncated or missing files give no surface; the
// process is never stopped by a bad file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/surface.h"

namespace host {

// The largest picture decoded, in pixels; larger ones are refused.
constexpr int64_t kMaxJpegPixels = int64_t{1} << 26;
// The largest JPEG file read: eight bytes a pixel of the largest picture,
// more than even noise at the best quality takes, with room for markers.
// Larger files are refused unread.
constexpr size_t kMaxJpegFileBytes = static_cast<size_t>(kMaxJpegPixels) * 8;

// Whether the picture in data declares more than kMaxJpegPixels pixels, which
// no call here decodes. False for bytes with no readable header.
bool JpegOverPixelCap(const uint8_t* data, size_t size);

// Decodes the picture in data[0, size) into a new surface of the picture's
// size (pixels 0x00BBGGRR, top row first), never reading outside data.
// kNoSurface when it cannot be decoded, is over the pixel cap, or needs more
// memory than can be had. The caller deletes the surface.
SurfaceHandle DecodeJpegBytes(const uint8_t* data, size_t size);

// Decodes the file into packed 8-bit red, green, blue triples, top row first;
// false when it cannot be opened or decoded, is over either cap, or needs
// more memory than can be had.
bool DecodeJpegFile(const std::string& file_name, std::vector<uint8_t>& rgb, int32_t& width,
                    int32_t& height);

}  // namespace host
