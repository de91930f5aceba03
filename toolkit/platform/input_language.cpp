#include "toolkit/platform/input_language.h"

#include "host/messages.h"
#include "toolkit/platform/colour.h"

namespace revarovid::platform {
namespace {

struct InputLanguageState {
  std::string language;  // empty until set: taken as English
};

InputLanguageState& State() {
  static InputLanguageState state;
  return state;
}

// The capital of a Windows-1253 small letter, or the byte itself.
unsigned char GreekCapital(unsigned char c) {
  if (c >= 0xE1 && c <= 0xF1) return static_cast<unsigned char>(c - 0x20);
  if (c == 0xF2) return 0xD3;  // final sigma
  if (c >= 0xF3 && c <= 0xF9) return static_cast<unsigned char>(c - 0x20);
  switch (c) {
    case 0xDC: return 0xA2;
    case 0xDD: return 0xB8;
    case 0xDE: return 0xB9;
    case 0xDF: return 0xBA;
    case 0xFC: return 0xBC;
    case 0xFD: return 0xBE;
    case 0xFE: return 0xBF;
    default: return c;
  }
}

}  // namespace

// The system's keyboard layout as "english", "greek" or its 8-digit name.
std::string DetectKeyboardLayout() {
  const std::string name = host::KeyboardLayoutName();
  const std::string language = name.size() > 5 ? name.substr(5, 3) : std::string();
  if (language == "409") return "english";
  if (language == "408") return "greek";
  return name;
}

std::string InputLanguage() { return State().language; }

void ResetInputLanguage() { State() = InputLanguageState{}; }

void SwitchInputLanguage() {
  std::string& language = State().language;
  language = UpperCase(language) == "ENGLISH" ? "GREEK" : "ENGLISH";
}

void SetInputLanguage(const std::string& word) {
  State().language = UpperCase(word) == "GREEK" ? "greek" : "english";
}

// Latin letters are raised when there are any; only a text without Latin
// small letters has its Greek small letters raised.
std::string GreekUpperCase(const std::string& text) {
  std::string latin = UpperCase(text);
  if (latin != text) return latin;
  std::string greek = text;
  for (char& c : greek) c = static_cast<char>(GreekCapital(static_cast<unsigned char>(c)));
  return greek;
}

}  // namespace revarovid::platform
