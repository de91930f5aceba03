#pragma once
// Word-driven message boxes and the toolkit's identification.
#include <string>

namespace revarovid::platform {

// Shows a modal box and returns the answer as a lower-case word: "ok",
// "cancel", "abort", "retry", "ignore", "yes" or "no"; empty when no box could
// be shown. The words (any letter case) choose the box: buttons "OK",
// "OK/CANCEL", "ABORT/RETRY/IGNORE", "YES/NO/CANCEL", "YES/NO",
// "RETRY/CANCEL"; icon "X" (stop), "?", "!" or "I" (information); modality
// "SYSTEM" or "APPLICATION". An unknown or empty word adds nothing: an OK
// button alone, no icon, the default modality. caption and text are
// Windows-1253.
std::string AskBox(const std::string& caption, const std::string& text, const std::string& buttons,
                   const std::string& icon, const std::string& modality);
// The toolkit's version number as text, such as "0.913".
std::string ToolkitVersion();
// Shows the toolkit's name, version and credits in a system-modal box.
void ShowToolkitBanner();
// Lets go of the terminal the program was started from (its console); says
// so in a box when that fails. Without a terminal nothing happens.
void ReleaseConsole();

}  // namespace revarovid::platform
