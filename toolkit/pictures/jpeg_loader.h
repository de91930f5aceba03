#pragma once
// JPEG pictures: the size from our own scan of the file's header, the pixels
// from the host's JPEG decoder, copied into the picture store or straight
// onto the window. Each file is read once and its bytes scanned and decoded.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/surface.h"

namespace revarovid::pictures {

// Finds the first baseline start-of-frame marker (FF C0) from offset 10 on and
// sets JpegWidth and JpegHeight from it; both keep their values when there is
// none, or when the file is missing or too short to hold them.
void ReadJpegSize(const std::string& file_name);
// The same scan of bytes held in memory; never reads outside data[0, size).
void ScanJpegSize(const uint8_t* data, size_t size);
int32_t JpegWidth();
int32_t JpegHeight();
// Sets JpegWidth and JpegHeight back to 0.
void ResetJpegLoader();

// The decoded file as a bitmap for the caller to release; host::kNoSurface when
// the file is missing, cannot be decoded or is over the decoder's caps (a
// picture over them is refused with an error box).
host::SurfaceHandle LoadJpegBitmap(const std::string& file_name);

// Copies up to width x height pixels of the bitmap to the load position (pixel
// (0, 0) to cell (LoadX + 1, LoadY + 1)), as far as the bitmap and the store
// reach, and releases the bitmap. No bitmap means nothing to copy.
void CaptureBitmap(host::SurfaceHandle bitmap, int32_t width, int32_t height);

// Loads the file at the load position and registers it under its name
// without the extension. Every call that takes a file name reads it as
// LoadJpegBitmap does.
void LoadJpegPicture(const std::string& file_name);
// The same for JPEG bytes held in memory, registered as name. Never reads
// outside data[0, size).
void LoadJpegPictureBytes(const std::string& name, const uint8_t* data, size_t size);

// Draw the file on the window with its top-left corner at (x, y):
// DrawJpegFile in the size the last scan found, DrawJpegAt after scanning
// this file.
void DrawJpegFile(const std::string& file_name, int32_t x, int32_t y);
void DrawJpegAt(const std::string& file_name, int32_t x, int32_t y);
// Draws the file centred in the window.
void DrawJpegCentred(const std::string& file_name);
// Covers the window with copies of the file from the top-left corner on.
void TileJpeg(const std::string& file_name);
void TileJpegBytes(const uint8_t* data, size_t size);

}  // namespace revarovid::pictures
