#include "host/input_encoding.h"

#include <array>

#include "host/message_codes.h"
#include "host/pad_events.h"
#include "host/pads.h"
#include "host/sound.h"

namespace host {
namespace {

using display::InputEvent;
using display::InputKind;

// Key-state flags of mouse messages' wparam.
constexpr uint64_t kMouseLeft = 0x01, kMouseRight = 0x02, kMouseShift = 0x04, kMouseControl = 0x08,
                   kMouseMiddle = 0x10;
// Bits of a key message's lparam: repeat count 1, Alt held, the key was
// already down, the key is being released.
constexpr int64_t kKeyRepeatOne = 1, kKeyAltHeld = int64_t{1} << 29, kKeyWasDown = int64_t{1} << 30,
                  kKeyReleased = int64_t{1} << 31;
constexpr uint32_t kVkClear = 0x0C;

struct InputState {
  // Per virtual-key code: down now, and pressed since the last asynchronous query.
  std::array<uint8_t, 256> key_down{};
  std::array<uint8_t, 256> key_pressed{};
  // What the program was last told; the window system may repeat itself, and
  // a hide or deactivation that is not one would save a stale window picture.
  bool shown = true;
  bool active = true;
  // The M of an Alt+M is down: its repeats and release are the mute key's too.
  bool mute_key_held = false;
};

InputState& State() {
  static InputState state;
  return state;
}

void Add(InputMessages& out, uint32_t message, uint64_t wparam, int64_t lparam) {
  if (out.count >= kMaxInputMessages) return;
  out.messages[out.count++] = InputMessage{message, wparam, lparam};
}

bool IsPadKey(uint32_t position) { return (position >= 0x60 && position <= 0x69) || position == 0x6E; }

// What a number pad key gives with Num Lock off.
uint32_t NavigationKey(uint32_t pad) {
  static constexpr uint32_t kByDigit[10] = {0x2D, 0x23, 0x28, 0x22, 0x25, kVkClear, 0x27, 0x24, 0x26, 0x21};
  return pad == 0x6E ? 0x2E : kByDigit[pad - 0x60];
}

// The code of a punctuation key by its character, 0 for other characters.
uint32_t PunctuationKey(char label) {
  switch (label) {
    case ';': return 0xBA;
    case '=': return 0xBB;
    case ',': return 0xBC;
    case '-': return 0xBD;
    case '.': return 0xBE;
    case '/': return 0xBF;
    case '`': return 0xC0;
    case '[': return 0xDB;
    case '\\': return 0xDC;
    case ']': return 0xDD;
    case '\'': return 0xDE;
    default: return 0;
  }
}

int64_t PointParam(int32_t x, int32_t y) {
  return static_cast<int64_t>((static_cast<uint32_t>(x) & 0xFFFFu) | ((static_cast<uint32_t>(y) & 0xFFFFu) << 16));
}

uint64_t MouseFlags(const InputEvent& e) {
  uint64_t flags = 0;
  if (e.buttons_held & 1u) flags |= kMouseLeft;
  if (e.buttons_held & 2u) flags |= kMouseMiddle;
  if (e.buttons_held & 4u) flags |= kMouseRight;
  if (e.shift) flags |= kMouseShift;
  if (e.control) flags |= kMouseControl;
  return flags;
}

// Alt+M (without Ctrl) mutes the sound or turns it on again. It belongs to
// the host: neither its press, its repeats nor its release reach the program.
bool TakeMuteKey(const InputEvent& e, uint32_t vk) {
  InputState& s = State();
  if (vk != 'M') return false;
  if (e.kind == InputKind::kKeyDown) {
    if (!s.mute_key_held && !(e.alt && !e.control)) return false;
    if (!s.mute_key_held) ToggleSoundMute();
    s.mute_key_held = true;
    return true;
  }
  if (!s.mute_key_held) return false;
  s.mute_key_held = false;
  return true;
}

void EncodeKey(const InputEvent& e, InputMessages& out) {
  InputState& s = State();
  const uint32_t vk = VirtualKeyOf(e);
  if (vk == 0 || vk > 0xFF) return;
  if (TakeMuteKey(e, vk)) return;
  // Alt and F10 open the system menu, and so does any key pressed while Alt
  // is held; Ctrl with Alt is the key for a layout's third letters, which type.
  const bool system_key = vk == kVkMenu || vk == kVkF10 || (e.alt && !e.control);
  int64_t lparam = kKeyRepeatOne;
  if (e.alt) lparam |= kKeyAltHeld;
  uint32_t message;
  if (e.kind == InputKind::kKeyDown) {
    message = system_key ? kMsgSysKeyDown : kMsgKeyDown;
    if (e.repeat || s.key_down[vk]) lparam |= kKeyWasDown;
    s.key_down[vk] = 1;
    s.key_pressed[vk] = 1;
  } else {
    message = system_key ? kMsgSysKeyUp : kMsgKeyUp;
    lparam |= kKeyWasDown | kKeyReleased;
    s.key_down[vk] = 0;
  }
  Add(out, message, vk, lparam);
}

void EncodeButton(const InputEvent& e, InputMessages& out) {
  static constexpr uint32_t kDown[3] = {kMsgLeftButtonDown, kMsgMiddleButtonDown, kMsgRightButtonDown};
  static constexpr uint32_t kUp[3] = {kMsgLeftButtonUp, kMsgMiddleButtonUp, kMsgRightButtonUp};
  // The asynchronous key state knows the buttons by their own codes.
  static constexpr uint32_t kButtonKey[3] = {0x01, 0x04, 0x02};
  if (e.button < 1 || e.button > 3) return;
  const int32_t index = e.button - 1;
  InputState& s = State();
  const bool down = e.kind == InputKind::kButtonDown;
  s.key_down[kButtonKey[index]] = down ? 1 : 0;
  if (down) s.key_pressed[kButtonKey[index]] = 1;
  Add(out, down ? kDown[index] : kUp[index], MouseFlags(e), PointParam(e.x, e.y));
}

// The activate or show-window message, when the state really changes.
void EncodeStateChange(uint32_t message, bool& known, bool now, InputMessages& out) {
  if (known == now) return;
  known = now;
  Add(out, message, now ? 1 : 0, 0);
}

}  // namespace

uint32_t VirtualKeyOf(const InputEvent& e) {
  const uint32_t position = e.position;
  if (IsPadKey(position)) return e.num_lock ? position : NavigationKey(position);
  if (e.label >= 'A' && e.label <= 'Z') return static_cast<uint32_t>(e.label);
  // A letter's place that a Latin layout gives to punctuation (the M place of
  // a French keyboard prints ","); other labels keep the position's letter,
  // so Greek letters give the Latin codes of their places.
  if (position >= 'A' && position <= 'Z') {
    const uint32_t punctuation = PunctuationKey(e.label);
    return punctuation != 0 ? punctuation : position;
  }
  return position;
}

InputMessages EncodeInputEvent(const InputEvent& e) {
  InputState& s = State();
  InputMessages out;
  switch (e.kind) {
    case InputKind::kKeyDown:
    case InputKind::kKeyUp: EncodeKey(e, out); break;
    case InputKind::kPointerMove: Add(out, kMsgMouseMove, MouseFlags(e), PointParam(e.x, e.y)); break;
    case InputKind::kButtonDown:
    case InputKind::kButtonUp: EncodeButton(e, out); break;
    case InputKind::kFocus: EncodeStateChange(kMsgActivate, s.active, e.on, out); break;
    case InputKind::kShown: EncodeStateChange(kMsgShowWindow, s.shown, e.on, out); break;
    case InputKind::kCloseRequest: Add(out, kMsgClose, 0, 0); break;
    case InputKind::kPadPlugged:
    case InputKind::kPadUnplugged:
    case InputKind::kPadButtonDown:
    case InputKind::kPadButtonUp:
    case InputKind::kPadStick: {
      const PadKeys keys = TakePadEvent(e);
      for (int32_t i = 0; i < keys.count; ++i) EncodeKey(keys.keys[i], out);
      break;
    }
  }
  return out;
}

void StartWindowInput() {
  InputState& s = State();
  s.shown = true;
  s.active = true;
}

InputMessage PointerPositionMessage() {
  int32_t x = 0, y = 0;
  display::CursorPosition(x, y);
  return InputMessage{kMsgMouseMove, 0, PointParam(x, y)};
}

void ResetInputState() {
  State() = InputState{};
  ResetPads();
}

int16_t AsyncKeyState(uint32_t virtual_key) {
  InputState& s = State();
  const uint32_t vk = virtual_key & 0xFF;
  int16_t state = 0;
  if (s.key_down[vk]) state = static_cast<int16_t>(0x8000);
  if (s.key_pressed[vk]) state = static_cast<int16_t>(state | 1);
  s.key_pressed[vk] = 0;
  return state;
}

int16_t KeyState(uint32_t virtual_key) {
  const InputState& s = State();
  const uint32_t vk = virtual_key & 0xFF;
  int16_t state = 0;
  if (vk == kVkCapital && display::CapsLockOn()) state = 1;
  if (s.key_down[vk]) state = static_cast<int16_t>(state | static_cast<int16_t>(0xFF80));
  return state;
}

}  // namespace host
