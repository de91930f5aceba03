#pragma once
// The open-file dialog.
#include <string>

namespace revarovid::platform {

// The open-file dialog, not finished yet: after a box saying so it shows the
// system's file chooser ("Open File") and reports the outcome as two status
// rows, the chosen file's path (empty when none) and the dialog's error word.
// A chooser that cannot be started is reported in a box first. Returns the
// empty text.
std::string OpenFileDialog();

}  // namespace revarovid::platform
