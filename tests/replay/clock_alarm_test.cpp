/*
 * Tests the headless clock alarm, a callback that runs when Delay, WaitKey or AdvanceClock moves
 * the script clock to its time. Calls() is a function-local static list shared by the callbacks
 * and cleared in SetUp, so each test sees only its own calls. The clock starts each test at 1000
 * ms. Callbacks may set the next alarm or queue a key press, which the waiting code then picks up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/headless/script.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/main_window.h"

namespace {

namespace plat = revarovid::platform;

std::vector<uint32_t>& Calls() {
  static std::vector<uint32_t> calls;
  return calls;
}

// Records the time each call received.
void Record(uint32_t now) { Calls().push_back(now); }

// Each call sets the next alarm 100 ms on, three times in all.
void RecordAndRearm(uint32_t now) {
  Calls().push_back(now);
  if (Calls().size() < 3) headless::SetClockAlarm(now + 100, RecordAndRearm);
}

class ClockAlarmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::WindowSetup setup;
    setup.on_exhausted = test_support::FailOnExhaustedScript;
    ASSERT_TRUE(test_support::OpenFreshWindow(setup));
    Calls().clear();
  }
};

// Delay(50) ends at 1050, before the alarm. Delay(1000) runs to 2050 and calls the alarm at 1100,
// then at the rearmed 1200 and 1300, each with its own time rather than the sleep's end.
TEST_F(ClockAlarmTest, ASleepThatJumpsPastAlarmsCallsEachAtItsOwnTime) {
  headless::SetClockAlarm(1100, RecordAndRearm);
  plat::Delay(50);
  EXPECT_TRUE(Calls().empty());
  plat::Delay(1000);
  EXPECT_EQ(Calls(), (std::vector<uint32_t>{1100, 1200, 1300}));
  EXPECT_EQ(headless::Now(), 2050u);
}

// WaitKey runs the 1400 alarm on its way to the press at 1500. An alarm then set for 1500, the
// current time, is called at once inside SetClockAlarm.
TEST_F(ClockAlarmTest, AWaitForInputCallsTheAlarmsOnItsWayAndAPastTimeAtOnce) {
  headless::PressKey(1500, 'A');
  headless::SetClockAlarm(1400, Record);
  EXPECT_EQ(plat::UpperCase(plat::WaitKey()), "A");
  EXPECT_EQ(Calls(), (std::vector<uint32_t>{1400}));
  headless::SetClockAlarm(1500, Record);
  EXPECT_EQ(Calls(), (std::vector<uint32_t>{1400, 1500}));
}

// Records the call and queues a B 5 ms later, so a wait that reaches the alarm finds a key.
void QueueKeyB(uint32_t now) {
  Calls().push_back(now);
  headless::PressKey(now + 5, 'B');
}

// With no key scripted, WaitKey runs the clock to the pending alarm at 3000 and returns the B
// pressed at 3005.
TEST_F(ClockAlarmTest, AWaitWithNoScriptLeftRunsOnToThePendingAlarm) {
  headless::SetClockAlarm(3000, QueueKeyB);
  EXPECT_EQ(plat::UpperCase(plat::WaitKey()), "B");
  EXPECT_EQ(Calls(), (std::vector<uint32_t>{3000}));
  EXPECT_EQ(headless::Now(), 3005u);
}

// AdvanceClock calls a due alarm once. Setting nullptr clears the alarm, and Reset drops one set
// before it, so only the first call is ever recorded.
TEST_F(ClockAlarmTest, AdvanceClockCallsItAndClearingOrResetForgetsIt) {
  headless::SetClockAlarm(1010, Record);
  headless::AdvanceClock(10);
  EXPECT_EQ(Calls(), (std::vector<uint32_t>{1010}));
  headless::AdvanceClock(10);
  EXPECT_EQ(Calls().size(), 1u);

  headless::SetClockAlarm(1100, Record);
  headless::SetClockAlarm(1100, nullptr);
  headless::AdvanceClock(200);
  headless::SetClockAlarm(1300, Record);
  headless::Reset();
  headless::AdvanceClock(1000);
  EXPECT_EQ(Calls().size(), 1u);
}

}  // namespace
