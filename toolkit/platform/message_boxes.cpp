/*
 * Turns AskBox's three words into style values through three small tables, adds the three values
 * into one style for host::MessageBox, and turns the numeric answer back into a word. The file
 * also shows the toolkit banner and lets go of the console.
 */
#include "toolkit/platform/message_boxes.h"

#include <cstdint>

#include "host/message_box.h"
#include "host/processes.h"
#include "toolkit/platform/colour.h"

namespace revarovid::platform {

namespace {

// One row of a table: an upper-case word and the value it adds to the style.
struct StyleWord {
  const char* word;
  uint32_t value;
};

constexpr StyleWord kButtonWords[] = {
    {"OK", 0},          {"OK/CANCEL", 1}, {"ABORT/RETRY/IGNORE", 2},
    {"YES/NO/CANCEL", 3}, {"YES/NO", 4},  {"RETRY/CANCEL", 5},
};

constexpr StyleWord kIconWords[] = {
    {"X", 16},
    {"?", 32},
    {"!", 48},
    {"I", 64},
};

constexpr StyleWord kModalityWords[] = {
    {"SYSTEM", host::kSystemModal},
    {"APPLICATION", 8192},
};

// The value of an upper-cased word in a table; 0 for a word not in it.
template <size_t N>
uint32_t StyleOf(const StyleWord (&table)[N], const std::string& word) {
  // The word is upper-cased once so that "yes/no" matches the table's "YES/NO".
  const std::string upper = UpperCase(word);
  for (const StyleWord& entry : table) {
    if (upper == entry.word) return entry.value;
  }
  // An unknown word adds 0. For example, buttons "yes/no" (4), icon "?" (32) and an empty modality
  // (0) give style 36.
  return 0;
}

std::string AnswerWord(int32_t answer) {
  switch (answer) {
    case host::kAnswerOk: return "ok";
    case host::kAnswerCancel: return "cancel";
    case host::kAnswerAbort: return "abort";
    case host::kAnswerRetry: return "retry";
    case host::kAnswerIgnore: return "ignore";
    case host::kAnswerYes: return "yes";
    case host::kAnswerNo: return "no";
    // Any answer outside the table, including a box that could not be shown, gives the empty word.
    default: return "";
  }
}

constexpr const char* kBannerCredits =
    "\n\n"
    "revarovid: windows, pictures, widgets, fonts and message boxes\n"
    "in one small toolkit.\n"
    "\n"
    "Picture store and APS, BMP and JPEG loading; object table,\n"
    "skins and cursors; keyboard names in English and Greek.\n"
    "\n"
    "Thanks to everyone who played the early builds\n"
    "and reported what broke.";

}  // namespace

std::string AskBox(const std::string& caption, const std::string& text, const std::string& buttons,
                   const std::string& icon, const std::string& modality) {
  // The three values are added rather than combined bit by bit.
  const uint32_t style = StyleOf(kButtonWords, buttons) + StyleOf(kIconWords, icon) + StyleOf(kModalityWords, modality);
  return AnswerWord(host::MessageBox(caption, text, style));
}

std::string ToolkitVersion() { return "0.913"; }

void ShowToolkitBanner() {
  // The version text and the credits follow a fixed heading, inside a system-modal box.
  host::MessageBox("Orvan`s Unit", std::string("Using orvanunit version ") + ToolkitVersion() + kBannerCredits,
                   host::kSystemModal);
}

// Here a process's console is the terminal on its standard descriptors.
void ReleaseConsole() {
  // Only a failure is reported; success shows nothing.
  if (!host::ReleaseTerminal()) {
    host::MessageBox("Orvan`s Graphic System Error", "Could not free console !", host::kWarningStyle);
  }
}

}  // namespace revarovid::platform
