#include "host/jpeg_decoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

// jpeglib.h needs size_t and FILE declared before it, jerror.h its version.
#include <jpeglib.h>
#include <jerror.h>

#include "host/file_bytes.h"
#include "host/jpeg_error_jump.h"

namespace host {
namespace {

// Warnings about damaged picture data make the file count as corrupt, so a
// truncated or garbled file gives nothing rather than a picture patched with
// grey. Harmless oddities (junk between segments, an unknown JFIF version)
// are let through.
void EmitMessage(j_common_ptr info, int level) {
  if (level >= 0) return;
  switch (info->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_ARITH_BAD_CODE:
      JumpBackFromJpeg(info);
    default:
      info->err->num_warnings++;
  }
}

// Where decoded rows go: prepare is told the picture's size and returns the
// address of row 0 and the distance between rows, or null to refuse it;
// finish, when there is one, is given each batch of rows once decoded. With
// no prepare only the header is read.
struct RowTarget {
  J_COLOR_SPACE colour_space;
  uint8_t* (*prepare)(void* context, int32_t width, int32_t height, size_t& pitch);
  void (*finish)(uint8_t* first_row, size_t pitch, JDIMENSION count);
  void* context;
};

// Only locals with trivial destructors live here, as longjmp requires.
// over_cap tells whether the header declares more than kMaxJpegPixels.
bool DecodeBytes(const uint8_t* data, size_t size, const RowTarget& target, bool& over_cap) {
  over_cap = false;
  jpeg_decompress_struct info;
  JpegErrorJump errors;
  info.err = UseJpegErrorJump(errors);
  errors.base.emit_message = EmitMessage;
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  over_cap = static_cast<int64_t>(info.image_width) * info.image_height > kMaxJpegPixels;
  if (over_cap || target.prepare == nullptr) {
    jpeg_destroy_decompress(&info);
    return !over_cap;
  }
  info.out_color_space = target.colour_space;
  jpeg_start_decompress(&info);
  size_t pitch = 0;
  uint8_t* rows = target.prepare(target.context, static_cast<int32_t>(info.output_width),
                                 static_cast<int32_t>(info.output_height), pitch);
  if (rows == nullptr) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // A few rows per call, each batch handed to finish while it is in the cache.
  constexpr JDIMENSION kBatch = 16;
  JSAMPROW batch[kBatch];
  while (info.output_scanline < info.output_height) {
    const JDIMENSION first = info.output_scanline;
    const JDIMENSION wanted = std::min(kBatch, info.output_height - first);
    for (JDIMENSION i = 0; i < wanted; ++i) batch[i] = rows + pitch * (first + i);
    const JDIMENSION got = jpeg_read_scanlines(&info, batch, wanted);
    if (target.finish != nullptr) target.finish(batch[0], pitch, got);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

struct SurfaceTarget {
  SurfaceHandle surface = kNoSurface;
};

uint8_t* PrepareSurface(void* context, int32_t width, int32_t height, size_t& pitch) {
  auto* target = static_cast<SurfaceTarget*>(context);
  target->surface = CreateSurface(width, height);
  if (target->surface == kNoSurface) return nullptr;
  pitch = static_cast<size_t>(width) * sizeof(Pixel);
  return reinterpret_cast<uint8_t*>(SurfacePixels(target->surface));
}

// Red, green, blue and a filler byte is 0xXXBBGGRR read as one
// little-endian value; the filler is cleared here.
void ClearFillerBytes(uint8_t* first_row, size_t pitch, JDIMENSION count) {
  Pixel* pixels = reinterpret_cast<Pixel*>(first_row);
  const size_t total = pitch / sizeof(Pixel) * count;
  for (size_t i = 0; i < total; ++i) pixels[i] &= 0x00FFFFFFu;
}

struct RgbTarget {
  std::vector<uint8_t>* rgb;
  int32_t width = 0;
  int32_t height = 0;
};

uint8_t* PrepareRgb(void* context, int32_t width, int32_t height, size_t& pitch) {
  auto* target = static_cast<RgbTarget*>(context);
  target->width = width;
  target->height = height;
  pitch = static_cast<size_t>(width) * 3;
  try {
    target->rgb->resize(pitch * static_cast<size_t>(height));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return target->rgb->data();
}

}  // namespace

bool JpegOverPixelCap(const uint8_t* data, size_t size) {
  if (data == nullptr || size == 0) return false;
  const RowTarget header_only{JCS_RGB, nullptr, nullptr, nullptr};
  bool over_cap = false;
  DecodeBytes(data, size, header_only, over_cap);
  return over_cap;
}

SurfaceHandle DecodeJpegBytes(const uint8_t* data, size_t size) {
  if (data == nullptr || size == 0) return kNoSurface;
  SurfaceTarget target;
  const RowTarget rows{JCS_EXT_RGBX, PrepareSurface, ClearFillerBytes, &target};
  bool over_cap = false;
  if (!DecodeBytes(data, size, rows, over_cap)) {
    if (target.surface != kNoSurface) DeleteSurface(target.surface);
    return kNoSurface;
  }
  return target.surface;
}

bool DecodeJpegFile(const std::string& file_name, std::vector<uint8_t>& rgb, int32_t& width,
                    int32_t& height) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(file_name, bytes, kMaxJpegFileBytes) || bytes.empty()) return false;
  RgbTarget target{&rgb};
  const RowTarget rows{JCS_RGB, PrepareRgb, nullptr, &target};
  bool over_cap = false;
  if (!DecodeBytes(bytes.data(), bytes.size(), rows, over_cap)) return false;
  width = target.width;
  height = target.height;
  return true;
}

}  // namespace host
