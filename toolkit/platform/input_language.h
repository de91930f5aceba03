#pragma once
// The toolkit's input language and the keyboard layout of the system.
#include <string>

namespace revarovid::platform {

// The system's active keyboard layout: "english" (a US one), "greek", or else its
// 8-digit hexadecimal name, such as "0000040C".
std::string DetectKeyboardLayout();
// The language letter keys type in: "english", "greek", "ENGLISH" or "GREEK"
// as last set or switched (compare without letter case); empty at the start,
// which counts as English.
std::string InputLanguage();
// Back to the empty language of a fresh start (taken as English).
void ResetInputLanguage();
// "GREEK" (any letter case) makes it "greek"; any other word "english".
void SetInputLanguage(const std::string& word);
// What F1 does in text entry and text boxes: "ENGLISH" becomes "GREEK", and
// anything else (the empty start included) becomes "ENGLISH".
void SwitchInputLanguage();
// A text with Latin small letters gets only those raised (as UpperCase);
// otherwise its Greek small letters (Windows-1253) become capitals, accented
// ones accented capitals and final sigma a sigma.
std::string GreekUpperCase(const std::string& text);

}  // namespace revarovid::platform
