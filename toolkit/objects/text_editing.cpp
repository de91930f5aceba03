#include "toolkit/objects/text_editing.h"

#include "toolkit/objects/text_memory.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/input_language.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace revarovid::objects {
namespace {

constexpr platform::Colour kBlack = 0;
// Completions are offered only once the text is longer than this.
constexpr size_t kShortestCompleted = 3;

bool SameLetter(char a, char b) {
  return platform::GreekUpperCase(std::string(1, a)) == platform::GreekUpperCase(std::string(1, b));
}

// What remains of the first memory entry that text leads into. The entry
// matches when all of text but its last character occurs in it (letter case
// aside); the rest is what follows the character after that run. Empty slots
// never match; the first matching entry decides, so a text that is already
// complete gets no offer.
std::string Completion(const std::string& text) {
  const int32_t count = TextMemoryCount();
  if (count <= 0 || text.size() <= kShortestCompleted) return std::string();
  for (int32_t slot = 1; slot <= count; ++slot) {
    const std::string& entry = TextMemoryEntry(slot);
    if (entry.empty()) {
      platform::WriteStatusRow("EMPTY TEXTMEMORY");
      continue;
    }
    // j walks the entry and k the text, both counted from 1; a mismatch
    // starts the text over.
    size_t j = 0, k = 1;
    do {
      ++j;
      k = SameLetter(text[k - 1], entry[j - 1]) ? k + 1 : 1;
    } while (j < entry.size() && k < text.size());
    if (k == text.size()) return j + 1 < entry.size() ? entry.substr(j + 1) : std::string();
  }
  return std::string();
}

// Paints columns x..x + width black from row y down to y + height, over
// what text drawn at (x, y) covered.
void EraseColumns(int32_t x, int32_t y, int32_t width, int32_t height) {
  for (int32_t c = x; c <= x + width; ++c) platform::DrawLine(c, y, c, y + height, kBlack);
}

}  // namespace

std::string EditText(const std::string& initial) {
  const platform::Colour saved = platform::TextColour();
  const int32_t x0 = platform::TextCursorX(), y = platform::TextCursorY();
  int32_t x = x0 + platform::TextWidth(initial);
  std::string text = initial;
  platform::WriteText(x0, y, initial);

  std::string word;
  bool ended = false;
  do {
    std::string key;
    const std::string rest = Completion(text);
    if (!rest.empty()) {
      platform::SetTextColour(platform::MakeColour(255, 0, 0));
      platform::WriteText(x, y, rest);
      key = platform::WaitKey();
      // Text is drawn with smoothed edges, so drawing over the offer would
      // leave a red fringe: its place is painted black first.
      EraseColumns(x, y, platform::TextWidth(rest), platform::TextHeight(rest));
      platform::SetTextColour(saved);
      if (platform::UpperCase(key) == "ENTER") {
        text += rest;
        platform::WriteText(x, y, rest);
        x += platform::TextWidth(rest);
        key.clear();  // this ENTER only accepts the completion
      }
    }
    while (key.empty()) {
      if (platform::InputHasEnded()) {
        ended = true;
        break;
      }
      key = platform::PollKey();
      // Sleeps until the next message instead of polling at a fixed pace.
      if (key.empty()) platform::WaitForInput(platform::kWaitForever);
    }
    if (ended) break;

    word = platform::UpperCase(key);
    if (word == "F1") {
      platform::SetInputLanguage(platform::UpperCase(platform::InputLanguage()) == "ENGLISH" ? "GREEK" : "ENGLISH");
    } else if (word == "BACKSPACE") {
      if (!text.empty()) {
        const int32_t w = platform::TextWidth(text.substr(text.size() - 1));
        EraseColumns(x - w, y, w, platform::TextHeight(text));
        x -= w;
        text.pop_back();
      }
    } else if (word != "ENTER" && word != "ESCAPE") {
      platform::WriteText(x, y, key);
      x += platform::TextWidth(key);
      text += key;
    }
  } while (word != "ENTER" && word != "ESCAPE");

  if (ended || word == "ESCAPE") text = initial;
  platform::SetTextCursor(platform::TextCursorX(), platform::TextCursorY() + platform::TextHeight(text) + 1);
  return text;
}

}  // namespace revarovid::objects
