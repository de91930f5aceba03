/*
 * Starts a launch's program; a name without a slash is looked up first, and one not found gives
 * kNoProcess.
 */
#include "host/launch.h"

namespace host::backend {

ProcessId CarryOut(const Launch& launch) {
  const std::string path =
      launch.program.find('/') == std::string::npos ? FindProgram(launch.program) : launch.program;
  if (path.empty()) return kNoProcess;
  return SpawnProcess(path, launch.arguments, launch.working_directory, launch.wait);
}

}  // namespace host::backend
