// Modal message boxes drawn in the program's own window: the box is part of
// the window's picture, so it can never fall behind the game, and while it
// is up every key and click of the window goes to it. What else happens to
// the window meanwhile (a close from outside, focus) waits for the program.
#include <vector>

#include "host/display.h"
#include "host/drawn_message_box.h"
#include "host/message_box.h"
#include "host/sdl/sdl_backend.h"

namespace host::display {
namespace {

constexpr size_t kMaxHeldEvents = 64;

// Draws the box over the window's picture and shows it at once.
void ShowBox() {
  int32_t width = 0, height = 0;
  Pixel* picture = sdl::Picture(width, height);
  sdl::ShowArea(drawn_box::DrawBoxOver(picture, width, height));
}

// Waits for the box's answer; events that are not the box's are kept in held.
int32_t AnswerOf(std::vector<SDL_Event>& held) {
  for (;;) {
    SDL_Event sdl_event;
    if (SDL_WaitEvent(&sdl_event) == 0) return kAnswerNone;
    InputEvent event;
    if (!sdl::TranslateEvent(sdl_event, event)) continue;
    switch (event.kind) {
      case InputKind::kKeyDown:
      case InputKind::kKeyUp:
      case InputKind::kPointerMove:
      case InputKind::kButtonDown:
      case InputKind::kButtonUp: {
        bool redraw = false;
        const int32_t answer = drawn_box::BoxInput(event, redraw);
        if (answer != kAnswerNone) return answer;
        if (redraw) ShowBox();
        break;
      }
      default:
        // A full list keeps the first ones: a close from outside comes once.
        if (held.size() < kMaxHeldEvents) held.push_back(sdl_event);
        break;
    }
  }
}

}  // namespace

int32_t ShowMessageBox(const std::string& caption, const std::string& text, const std::string& caption_utf8,
                       const std::string&, uint32_t style) {
  if (!sdl::InitVideo()) return kAnswerNone;
  // A box asked for before the program has a window comes in a window of its own.
  const bool own_window = sdl::Window() == nullptr;
  if (own_window) {
    if (!drawn_box::OpenBox(caption, text, style, ScreenWidth(), ScreenHeight())) return kAnswerNone;
    const PixelArea area = drawn_box::Box().area;
    if (!OpenWindow(area.x2 - area.x1, area.y2 - area.y1, caption_utf8)) return kAnswerNone;
    MoveWindow(area.x1, area.y1);
  }
  // A box is a wait: what was drawn before it is on the screen behind it.
  sdl::FlushPresent();
  int32_t width = 0, height = 0;
  sdl::Picture(width, height);
  if (!drawn_box::OpenBox(caption, text, style, width, height)) {
    if (own_window) CloseWindow();
    return kAnswerNone;
  }
  ShowBox();

  std::vector<SDL_Event> held;
  const int32_t answer = AnswerOf(held);

  Pixel* picture = sdl::Picture(width, height);
  sdl::ShowArea(drawn_box::PutBackBeneath(picture, width, height));
  drawn_box::CloseBox();
  if (own_window) {
    CloseWindow();
    return answer;
  }
  for (SDL_Event& event : held) SDL_PushEvent(&event);
  return answer;
}

}  // namespace host::display
