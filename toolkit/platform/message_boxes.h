#pragma once
// Word-driven message boxes and the toolkit's identification.
#include <string>

namespace revarovid::platform {

std::string AskBox(const std::string& caption, const std::string& text, const std::string& buttons,
                   const std::string& icon, const std::string& modality);
std::string ToolkitVersion();
void ShowToolkitBanner();
void ReleaseConsole();

}  // namespace revarovid::platform
