/*
 * Checks that a sound codec file is present in the system directory and offers to install it if
 * not. The codec path is matched ignoring letter case and tested by opening it for reading. The
 * question is asked only when that open fails, and the installer runs only on Yes. The installer
 * path is built on ResourceDirectory, which stays empty until FindResourceDirectory has run.
 */
#include "toolkit/objects/sound_codec_check.h"

#include <cstdio>
#include <string>

#include "host/file_paths.h"
#include "host/message_box.h"
#include "host/system_directory.h"
#include "toolkit/objects/resource_directory.h"
#include "toolkit/platform/processes.h"

namespace revarovid::objects {

void CheckSoundCodec() {
  const std::string& system = host::SystemDirectory();
  // A slash is added only when the system directory lacks one, so "/sys" and "/sys/" both give
  // "/sys/L3codeca.acm".
  const std::string codec = system + (!system.empty() && system.back() == '/' ? "" : "/") + "L3codeca.acm";
  if (std::FILE* file = std::fopen(host::ResolvePathIgnoringCase(codec).c_str(), "r")) {
    std::fclose(file);
    return;
  }
  const int32_t answer = host::MessageBox(
      "Your computer doesn`t have a required sound codec",
      "Whould you like to install the Advanced Fraunhofer codec to be able to hear music", host::kQuestionStyle);
  if (answer != host::kAnswerYes) return;
  // Quoted: the resource directory may hold blanks.
  platform::RunCommand("\"" + ResourceDirectory() + "l3codecx.exe\"", "normal");
}

}  // namespace revarovid::objects
