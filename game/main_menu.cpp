#include "game/main_menu.h"

#include <cstdint>
#include <string>

#include "game/game_state.h"
#include "game/help_page.h"
#include "game/options_file.h"
#include "game/options_screen.h"
#include "game/pad_input.h"
#include "toolkit/objects/object_table.h"
#include "toolkit/objects/widget_drawing.h"
#include "toolkit/objects/widget_events.h"
#include "toolkit/pictures/load_picture.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/window_setup.h"

namespace kelvo {
namespace {

namespace objects = revarovid::objects;
namespace pictures = revarovid::pictures;
namespace platform = revarovid::platform;

// The key that opens the help page; the menu has no other use for it.
constexpr int32_t kHelpKey = 0x70;  // F1

constexpr const char* kButtonPictures[] = {"exit0", "exit1", "start0", "start1", "options0", "options1"};

// Creates one picture button whose pictures are base + "0" and base + "1".
// Its height is asked before its width: the object table takes the button's
// extent from the picture asked last.
void CreateMenuButton(const std::string& name, const std::string& base, int32_t x1, int32_t y1) {
  pictures::PictureInfo(base + "1", "sizey");
  pictures::PictureInfo(base + "1", "sizex");
  objects::CreateObject(name, "BUTTONAPS", base, "", "", "", x1, y1, 0, 0);
}

// The menu drawn afresh after another screen, its buttons idle and the
// pointer's object found again in the next pass.
void RedrawMenu() {
  objects::InitObjects(0);
  platform::ClearWindow();
  PlaceMenuButtons();
  objects::DrawAllObjects();
  DrawHelpFootLine();
}

}  // namespace

void PlaceMenuButtons() {
  const int32_t w = platform::WindowWidth();
  const int32_t h = platform::WindowHeight();
  auto width = [](const char* p) { return pictures::PictureInfo(p, "sizex"); };
  auto height = [](const char* p) { return pictures::PictureInfo(p, "sizey"); };
  // The widths, not the heights, enter the top edge: kept as the menu has
  // always been laid out.
  const int32_t top = (h - width("exit1") - width("start1") - width("options1") - 60) / 2;

  const int32_t start_x = (w - width("start1")) / 2;
  const int32_t start_y = top + 20 + height("start1");
  CreateMenuButton("startbutton", "start", start_x, start_y);

  const int32_t options_x = (w - width("options1")) / 2;
  const int32_t options_y = top + 2 * (height("options1") + 20);
  CreateMenuButton("optionsbutton", "options", options_x, options_y);

  const int32_t exit_x = (w - width("exit1")) / 2;
  const int32_t exit_y = top + 3 * (height("exit1") + 20);
  CreateMenuButton("exitbutton", "exit", exit_x, exit_y);
}

void RunMainMenu() {
  GameState& g = Game();
  const int32_t load_x = pictures::GetLoadX();
  for (const char* name : kButtonPictures) {
    pictures::LoadPicture(std::string(name) + ".aps");
    pictures::SetLoadPosition(pictures::GetLoadX() + pictures::PictureInfo(name, "sizex"), pictures::GetLoadY());
  }

  platform::ClearWindow();
  PlaceMenuButtons();
  objects::DrawAllObjects();
  DrawHelpFootLine();
  // A key taken before the menu was drawn is not the menu's; one still
  // waiting counts as pressed in the menu.
  platform::ForgetLastKey();

  for (;;) {
    OfferPadNavigation();
    // Closed from outside: as if exit had been chosen.
    if (!objects::WidgetStep()) {
      g.QuitRequested = true;
      break;
    }
    if (objects::ObjectValue("optionsbutton") == "3") {
      objects::SetButtonState("optionsbutton", 0);
      ReadOptionsFile();
      RunOptionsScreen();
      RedrawMenu();
      if (platform::InputHasEnded()) {
        g.QuitRequested = true;
        break;
      }
    }
    if (platform::LastKeyCode() == kHelpKey) {
      platform::ForgetLastKey();
      RunHelpPage();
      RedrawMenu();
      if (platform::InputHasEnded()) {
        g.QuitRequested = true;
        break;
      }
    }
    if (objects::ObjectValue("exitbutton") == "3") g.QuitRequested = true;
    if (objects::ObjectValue("startbutton") == "3" || objects::ObjectValue("exitbutton") == "3") break;
    // Returns at once when input is waiting; otherwise an idle menu sleeps
    // until something happens.
    objects::WaitForWidgetInput();
  }

  for (const char* name : kButtonPictures) pictures::DeletePicture(name);
  pictures::SetLoadPosition(load_x, pictures::GetLoadY());
}

}  // namespace kelvo
