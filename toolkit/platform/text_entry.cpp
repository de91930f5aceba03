/*
 * Reads one line by taking key names one at a time from NextKeyName and drawing each at a moving x
 * along the text cursor's row. The names are joined into the result. Backspace erases the last
 * name drawn by painting vertical background lines over its box. At the end the text cursor moves
 * below the line.
 */
#include "toolkit/platform/text_entry.h"

#include <cstdint>

#include "toolkit/platform/colour.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/input_language.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace revarovid::platform {
namespace {

// The next key's name, sleeping between messages; empty once input has ended.
std::string NextKeyName() {
  // Polls before sleeping, so a key already queued is taken without waiting. Input ending is
  // checked before the name is used.
  for (;;) {
    const std::string name = PollKey();
    if (InputHasEnded()) return std::string();
    if (!name.empty()) return name;
    WaitForInput(kWaitForever);
  }
}

}  // namespace

std::string ReadTextLine() {
  SetTextColour(TextColour());
  // x advances by the width of the previous name before each draw. For example, "A" is drawn at
  // x0, then "B" at x0 + width("A").
  int32_t x = TextCursorX();
  const int32_t y = TextCursorY();
  std::string text;
  std::string last;
  int32_t count = 0;
  for (;;) {
    const std::string name = NextKeyName();
    const std::string key = UpperCase(name);
    // An empty name only comes when input has ended, and it ends the line like Enter.
    if (key.empty() || key == "ENTER") break;
    if (key == "F1") {
      SwitchInputLanguage();
      continue;
    }
    // F2 is swallowed and draws nothing.
    if (key == "F2") continue;
    if (key == "BACKSPACE") {
      // With nothing typed, text is left alone.
      if (count > 0) {
        text.pop_back();
        --count;
      }
      // The whole of the last name drawn is erased, though only its last
      // byte leaves the text.
      const int32_t erase_right = x + TextWidth(last);
      const int32_t erase_height = TextHeight(last);
      for (int32_t i = x; i <= erase_right; ++i) DrawLine(i, y, i, y + erase_height, DrawingView().background_colour);
      // After erasing "B" from "AB", last becomes "A" and x goes back to x0, so the next key lands
      // at x0 + width("A").
      last = text.empty() ? std::string() : text.substr(text.size() - 1);
      x -= TextWidth(last);
      continue;
    }
    x += TextWidth(last);
    WriteText(x, y, name);
    text += name;
    ++count;
    last = name;
  }
  // The text cursor did not change while typing, so the line's row plus its height plus 1 is the
  // row below it.
  SetTextCursor(TextCursorX(), TextCursorY() + TextHeight(text) + 1);
  return text;
}

}  // namespace revarovid::platform
