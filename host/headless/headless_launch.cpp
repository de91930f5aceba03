#include "host/headless/headless_state.h"
#include "host/launch.h"

namespace host::backend {

// Recorded, never carried out; the process numbers are made up and count up
// from 1000.
ProcessId CarryOut(const Launch& launch) {
  headless::HeadlessState& s = headless::State();
  s.launches.push_back(launch);
  return static_cast<ProcessId>(999 + s.launches.size());
}

}  // namespace host::backend
