#pragma once
// The toolkit's input language and the keyboard layout of the system.
#include <string>

namespace revarovid::platform {

std::string DetectKeyboardLayout();
std::string InputLanguage();
void SetInputLanguage(const std::string& word);
std::string GreekUpperCase(const std::string& text);

}  // namespace revarovid::platform
