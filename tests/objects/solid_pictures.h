#pragma once
// Pictures of one colour each, laid out in the picture store the way the
// APS loader registers them, for tests that need skin pieces or buttons.
#include <cstdint>
#include <string>

#include "tests/support/picture_cells.h"
#include "toolkit/pictures/picture_store.h"

namespace objects_test {

class SolidPictures {
 public:
  // A picture w cells wide and h high (its SIZEX is w - 1) in one colour.
  void Add(const std::string& name, int32_t w, int32_t h, revarovid::pictures::Colour colour) {
    if (x_ + w > revarovid::pictures::kMemoryWidth) {
      x_ = 1;
      y_ += row_ + 2;
      row_ = 0;
    }
    revarovid::pictures::SetLoadPosition(x_, y_);
    test_support::LoadLikeAps(name, w, h, [colour](int32_t, int32_t) { return colour; });
    x_ += w + 2;
    row_ = row_ > h ? row_ : h;
  }

 private:
  int32_t x_ = 1, y_ = 1, row_ = 0;
};

}  // namespace objects_test
