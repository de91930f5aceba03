// SDL events to the display's input events: what the user did, with the
// key's place and label and the modifiers, and nothing more. Turning them into
// window messages is the host's job.
#include "host/display.h"
#include "host/sdl/sdl_backend.h"

namespace host::sdl {
namespace {

using display::InputEvent;
using display::InputKind;

// The character the active layout prints on the key, unshifted; letters as
// capitals, 0 for anything outside printable ASCII (a Greek letter, say).
char LabelOf(SDL_Keycode symbol) {
  if (symbol >= 'a' && symbol <= 'z') return static_cast<char>(symbol - 'a' + 'A');
  if (symbol > ' ' && symbol < 0x7F) return static_cast<char>(symbol);
  return 0;
}

// On this platform the key for a layout's third letters (AltGr) is its own
// modifier; the original system sees it as Ctrl with Alt, so letters typed
// with it stay ordinary keys.
void SetModifiers(InputEvent& event, uint16_t mod) {
  event.shift = (mod & KMOD_SHIFT) != 0;
  event.control = (mod & (KMOD_CTRL | KMOD_MODE)) != 0;
  event.alt = (mod & (KMOD_ALT | KMOD_MODE)) != 0;
  event.num_lock = (mod & KMOD_NUM) != 0;
}

bool KeyEvent(const SDL_KeyboardEvent& key, InputEvent& event) {
  event.position = VirtualKey(key.keysym.scancode);
  if (event.position == 0) return false;
  event.kind = key.type == SDL_KEYDOWN ? InputKind::kKeyDown : InputKind::kKeyUp;
  event.label = LabelOf(key.keysym.sym);
  event.repeat = key.repeat != 0;
  SetModifiers(event, key.keysym.mod);
  return true;
}

bool ButtonEvent(const SDL_MouseButtonEvent& button, InputEvent& event) {
  switch (button.button) {
    case SDL_BUTTON_LEFT: event.button = 1; break;
    case SDL_BUTTON_MIDDLE: event.button = 2; break;
    case SDL_BUTTON_RIGHT: event.button = 3; break;
    default: return false;
  }
  event.kind = button.type == SDL_MOUSEBUTTONDOWN ? InputKind::kButtonDown : InputKind::kButtonUp;
  event.x = button.x;
  event.y = button.y;
  // SDL's button mask has left, middle and right in bits 0, 1 and 2, as ours.
  event.buttons_held = SDL_GetMouseState(nullptr, nullptr) & 7u;
  SetModifiers(event, static_cast<uint16_t>(SDL_GetModState()));
  return true;
}

bool WindowEvent(const SDL_WindowEvent& window, InputEvent& event) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: event.kind = InputKind::kFocus; event.on = true; return true;
    case SDL_WINDOWEVENT_FOCUS_LOST: event.kind = InputKind::kFocus; event.on = false; return true;
    case SDL_WINDOWEVENT_SHOWN: event.kind = InputKind::kShown; event.on = true; return true;
    case SDL_WINDOWEVENT_HIDDEN: event.kind = InputKind::kShown; event.on = false; return true;
    case SDL_WINDOWEVENT_CLOSE: event.kind = InputKind::kCloseRequest; return true;
    case SDL_WINDOWEVENT_EXPOSED: RepaintWindow(); return false;
    default: return false;
  }
}

}  // namespace

bool TranslateEvent(const SDL_Event& sdl_event, InputEvent& event) {
  event = InputEvent{};
  switch (sdl_event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return KeyEvent(sdl_event.key, event);
    case SDL_MOUSEMOTION:
      event.kind = InputKind::kPointerMove;
      event.x = sdl_event.motion.x;
      event.y = sdl_event.motion.y;
      event.buttons_held = sdl_event.motion.state & 7u;
      SetModifiers(event, static_cast<uint16_t>(SDL_GetModState()));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return ButtonEvent(sdl_event.button, event);
    case SDL_WINDOWEVENT: return WindowEvent(sdl_event.window, event);
    case SDL_RENDER_TARGETS_RESET: RepaintWindow(); return false;
    // Only a request from outside the program (a signal, the session ending)
    // makes SDL quit here: closing the last window does not.
    case SDL_QUIT: event.kind = InputKind::kCloseRequest; return true;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_JOYDEVICEADDED: return TranslatePadEvent(sdl_event, event);
    default: return false;
  }
}

}  // namespace host::sdl
