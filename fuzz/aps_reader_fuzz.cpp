// Loads each input as APS bytes into a store kept from input to input.
// Checks: the picture is registered with the rectangle the load position and
// the picture's size give, at most one message is shown and it is the
// invalid-id one, and in the pixel-stream versions, whose coordinates are
// never negative, the cells left of and above the load position keep their
// colour.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/picture_ring.h"
#include "host/headless/script.h"
#include "toolkit/pictures/aps_reader.h"
#include "toolkit/pictures/picture_store.h"

namespace pic = revarovid::pictures;
using fuzz_support::CellRing;

namespace {

// The version id as the reader finds it: after the first "*", from the next
// "=" to the next "*"; empty when cut off. Quiet when "}" comes before the
// first "*": the bytes hold no picture.
struct ApsId {
  bool quiet = false;
  std::string id;
};

ApsId FindApsId(const uint8_t* data, size_t size) {
  const uint8_t* end = data + size;
  const uint8_t* at = data;
  while (at < end && *at != '*') {
    if (*at == '}') return {true, ""};
    ++at;
  }
  if (at == end) return {};
  const uint8_t* equals = std::find(at + 1, end, static_cast<uint8_t>('='));
  const uint8_t* star = std::find(equals == end ? end : equals + 1, end, static_cast<uint8_t>('*'));
  if (star == end) return {};
  return {false, std::string(reinterpret_cast<const char*>(equals + 1), static_cast<size_t>(star - equals - 1))};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  headless::Reset();
  pic::ResetPictureStore();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::MakeRoomInTable();
  // Load positions from the middle to past the edges of the store.
  const int32_t spread = size > 0 ? data[0] : 0;
  const int32_t load_x = spread * 9 - 100;
  const int32_t load_y = spread * 5 - 100;
  pic::SetLoadPosition(load_x, load_y);
  const CellRing reach{load_x, load_y, INT32_MAX, INT32_MAX};
  fuzz_support::PaintRing(reach);
  const int32_t count = pic::PictureCount();

  pic::LoadApsPictureBytes("fuzz", data, size);

  const ApsId found = FindApsId(data, size);
  if (found.id != "aps" && !fuzz_support::RingIntact(reach)) __builtin_trap();
  if (pic::PictureCount() != count + 1 ||
      !fuzz_support::RegisteredLast("fuzz", load_x, load_y, fuzz_support::SaturatedSum(load_x, pic::LastWidth()),
                                    fuzz_support::SaturatedSum(load_y, pic::LastHeight()))) {
    __builtin_trap();
  }
  const auto& boxes = headless::MessageBoxes();
  const bool known_id = found.quiet || found.id == "aps" || found.id == "aps1" || found.id == "aps2";
  if (boxes.size() != (known_id ? 0u : 1u)) __builtin_trap();
  if (!known_id && boxes[0].text != "Could not open file fuzz.aps,it contains an invalid id") __builtin_trap();
  // Forgotten within the input, so that what it allocated is freed again.
  headless::ClearMessageBoxes();
  return 0;
}
