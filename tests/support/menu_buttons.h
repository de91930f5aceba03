#pragma once
// Where the main menu's buttons stand, for tests that click them.
#include <cstdint>

namespace test_support {

struct ButtonCentre {
  int32_t x = 0, y = 0;
};
struct MenuButtonCentres {
  ButtonCentre start, options, exit;
};

// The centres of the menu's three buttons on a window of w x h pixels, by the
// sizes of their pictures in the current folder. The pictures are loaded
// below the store's used rows and deleted again; the load position is kept.
MenuButtonCentres MenuButtonsOn(int32_t w, int32_t h);

}  // namespace test_support
