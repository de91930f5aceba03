// SDL events to the window messages the program's window procedure expects.
#include "host/display.h"
#include "host/messages.h"
#include "host/sdl/sdl_backend.h"

namespace host::sdl {
namespace {

// Key-state flags of mouse messages and the hit-test code of the client area.
constexpr uint64_t kMouseLeft = 0x01, kMouseRight = 0x02, kMouseShift = 0x04, kMouseControl = 0x08,
                   kMouseMiddle = 0x10;
constexpr int64_t kHitClient = 1;

// Bits of a key message's lparam: repeat count 1, Alt held, key was already
// down, key is being released.
struct EventState {
  uint32_t buttons = 0;  // SDL button mask as the events so far left it
  // What the program was last told; the window system may repeat itself, and
  // a hide or deactivation that is not one would save a stale window picture.
  bool shown = true;
  bool active = true;
};
EventState event_state;

constexpr int64_t kKeyRepeatOne = 1, kKeyAltHeld = int64_t{1} << 29,
                  kKeyWasDown = int64_t{1} << 30, kKeyReleased = int64_t{1} << 31;

int64_t PointParam(int32_t x, int32_t y) {
  return static_cast<int64_t>((static_cast<uint32_t>(x) & 0xFFFFu) | ((static_cast<uint32_t>(y) & 0xFFFFu) << 16));
}

uint64_t MouseFlags(uint32_t sdl_buttons) {
  uint64_t flags = 0;
  if (sdl_buttons & SDL_BUTTON_LMASK) flags |= kMouseLeft;
  if (sdl_buttons & SDL_BUTTON_RMASK) flags |= kMouseRight;
  if (sdl_buttons & SDL_BUTTON_MMASK) flags |= kMouseMiddle;
  const SDL_Keymod mods = SDL_GetModState();
  if (mods & KMOD_SHIFT) flags |= kMouseShift;
  if (mods & KMOD_CTRL) flags |= kMouseControl;
  return flags;
}

// The system asks the window for its cursor before each mouse message over it.
void QueueSetCursor(uint32_t mouse_message) {
  QueueInputMessage(kMsgSetCursor, 0, kHitClient | (static_cast<int64_t>(mouse_message) << 16));
}

bool QueueKey(const SDL_KeyboardEvent& key) {
  const uint32_t code = VirtualKey(key.keysym.scancode);
  if (code == 0) return false;
  // Alt and F10 open the system menu on the original system, so they come as system keys.
  const bool system_key = code == kVkMenu || code == kVkF10;
  int64_t lparam = kKeyRepeatOne;
  if (key.keysym.mod & KMOD_ALT) lparam |= kKeyAltHeld;
  uint32_t message;
  if (key.type == SDL_KEYDOWN) {
    message = system_key ? kMsgSysKeyDown : kMsgKeyDown;
    if (key.repeat) lparam |= kKeyWasDown;
  } else {
    message = system_key ? kMsgSysKeyUp : kMsgKeyUp;
    lparam |= kKeyWasDown | kKeyReleased;
  }
  QueueInputMessage(message, code, lparam);
  return true;
}

bool QueueButton(const SDL_MouseButtonEvent& button) {
  const bool down = button.type == SDL_MOUSEBUTTONDOWN;
  uint32_t message;
  switch (button.button) {
    case SDL_BUTTON_LEFT: message = down ? kMsgLeftButtonDown : kMsgLeftButtonUp; break;
    case SDL_BUTTON_MIDDLE: message = down ? kMsgMiddleButtonDown : kMsgMiddleButtonUp; break;
    case SDL_BUTTON_RIGHT: message = down ? kMsgRightButtonDown : kMsgRightButtonUp; break;
    default: return false;
  }
  if (down) {
    event_state.buttons |= SDL_BUTTON(button.button);
  } else {
    event_state.buttons &= ~SDL_BUTTON(button.button);
  }
  QueueSetCursor(message);
  QueueInputMessage(message, MouseFlags(event_state.buttons), PointParam(button.x, button.y));
  return true;
}

// Queues the activate or show-window message when the state really changes.
bool QueueStateChange(uint32_t message, bool& known, bool now) {
  if (known == now) return false;
  known = now;
  QueueInputMessage(message, now ? 1 : 0, 0);
  return true;
}

bool QueueWindowEvent(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return QueueStateChange(kMsgActivate, event_state.active, true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return QueueStateChange(kMsgActivate, event_state.active, false);
    case SDL_WINDOWEVENT_SHOWN: return QueueStateChange(kMsgShowWindow, event_state.shown, true);
    case SDL_WINDOWEVENT_HIDDEN: return QueueStateChange(kMsgShowWindow, event_state.shown, false);
    case SDL_WINDOWEVENT_CLOSE: QueueInputMessage(kMsgClose, 0, 0); return true;
    case SDL_WINDOWEVENT_EXPOSED: RepaintWindow(); return false;
    default: return false;
  }
}

}  // namespace

void ResetEventState() { event_state = EventState{}; }

bool QueueEventMessages(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return QueueKey(event.key);
    case SDL_MOUSEMOTION:
      event_state.buttons = event.motion.state;
      QueueSetCursor(kMsgMouseMove);
      QueueInputMessage(kMsgMouseMove, MouseFlags(event.motion.state), PointParam(event.motion.x, event.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return QueueButton(event.button);
    case SDL_WINDOWEVENT: return QueueWindowEvent(event.window);
    case SDL_RENDER_TARGETS_RESET: RepaintWindow(); return false;
    // Only a request from outside the program (a signal, the session ending)
    // makes SDL quit here: closing the last window does not.
    case SDL_QUIT: QueueInputMessage(kMsgClose, 0, 0); return true;
    default: return false;
  }
}

}  // namespace host::sdl
