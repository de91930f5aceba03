#pragma once
// What leaves the program for the system: started programs, the folder
// opener and power operations. The host decides what is started; the display
// backend carries it out (SDL) or only records it (headless), so a test can
// never start a program or stop the machine it runs on. One of the backends'
// four seams (host/README.md).
#include <cstdint>
#include <string>
#include <vector>

#include "host/message_codes.h"
#include "host/process_spawn.h"

namespace host {

enum class LaunchKind : uint8_t { kProcess, kFolder, kPower };

struct Launch {
  LaunchKind kind = LaunchKind::kProcess;
  // The file to run; a bare name is looked up on PATH when it is carried out.
  std::string program;
  // As the program receives them, the name it is called by first.
  std::vector<std::string> arguments;
  std::string working_directory;  // empty: the caller's
  int32_t show = kShowNormal;     // the original system's show code, kept for the record
  bool wait = false;
};

namespace backend {

// Carries the launch out; the started process, or kNoProcess when it could
// not start.
ProcessId CarryOut(const Launch& launch);

}  // namespace backend
}  // namespace host
