#pragma once

namespace revarovid::objects {

// Looks for the sound codec file "L3codeca.acm" in the system directory
// (letter case ignored) and, when it is missing, asks whether to install it;
// on Yes starts the installer "l3codecx.exe" of the resource directory
// without waiting for it.
void CheckSoundCodec();

}  // namespace revarovid::objects
