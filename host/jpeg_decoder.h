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

// Decodes the file into a new surface of the picture's size (pixels 0x00BBGGRR,
// top row first). Relative names resolve against the current directory, with
// letter case ignored. kNoSurface when the file cannot be opened or decoded.
// The caller deletes the surface.
SurfaceHandle LoadJPEG(const std::string& file_name);

// The same for a file held in memory; never reads outside data[0, size).
SurfaceHandle DecodeJpegBytes(const uint8_t* data, size_t size);

// Decodes the file into packed 8-bit red, green, blue triples, top row first;
// false when it cannot be opened or decoded.
bool DecodeJpegFile(const std::string& file_name, std::vector<uint8_t>& rgb, int32_t& width,
                    int32_t& height);

}  // namespace host
