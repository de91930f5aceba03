/*
 * Encodes an in-memory pixel grid as a JPEG file through libjpeg. WriteJpegFile checks the sizes,
 * opens the file, clamps the quality and allocates a one-row buffer. Compress then runs the
 * libjpeg steps in the order the library requires, converting each pixel row to packed RGB bytes
 * just before handing it over. A fatal libjpeg error longjmps back into Compress, which destroys
 * the compressor and returns false; the caller then closes the file and removes it.
 */
#include "host/jpeg_encoder.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "host/jpeg_error_jump.h"

namespace host {
namespace {

// Only locals with trivial destructors live here, as longjmp requires; row is
// a buffer of 3 x width bytes.
bool Compress(std::FILE* file, const Pixel* pixels, int32_t width, int32_t height, int32_t quality,
              bool progressive, const std::string* comment, uint8_t* row) {
  jpeg_compress_struct info;
  JpegErrorJump errors;
  info.err = UseJpegErrorJump(errors);
  // setjmp returns nonzero only when JumpBackFromJpeg longjmps here from a libjpeg error; the
  // compressor is destroyed and the failure passed up.
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // TRUE keeps the quantization values within the baseline range.
  jpeg_set_quality(&info, quality, TRUE);
  // One-by-one sampling for every component keeps chroma at full resolution; this must come after
  // jpeg_set_defaults, which sets 2x2 luma sampling, and before jpeg_start_compress.
  for (int i = 0; i < info.num_components; ++i) {
    info.comp_info[i].h_samp_factor = 1;
    info.comp_info[i].v_samp_factor = 1;
  }
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  // A COM marker can be written only after jpeg_start_compress and before the first scanline; the
  // 65533-byte check in WriteJpegFile keeps it within one marker segment.
  if (!comment->empty()) {
    jpeg_write_marker(&info, JPEG_COM, reinterpret_cast<const JOCTET*>(comment->data()),
                      static_cast<unsigned int>(comment->size()));
  }
  while (info.next_scanline < info.image_height) {
    const Pixel* source = pixels + static_cast<size_t>(info.next_scanline) * width;
    for (int32_t x = 0; x < width; ++x) {
      // Pixel is 0x00BBGGRR, so the low byte is red, then green, then blue: 0x00336699 becomes
      // R=0x99, G=0x66, B=0x33.
      row[3 * x] = static_cast<uint8_t>(source[x]);
      row[3 * x + 1] = static_cast<uint8_t>(source[x] >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(source[x] >> 16);
    }
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

bool WriteJpegFile(const std::string& path, const Pixel* pixels, int32_t width, int32_t height,
                   int32_t quality, bool progressive, const std::string& comment) {
  // 65500 is libjpeg's largest allowed dimension.
  if (pixels == nullptr || width < 1 || height < 1 || width > 65500 || height > 65500) return false;
  if (comment.size() > 65533) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  // Quality outside 1..100 is pinned to the nearer end: 0 gives 1, 250 gives 100.
  const int32_t clamped = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
  bool ok = Compress(file, pixels, width, height, clamped, progressive, &comment, row.data());
  // The file is closed even after a failed compress, and a failing close, such as unflushed data,
  // also fails the write.
  ok = (std::fclose(file) == 0) && ok;
  // A failed write leaves no partial file behind.
  if (!ok) std::remove(path.c_str());
  return ok;
}

}  // namespace host
