/*
 * Turns key codes into key names, following the Caps Lock state and, in Greek input mode, mapping
 * one-letter names to Greek letters. The key readers are built on the window's message pump. Each
 * one clears the remembered key before and after taking messages, so a call reports only a key
 * that arrived during it and the next reader starts clean. Mouse-button reads work the same way
 * per button; the cursor's shape and position pass straight to the host.
 */
#include "toolkit/platform/keyboard_mouse.h"

#include "host/cursor_file.h"
#include "host/screen.h"
#include "host/input_encoding.h"
#include "host/messages.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/input_language.h"
#include "toolkit/platform/main_window.h"

namespace revarovid::platform {
namespace {

// Names of the virtual-key codes; codes without a name give the empty text.
const char* TableName(int32_t code) {
  static const char* const kDigits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  static const char* const kLetters[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                           "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                           "S", "T", "U", "V", "W", "X", "Y", "Z"};
  static const char* const kFunctionKeys[12] = {"F1", "F2", "F3", "F4", "F5", "F6",
                                                "F7", "F8", "F9", "F10", "F11", "F12"};
  // Two code runs share the digit names; letters and F1..F12 are indexed by their offset from the
  // first code of their run.
  if (code >= 0x30 && code <= 0x39) return kDigits[code - 0x30];
  if (code >= 0x41 && code <= 0x5A) return kLetters[code - 0x41];
  if (code >= 0x60 && code <= 0x69) return kDigits[code - 0x60];
  if (code >= 0x70 && code <= 0x7B) return kFunctionKeys[code - 0x70];
  switch (code) {
    case 0x01: return "LEFT MOUSE";
    case 0x02: return "RIGHT MOUSE";
    case 0x04: return "MIDDLE MOUSE";
    case 0x08: return "BACKSPACE";
    case 0x09: return "TAB";
    case 0x0D: return "ENTER";
    case 0x11: return "CONTROL";
    case 0x12: return "ALT";
    case 0x13: return "PAUSE";
    case 0x1B: return "ESCAPE";
    // The space key's name is one blank, so KeyName treats it as a one-letter name; GreekLetter
    // gives 0 for it and it stays a blank.
    case 0x20: return " ";
    case 0x21: return "PAGE UP";
    case 0x22: return "PAGE DOWN";
    case 0x23: return "END";
    case 0x24: return "HOME";
    case 0x25: return "LEFT ARROW";
    case 0x26: return "UP ARROW";
    case 0x27: return "RIGHT ARROW";
    case 0x28: return "DOWN ARROW";
    case 0x2C: return "PRINTSCREEN";
    case 0x2D: return "INSERT";
    case 0x2E: return "DELETE";
    case 0x6A: return "*";
    case 0x6B: return "+";
    case 0x6C: return "\\";
    case 0x6D: return "-";
    case 0x6E: return ".";
    case 0x6F: return "/";
    case 0x90: return "NUM LOCK";
    case 0x91: return "SCROLL LOCK";
    default: return "";
  }
}

// The Greek letter (Windows-1253) that a letter key gives in Greek mode, by
// the one-letter name of the key; 0 for names without one. The key C has no
// capital of its own in the layout, so it gives the capital of its small
// letter psi.
char GreekLetter(char name) {
  static const char kCapitals[26] = {
      '\xC1', '\xC2', '\xD8', '\xC4', '\xC5', '\xD6', '\xC3', '\xC7', '\xC9', '\xCE', '\xCA', '\xCB', '\xCC',
      '\xCD', '\xCF', '\xD0', ':',    '\xD1', '\xD3', '\xD4', '\xC8', '\xD9', '\xD3', '\xD7', '\xD5', '\xC6'};
  static const char kSmall[26] = {
      '\xE1', '\xE2', '\xF8', '\xE4', '\xE5', '\xF6', '\xE3', '\xE7', '\xE9', '\xEE', '\xEA', '\xEB', '\xEC',
      '\xED', '\xEF', '\xF0', ';',    '\xF1', '\xF3', '\xF4', '\xE8', '\xF9', '\xF2', '\xF7', '\xF5', '\xE6'};
  // Capital and small names select separate tables, so the letter case KeyName chose carries over
  // to the Greek letter.
  if (name >= 'A' && name <= 'Z') return kCapitals[name - 'A'];
  if (name >= 'a' && name <= 'z') return kSmall[name - 'a'];
  return 0;
}

}  // namespace

std::string KeyTableName(int32_t code) { return TableName(code); }

std::string KeyName(int32_t code) {
  // Table names are upper case, and lowering applies to longer names too: "ENTER" comes out as
  // "enter" unless the Caps Lock state is exactly 1.
  std::string name = TableName(code);
  // Exactly 1 is Caps Lock toggled on with the key released; while the key is
  // held the state differs and names come out in lower case.
  name = host::KeyState(host::kVkCapital) == 1 ? UpperCase(name) : LowerCase(name);
  // Only one-character names can be letters; digits and signs get 0 from GreekLetter and keep
  // their name.
  if (name.size() == 1 && UpperCase(InputLanguage()) == "GREEK") {
    const char greek = GreekLetter(name[0]);
    if (greek != 0) name[0] = greek;
  }
  return name;
}

std::string WaitKey() {
  ForgetLastKey();
  std::string name;
  // The loop ends on any recorded key, even one whose code has no name, and then returns the empty
  // text.
  while (LastKeyCode() == kNoEvent) {
    TakeOneMessage();
    if (LastKeyCode() != kNoEvent) name = KeyName(LastKeyCode());
  }
  ForgetLastKey();
  return name;
}

std::string PollKey() {
  ForgetLastKey();
  // A single attempt, unlike WaitKey: the empty text when no key was recorded.
  TakeWaitingMessage();
  std::string name;
  if (LastKeyCode() != kNoEvent) name = KeyName(LastKeyCode());
  ForgetLastKey();
  return name;
}

int32_t KeyMessageArrived() {
  ForgetLastKey();
  TakeOneMessage();
  // The recorded key is not forgotten here, so a caller can still read LastKeyCode afterwards.
  return LastKeyCode() != kNoEvent ? 1 : 0;
}

int32_t IsKeyDown(int32_t code) {
  host::Message own;
  // At most one pending message is handled; any nonzero answer from the asynchronous state then
  // counts as down.
  if (host::PeekMessage(own, host::kNoWindow, false)) {
    host::GetMessage(own);
    host::TranslateMessage(own);
    host::DispatchMessage(own);
  }
  return host::AsyncKeyState(static_cast<uint32_t>(code)) != 0 ? 1 : 0;
}

void WaitForKeyNamed(const std::string& name) {
  const std::string wanted = UpperCase(name);
  std::string pressed;
  do {
    pressed = UpperCase(WaitKey());
  } while (pressed != wanted && !InputHasEnded());
}

void ResetMouseButtons() {
  for (int32_t button = 1; button <= 3; ++button) ForgetMouseButton(button);
}

int32_t MouseButtonEvent(int32_t button) {
  // A button number outside 1..3 reads button 1.
  if (button < 1 || button > 3) button = 1;
  // A message is taken only when nothing is recorded yet, and the state is cleared after reading,
  // so each event is reported once.
  if (MouseButtonState(button) == kNoEvent) TakeOneMessage();
  const int32_t result = MouseButtonState(button);
  ForgetMouseButton(button);
  return result;
}

void SetCursorShape(const std::string& name) {
  if (UpperCase(name) == "ARROW") {
    host::SetCursorShape(host::CursorKind::kArrow, nullptr);
    return;
  }
  host::CursorImage image;
  // Any other name is read as a cursor file; when it cannot be read, the kNone shape is set.
  if (host::ReadCursorFile(name, image)) {
    host::SetCursorShape(host::CursorKind::kImage, &image);
  } else {
    host::SetCursorShape(host::CursorKind::kNone, nullptr);
  }
}

int32_t CursorX() {
  // Each call reads the position afresh, so CursorX and CursorY called one after the other may
  // come from different moments.
  int32_t x = 0, y = 0;
  host::CursorPosition(x, y);
  return x;
}

int32_t CursorY() {
  int32_t x = 0, y = 0;
  host::CursorPosition(x, y);
  return y;
}

void MoveCursor(int32_t x, int32_t y) { host::SetCursorPosition(x, y); }

}  // namespace revarovid::platform
