/*
 * Measures the main menu's three button pictures and derives each button's centre on a w x h
 * window from their sizes.
 */
#include "tests/support/menu_buttons.h"

#include <string>

#include "toolkit/pictures/load_picture.h"
#include "toolkit/pictures/picture_store.h"

namespace test_support {

MenuButtonCentres MenuButtonsOn(int32_t w, int32_t h) {
  namespace pic = revarovid::pictures;
  // The caller's load position is saved here. It is restored once the three pictures, loaded at
  // (1, 1100), have been measured and deleted.
  const int32_t load_x = pic::GetLoadX(), load_y = pic::GetLoadY();
  pic::SetLoadPosition(1, 1100);
  int32_t sx[3], sy[3];
  const char* names[3] = {"start1", "options1", "exit1"};
  for (int i = 0; i < 3; ++i) {
    pic::LoadPicture(std::string(names[i]) + ".aps");
    sx[i] = pic::PictureInfo(names[i], "sizex");
    sy[i] = pic::PictureInfo(names[i], "sizey");
    pic::DeletePicture(names[i]);
  }
  pic::SetLoadPosition(load_x, load_y);
  // The menu stacks the buttons centred, 20 pixels apart.
  const int32_t top = (h - sx[0] - sx[1] - sx[2] - 60) / 2;
  MenuButtonCentres c;
  // Each x is the left edge that centres the button, plus half its width. On a 1024-pixel window a
  // 200-wide button gives 412 + 100 = 512.
  c.start = {(w - sx[0]) / 2 + sx[0] / 2, top + 20 + sy[0] + sy[0] / 2};
  c.options = {(w - sx[1]) / 2 + sx[1] / 2, top + 2 * (sy[1] + 20) + sy[1] / 2};
  c.exit = {(w - sx[2]) / 2 + sx[2] / 2, top + 3 * (sy[2] + 20) + sy[2] / 2};
  return c;
}

}  // namespace test_support
