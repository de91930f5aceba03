#pragma once
// Checks after every present that the screen shows exactly what was drawn on
// the window: a pixel drawn but never sent to the screen is a fault.
#include <cstdint>
#include <string>

namespace test_support {

struct ScreenCheck {
  int32_t presents = 0;
  int32_t presents_with_changes = 0;
  // The first fault seen: where, after which present and at what clock time;
  // empty while the screen always agreed with the window.
  std::string first_fault;
};

// Checks every present from now on, forgetting what was seen before.
void StartScreenCheck();
void StopScreenCheck();
const ScreenCheck& ScreenCheckResult();

}  // namespace test_support
