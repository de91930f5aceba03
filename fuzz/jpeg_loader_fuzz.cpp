// Loads each input as JPEG bytes into a store kept from input to input and
// tiles it over a window kept open throughout. Checks: the picture is
// registered with the size the scan found, and nothing is written outside
// the cells that size covers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/picture_ring.h"
#include "host/headless/script.h"
#include "toolkit/pictures/jpeg_loader.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/window_setup.h"

namespace pic = revarovid::pictures;
namespace rp = revarovid::platform;
using fuzz_support::CellRing;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  headless::Reset(320, 200);
  rp::ResetMainWindow();
  rp::ResetDrawing();
  if (!rp::OpenMainWindow("Fuzz", 320, 200, 0)) std::abort();
  pic::ResetPictureStore();
  pic::ResetJpegLoader();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::MakeRoomInTable();
  const int32_t spread = size > 20 ? data[size - 3] : 0;
  const int32_t load_x = spread * 9 - 100;
  const int32_t load_y = spread * 5 - 100;
  pic::SetLoadPosition(load_x, load_y);
  // The size the load will use: this scan's, or the last one's when it finds none.
  pic::ScanJpegSize(data, size);
  const int32_t width = pic::JpegWidth();
  const int32_t height = pic::JpegHeight();
  const CellRing cover{int64_t{load_x} + 1, int64_t{load_y} + 1, int64_t{load_x} + std::max(width, 0),
                       int64_t{load_y} + std::max(height, 0)};
  fuzz_support::PaintRing(cover);
  const int32_t count = pic::PictureCount();

  pic::LoadJpegPictureBytes("fuzz", data, size);

  if (pic::JpegWidth() != width || pic::JpegHeight() != height) __builtin_trap();
  if (!fuzz_support::RingIntact(cover)) __builtin_trap();
  if (pic::PictureCount() != count + 1 ||
      !fuzz_support::RegisteredLast("fuzz", fuzz_support::SaturatedSum(load_x, 1), fuzz_support::SaturatedSum(load_y, 1),
                                    fuzz_support::SaturatedSum(load_x, width),
                                    fuzz_support::SaturatedSum(load_y, height))) {
    __builtin_trap();
  }
  pic::TileJpegBytes(data, size);
  return 0;
}
