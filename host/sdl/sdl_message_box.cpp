// Modal message boxes with the original system's buttons, icons and answers.
#include "host/box_keys.h"
#include "host/display.h"
#include "host/message_box.h"
#include "host/sdl/sdl_backend.h"

namespace host::display {
namespace {

uint32_t IconFlags(uint32_t style) {
  switch (style & 0xF0u) {
    case 0x10: return SDL_MESSAGEBOX_ERROR;
    case 0x30: return SDL_MESSAGEBOX_WARNING;
    case 0x20:
    case 0x40: return SDL_MESSAGEBOX_INFORMATION;
    default: return 0;
  }
}

}  // namespace

int32_t ShowMessageBox(const std::string&, const std::string&, const std::string& caption_utf8,
                       const std::string& text_utf8, uint32_t style) {
  if (!sdl::InitVideo()) return kAnswerNone;
  // A box is a wait: what was drawn before it is on the screen behind it.
  sdl::FlushPresent();
  const BoxFocus focus = StartBoxFocus(style);
  const BoxButtons& set = focus.buttons;
  const int32_t default_index = focus.default_index;

  SDL_MessageBoxButtonData buttons[kMaxBoxButtons] = {};
  for (int32_t i = 0; i < set.count; ++i) {
    buttons[i].buttonid = set.answers[i];
    buttons[i].text = set.labels[i];
    if (i == default_index) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (set.answers[i] == set.escape_answer) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  }
  SDL_MessageBoxData box = {};
  box.flags = IconFlags(style) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  // Owned by the program's window, so that a box can never fall behind the full-screen window.
  box.window = sdl::Window();
  box.title = caption_utf8.c_str();
  box.message = text_utf8.c_str();
  box.numbuttons = set.count;
  box.buttons = buttons;

  int32_t answer = kAnswerNone;
  for (;;) {
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
      answer = kAnswerNone;
      break;
    }
    if (pressed >= 0) {
      answer = pressed;
      break;
    }
    // Closed without a button: that is Escape's answer, and a box that has
    // none (Yes/No, Abort/Retry/Ignore) must be answered with a button.
    if (set.escape_answer != kAnswerNone) {
      answer = set.escape_answer;
      break;
    }
  }
  if (SDL_Window* window = sdl::Window()) {
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
  }
  return answer;
}

}  // namespace host::display
