// Modal message boxes drawn in the program's own window: the box is drawn over
// the window's picture and shown through the same present path (and scaling)
// as the rest, so it can never fall behind the game, and while it is up every
// key, click and pad button of the window goes to it (host/box_keys.h has
// what keys and pad buttons do). What else happens to the window meanwhile
// (a close from outside, focus, pads plugged in) waits for the program.
#include <vector>

#include "host/display.h"
#include "host/drawn_message_box.h"
#include "host/message_box.h"
#include "host/sdl/sdl_backend.h"

namespace host::display {
namespace {

constexpr size_t kMaxHeldEvents = 64;

struct Canvas {
  Pixel* pixels;
  int32_t width;
  int32_t height;
};

// Sends the area of the picture to the screen at once.
void ShowNow(const Canvas& canvas, const PixelArea& area) {
  ChangedAreas changed;
  AddChangedArea(changed, area);
  Present(canvas.pixels, canvas.width, canvas.height, changed);
  sdl::FlushPresent();
}

// Waits for the box's answer; events that are not the box's are kept in held.
int32_t AnswerOf(const Canvas& canvas, std::vector<SDL_Event>& held) {
  for (;;) {
    SDL_Event sdl_event;
    if (SDL_PollEvent(&sdl_event) == 0) {
      sdl::WaitForEvents(-1);
      continue;
    }
    InputEvent event;
    const bool input = sdl::TranslateEvent(sdl_event, event);
    // An exposure, a resize or a switch between full screen and window may
    // need the whole picture again.
    ShowNow(canvas, PixelArea{});
    if (!input) continue;
    switch (event.kind) {
      case InputKind::kKeyDown:
      case InputKind::kKeyUp:
      case InputKind::kPointerMove:
      case InputKind::kButtonDown:
      case InputKind::kButtonUp:
      case InputKind::kPadButtonDown:
      case InputKind::kPadButtonUp: {
        bool redraw = false;
        const int32_t answer = drawn_box::BoxInput(event, redraw);
        if (answer != kAnswerNone) return answer;
        if (redraw) ShowNow(canvas, drawn_box::DrawBoxOver(canvas.pixels, canvas.width, canvas.height));
        break;
      }
      default:
        // A full list keeps the first ones: a close from outside comes once.
        if (held.size() < kMaxHeldEvents) held.push_back(sdl_event);
        break;
    }
  }
}

int32_t RunBox(const Canvas& canvas, const std::string& caption, const std::string& text, uint32_t style) {
  if (!drawn_box::OpenBox(caption, text, style, canvas.width, canvas.height)) return kAnswerNone;
  ShowNow(canvas, drawn_box::DrawBoxOver(canvas.pixels, canvas.width, canvas.height));
  std::vector<SDL_Event> held;
  const int32_t answer = AnswerOf(canvas, held);
  ShowNow(canvas, drawn_box::PutBackBeneath(canvas.pixels, canvas.width, canvas.height));
  drawn_box::CloseBox();
  for (SDL_Event& event : held) SDL_PushEvent(&event);
  return answer;
}

}  // namespace

int32_t ShowMessageBox(const std::string& caption, const std::string& text, const std::string& caption_utf8,
                       uint32_t style, Pixel* picture, int32_t width, int32_t height) {
  if (!sdl::InitVideo()) return kAnswerNone;
  if (sdl::Window() != nullptr && picture != nullptr && width > 0 && height > 0) {
    return RunBox(Canvas{picture, width, height}, caption, text, style);
  }
  // A box asked for before the program shows a window comes in a window of its own.
  if (sdl::Window() != nullptr || !drawn_box::OpenBox(caption, text, style, ScreenWidth(), ScreenHeight())) {
    return kAnswerNone;
  }
  const PixelArea area = drawn_box::Box().area;
  const int32_t box_width = area.x2 - area.x1, box_height = area.y2 - area.y1;
  if (!OpenWindow(box_width, box_height, caption_utf8)) return kAnswerNone;
  MoveWindow(area.x1, area.y1);
  std::vector<Pixel> own(static_cast<size_t>(box_width) * box_height, 0);
  const int32_t answer = RunBox(Canvas{own.data(), box_width, box_height}, caption, text, style);
  CloseWindow();
  return answer;
}

}  // namespace host::display
