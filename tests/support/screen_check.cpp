/*
 * Hooks a present observer into the headless backend that counts presents and records the first
 * pixel where the window and the screen differ. All state lives in one static record, which
 * StartScreenCheck clears.
 */
#include "tests/support/screen_check.h"

#include <cstdio>

#include "host/headless/script.h"

namespace test_support {
namespace {

ScreenCheck& Check() {
  static ScreenCheck check;
  return check;
}

void CheckPresent(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ScreenCheck& c = Check();
  ++c.presents;
  // An empty or inverted rectangle still counts as a present, but as one without changes.
  if (x1 < x2 && y1 < y2) ++c.presents_with_changes;
  int32_t x = 0, y = 0;
  // Only the first fault is kept. Later presents are still counted but skip the pixel search.
  if (!c.first_fault.empty() || !headless::FirstUnshownPixel(x, y)) return;
  char text[160];
  std::snprintf(text, sizeof text, "pixel %d,%d drawn as %06x, the screen shows %06x (present %d, clock %u)", x, y,
                headless::WindowPixel(x, y), headless::ScreenPixel(x, y), c.presents, headless::Now());
  c.first_fault = text;
}

}  // namespace

void StartScreenCheck() {
  Check() = ScreenCheck{};
  headless::SetPresentObserver(CheckPresent);
}

void StopScreenCheck() { headless::SetPresentObserver(nullptr); }

const ScreenCheck& ScreenCheckResult() { return Check(); }

}  // namespace test_support
