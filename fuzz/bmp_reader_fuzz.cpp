// Loads each input as BMP bytes into a store kept from input to input.
// Checks: the picture is registered with the size its header gives; nothing
// is written outside the cells the picture covers; an accepted picture's
// corner cells hold the buffer's pixels and its first stored pixel the
// colour of the first three pixel bytes; any other writes no cells; a
// refusal is shown in a "Bmp Files" box.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz/picture_ring.h"
#include "host/headless/script.h"
#include "toolkit/pictures/bmp_reader.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/colour.h"

namespace pic = revarovid::pictures;
using fuzz_support::CellRing;
using fuzz_support::kRingMark;

namespace {

uint32_t Byte(const uint8_t* data, size_t size, size_t at) { return at < size ? data[at] : 0; }

int32_t HeaderInt32(const uint8_t* data, size_t size, size_t at) {
  return static_cast<int32_t>(Byte(data, size, at) | Byte(data, size, at + 1) << 8 | Byte(data, size, at + 2) << 16 |
                              Byte(data, size, at + 3) << 24);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  headless::Reset();
  pic::ResetPictureStore();
  pic::ResetBmpReader();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::MakeRoomInTable();
  // The byte after the header picks a load position, up to past the store's edges.
  const int32_t spread = size > 54 ? data[54] : 0;
  const int32_t load_x = spread * 9 - 100;
  const int32_t load_y = spread * 5 - 100;
  pic::SetLoadPosition(load_x, load_y);

  const int32_t width = HeaderInt32(data, size, 18);
  const int32_t height = HeaderInt32(data, size, 22);
  const uint32_t bits = Byte(data, size, 28) | Byte(data, size, 29) << 8;
  // Refusals are shown; depths the reader does not know are passed over quietly.
  const bool refused = width > pic::kBmpMaxWidth || height > pic::kBmpMaxHeight || HeaderInt32(data, size, 30) != 0 ||
                       bits == 1 || bits == 4 || bits == 8;
  const bool accepted = !refused && bits == 24;
  const int64_t columns = std::clamp<int64_t>(width, 0, pic::kBmpMaxWidth);
  const int64_t rows = std::clamp<int64_t>(height, 0, pic::kBmpMaxHeight);
  const CellRing cover{int64_t{load_x} + 1, int64_t{load_y} + 1, load_x + columns, load_y + rows};
  fuzz_support::PaintRing(cover);
  // The covered rectangle's corners, marked to show whether anything was written.
  const int64_t corners[4][2] = {{1, 1}, {columns, 1}, {1, rows}, {columns, rows}};
  if (columns > 0 && rows > 0) {
    for (const auto& c : corners) pic::SetPictureCell(load_x + c[0], load_y + c[1], kRingMark);
  }
  const int32_t count = pic::PictureCount();

  pic::LoadBmpPictureBytes("fuzz", data, size);

  if (!fuzz_support::RingIntact(cover)) __builtin_trap();
  if (pic::PictureCount() != count + 1 ||
      !fuzz_support::RegisteredLast("fuzz", fuzz_support::SaturatedSum(load_x, 1), fuzz_support::SaturatedSum(load_y, 1),
                                    fuzz_support::SaturatedSum(load_x, width),
                                    fuzz_support::SaturatedSum(load_y, height))) {
    __builtin_trap();
  }
  if (columns > 0 && rows > 0) {
    for (const auto& c : corners) {
      const int64_t x = load_x + c[0], y = load_y + c[1];
      if (!pic::InPictureMemory(x, y)) continue;
      const pic::Colour expected = accepted ? pic::GetBmpPixel(static_cast<int32_t>(c[0]), static_cast<int32_t>(c[1]))
                                            : kRingMark;
      if (pic::GetPictureCell(x, y) != expected) __builtin_trap();
    }
    // Rows are stored bottom row first, pixels as blue, green, red.
    const pic::Colour first_stored =
        revarovid::platform::MakeColour(static_cast<int32_t>(Byte(data, size, 56)),
                                        static_cast<int32_t>(Byte(data, size, 55)), static_cast<int32_t>(Byte(data, size, 54)));
    if (accepted && pic::GetBmpPixel(1, static_cast<int32_t>(rows)) != first_stored) __builtin_trap();
  }
  const auto& boxes = headless::MessageBoxes();
  if (refused == boxes.empty()) __builtin_trap();
  for (const auto& box : boxes) {
    if (box.caption != "Bmp Files") __builtin_trap();
  }
  // Forgotten within the input, so that what it allocated is freed again.
  headless::ClearMessageBoxes();
  return 0;
}
