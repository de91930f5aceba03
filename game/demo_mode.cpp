#include "game/demo_mode.h"

#include "game/game_state.h"
#include "host/message_box.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"

namespace kelvo {
namespace {

namespace platform = revarovid::platform;

constexpr uint32_t kResultShownMs = 2000;
constexpr int32_t kPollsPerWake = 4;

struct DemoState {
  bool on = false;
};

DemoState& State() {
  static DemoState state;
  return state;
}

// True when the poll took a key press or a button press.
bool TookKeyOrClick() {
  bool taken = !platform::PollKey().empty();
  for (int32_t button = 1; button <= 3; ++button) {
    // 1 is a button going down; moves and releases do not count.
    if (platform::MouseButtonState(button) == 1) taken = true;
    platform::ForgetMouseButton(button);
  }
  return taken;
}

}  // namespace

// Nobody watches a demo to answer boxes: those that only inform go to standard
// error and the demo goes on.
void SetDemoMode(bool on) {
  State().on = on;
  host::SetUnattended(on);
}

bool DemoRunning() { return State().on; }

void ReadDemoInput() {
  if (TookKeyOrClick() || platform::InputHasEnded()) Game().QuitRequested = true;
}

void PauseAfterDemoRound() {
  const uint32_t start = platform::TickCount();
  for (;;) {
    const uint32_t passed = platform::TickCount() - start;
    if (passed >= kResultShownMs || platform::InputHasEnded()) return;
    platform::WaitForInput(kResultShownMs - passed);
    // What arrived is taken a few messages at a time; the wait returns at once while more is queued.
    for (int32_t i = 0; i < kPollsPerWake; ++i) {
      if (TookKeyOrClick()) {
        Game().QuitRequested = true;
        return;
      }
    }
  }
}

}  // namespace kelvo
