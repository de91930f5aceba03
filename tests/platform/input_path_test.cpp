// The road from what the user does to what the toolkit reports: system keys,
// the number pad, letters by layout, and clicks taken one message at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/script.h"
#include "host/messages.h"
#include "host/sound.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/input_language.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"

namespace rp = revarovid::platform;

namespace {


class InputPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.on_exhausted = test_support::FailOnExhaustedScript}));
    rp::SetInputLanguage("english");
    host::Message spare;
    while (!rp::PollKey().empty() || host::PeekMessage(spare, host::kNoWindow, false)) {
    }
  }
  uint32_t Soon(uint32_t ms = 1) { return headless::Now() + ms; }
  // Every key name the polls report until the queue is empty.
  std::string PolledNames() {
    std::string names;
    host::Message next;
    for (int i = 0; i < 50 && (headless::PendingInput() > 0 || host::PeekMessage(next, host::kNoWindow, false)); ++i) {
      const std::string name = rp::PollKey();
      if (!name.empty()) names += (names.empty() ? "" : ",") + name;
    }
    return names;
  }
};

TEST_F(InputPathTest, KeysWithAltHeldAreSystemKeysUnlessCtrlIsHeldToo) {
  struct Case {
    const char* what;
    uint32_t key;
    headless::Modifiers modifiers;
    std::string names;
  };
  const Case cases[] = {
      {"W", 'W', {}, "w"},
      {"Alt+W", 'W', {.alt = true}, ""},
      {"Ctrl+Alt+W (a layout's third letters)", 'W', {.control = true, .alt = true}, "w"},
      {"Shift+W", 'W', {.shift = true}, "w"},
      {"Ctrl+W", 'W', {.control = true}, "w"},
      {"Alt+Up", host::kVkUp, {.alt = true}, ""},
      {"Alt alone", host::kVkMenu, {}, ""},
      {"F10 alone", host::kVkF10, {}, ""},
      {"F9", 0x78, {}, "f9"},
  };
  for (const Case& c : cases) {
    headless::PressKeyWith(Soon(), c.key, c.modifiers);
    EXPECT_EQ(PolledNames(), c.names) << c.what;
  }
}

// Alt+M is the host's mute key: it toggles the sound and leaves no message
// at all, where any other Alt key leaves its system-key messages.
TEST_F(InputPathTest, AltMTogglesTheSoundAndNeverReachesTheProgram) {
  struct Case {
    const char* what;
    uint32_t key;
    headless::Modifiers modifiers;
    bool toggles;
    uint32_t first_message;  // kMsgNull for none
  };
  const Case cases[] = {
      {"Alt+M", 'M', {.alt = true}, true, host::kMsgNull},
      {"Alt+M again", 'M', {.alt = true}, true, host::kMsgNull},
      {"Alt+N", 'N', {.alt = true}, false, host::kMsgSysKeyDown},
      {"M", 'M', {}, false, host::kMsgKeyDown},
      {"Ctrl+Alt+M (a layout's third letters)", 'M', {.control = true, .alt = true}, false, host::kMsgKeyDown},
  };
  for (const Case& c : cases) {
    const bool muted = host::SoundMuted();
    headless::PressKeyWith(Soon(), c.key, c.modifiers);
    headless::AdvanceClock(2);
    host::Message m;
    const bool any = host::PeekMessage(m, host::kNoWindow, false);
    EXPECT_EQ(any ? m.message : host::kMsgNull, c.first_message) << c.what;
    EXPECT_EQ(host::SoundMuted(), muted != c.toggles) << c.what;
    PolledNames();
  }
}

// Alt held by the script, M pressed, Alt let go before M: the M's repeats
// and its release belong to the mute key too, and one press toggles once.
TEST_F(InputPathTest, TheMuteKeysRepeatsAndLateReleaseStayWithTheHost) {
  headless::KeyDown(Soon(1), host::kVkMenu);
  headless::KeyDown(Soon(2), 'M');
  headless::RepeatKey(Soon(3), 'M');
  headless::RepeatKey(Soon(4), 'M');
  headless::KeyUp(Soon(5), host::kVkMenu);
  headless::KeyUp(Soon(6), 'M');
  headless::AdvanceClock(10);
  std::vector<uint32_t> messages;
  host::Message m;
  while (host::PeekMessage(m, host::kNoWindow, true)) messages.push_back(m.message);
  EXPECT_EQ(messages, (std::vector<uint32_t>{host::kMsgSysKeyDown, host::kMsgSysKeyUp}));  // Alt's own
  EXPECT_TRUE(host::SoundMuted());
  host::SetSoundMuted(false);
}

TEST_F(InputPathTest, AKeyPressedWhileTheScriptHoldsAltIsASystemKey) {
  headless::KeyDown(Soon(1), host::kVkMenu);
  headless::PressKey(Soon(2), 'W');
  headless::KeyUp(Soon(3), host::kVkMenu);
  headless::PressKey(Soon(4), 'W');
  host::Message m;
  rp::PumpMessages(1);
  EXPECT_EQ(rp::MainWindowView().message.message, host::kMsgSysKeyDown);  // Alt itself
  rp::PumpMessages(1);
  EXPECT_EQ(rp::MainWindowView().message.message, host::kMsgSysKeyDown);
  EXPECT_EQ(rp::MainWindowView().message.wparam, uint64_t{'W'});
  EXPECT_NE(rp::MainWindowView().message.lparam & (int64_t{1} << 29), 0);  // Alt held
  EXPECT_EQ(PolledNames(), "w");  // after Alt is let go, W types again
  (void)m;
}

TEST_F(InputPathTest, KeyRepeatAndReleaseAreMarkedInTheMessage) {
  headless::KeyDown(Soon(1), 'A');
  headless::RepeatKey(Soon(2), 'A');
  headless::KeyUp(Soon(3), 'A');
  const int64_t kWasDown = int64_t{1} << 30, kReleased = int64_t{1} << 31;
  const host::Message& m = rp::MainWindowView().message;
  rp::PumpMessages(1);
  ASSERT_EQ(m.message, host::kMsgKeyDown);
  EXPECT_EQ(m.lparam & (kWasDown | kReleased), 0);
  rp::PumpMessages(2);  // its character, then the repeat
  ASSERT_EQ(m.message, host::kMsgKeyDown);
  EXPECT_EQ(m.lparam & (kWasDown | kReleased), kWasDown);
  rp::PumpMessages(2);
  ASSERT_EQ(m.message, host::kMsgKeyUp);
  EXPECT_EQ(m.lparam & (kWasDown | kReleased), kWasDown | kReleased);
}

TEST_F(InputPathTest, NumberPadGivesNavigationKeysWithNumLockOff) {
  struct Case {
    uint32_t pad;
    const char* on;
    const char* off;
  };
  const Case cases[] = {
      {0x68, "8", "up arrow"},   {0x62, "2", "down arrow"}, {0x64, "4", "left arrow"}, {0x66, "6", "right arrow"},
      {0x67, "7", "home"},       {0x61, "1", "end"},        {0x69, "9", "page up"},    {0x63, "3", "page down"},
      {0x60, "0", "insert"},     {0x6E, ".", "delete"},     {0x65, "5", ""},
  };
  for (const Case& c : cases) {
    headless::SetNumLock(true);
    headless::PressKey(Soon(), c.pad);
    EXPECT_EQ(PolledNames(), c.on) << "pad key " << c.pad << " with Num Lock on";
    headless::SetNumLock(false);
    headless::PressKey(Soon(), c.pad);
    EXPECT_EQ(PolledNames(), c.off) << "pad key " << c.pad << " with Num Lock off";
  }
  // The keys of the pad that are no digits are the same either way.
  headless::PressKey(Soon(), 0x6B);
  EXPECT_EQ(PolledNames(), "+");
}

TEST_F(InputPathTest, LettersFollowTheLabelsOfLatinLayoutsAndThePlaceOtherwise) {
  struct Case {
    const char* layout;
    uint32_t place;  // the key's place, named as on a US keyboard
    const char* name;
  };
  const Case cases[] = {
      {"00000409", 'Y', "y"}, {"00000409", 'Z', "z"}, {"00000409", 'A', "a"},
      {"00000407", 'Y', "z"}, {"00000407", 'Z', "y"}, {"00000407", 'A', "a"},
      {"0000040C", 'A', "q"}, {"0000040C", 'Q', "a"}, {"0000040C", 'W', "z"}, {"0000040C", 'Z', "w"},
      {"0000040C", 0xBA, "m"}, {"0000040C", 'M', ""}, {"0000040C", 'B', "b"},
      {"00000408", 'A', "a"}, {"00000408", 'Q', "q"}, {"00000408", 'W', "w"}, {"00000408", 'Y', "y"},
  };
  for (const Case& c : cases) {
    headless::SetKeyboardLayout(c.layout);
    headless::PressKey(Soon(), c.place);
    EXPECT_EQ(PolledNames(), c.name) << c.layout << " place " << c.place;
  }
  // Under the Greek layout the toolkit's own Greek letters follow the places.
  headless::SetKeyboardLayout("00000408");
  rp::SetInputLanguage("greek");
  headless::PressKey(Soon(), 'A');
  EXPECT_EQ(PolledNames(), "\xE1");
}

// Asks left, middle and right in turn, pass after pass, as the widget loop
// does, and returns the buttons whose press was reported, in order.
std::string PressesSeenByPasses(int passes) {
  std::string seen;
  for (int pass = 0; pass < passes; ++pass) {
    for (int32_t button = 1; button <= 3; ++button) {
      if (rp::MouseButtonEvent(button) == 1) {
        seen += static_cast<char>('0' + button);
        break;
      }
    }
  }
  return seen;
}

TEST_F(InputPathTest, AClickPolledButtonByButtonIsReportedExactlyOnce) {
  struct Case {
    const char* before;  // what is queued ahead of the click
    int32_t button;
  };
  const Case cases[] = {
      {"", 1},       {"", 2},          {"", 3},        {"key", 1},  {"key", 3},      {"keys", 1},
      {"keys", 2},   {"moves", 1},     {"moves", 3},   {"click", 1}, {"key+move", 2}, {"keys+moves", 1},
  };
  for (const Case& c : cases) {
    rp::ResetMouseButtons();
    const std::string before = c.before;
    const uint32_t at = Soon();
    if (before.find("key") != std::string::npos) headless::PressKey(at, 'A');
    if (before.find("keys") != std::string::npos) headless::PressKey(at, 'B');
    if (before.find("move") != std::string::npos) headless::MoveMouse(at, 5, 5);
    if (before.find("moves") != std::string::npos) headless::MoveMouse(at, 6, 6);
    if (before == "click") headless::Click(at, 7, 7, 3);
    headless::Click(at, 50, 60, c.button);
    // Keys without a name keep every later wait fed, so the passes can run on.
    for (int i = 0; i < 40; ++i) headless::PressKey(at + 1 + i, host::kVkShift);
    std::string expected(1, static_cast<char>('0' + c.button));
    if (before == "click") expected = "3" + expected;
    EXPECT_EQ(PressesSeenByPasses(12), expected) << c.before << " then button " << c.button;
    while (headless::PendingInput() > 0) rp::PumpMessages(1);
    host::Message spare;
    while (host::PeekMessage(spare, host::kNoWindow, true)) {
    }
  }
}

TEST_F(InputPathTest, ConsecutiveMovesCollapseIntoTheLatest) {
  headless::MoveMouse(Soon(), 10, 10);
  headless::MoveMouse(Soon(), 20, 30);
  headless::MoveMouse(Soon(), 40, 50);
  headless::PressKey(Soon(2), host::kVkShift);
  headless::MoveMouse(Soon(3), 60, 70);
  rp::PumpMessages(1);
  const host::Message& m = rp::MainWindowView().message;
  EXPECT_EQ(m.message, host::kMsgMouseMove);
  EXPECT_EQ(m.lparam, 40 | (50 << 16));
  rp::PumpMessages(3);  // Shift down and up, then the move after them stays its own
  EXPECT_EQ(m.message, host::kMsgMouseMove);
  EXPECT_EQ(m.lparam, 60 | (70 << 16));
}

TEST_F(InputPathTest, MouseMessagesCarryTheButtonsAndModifiersHeld) {
  headless::MoveMouse(Soon(), 10, 10);
  headless::MouseButton(Soon(), 1, true, {.shift = true});
  headless::MouseButton(Soon(), 3, true, {.control = true});
  headless::MouseButton(Soon(), 1, false);
  const host::Message& m = rp::MainWindowView().message;
  rp::PumpMessages(2);
  EXPECT_EQ(m.message, host::kMsgLeftButtonDown);
  EXPECT_EQ(m.wparam, 0x01u | 0x04u);  // left held, Shift
  rp::PumpMessages(1);
  EXPECT_EQ(m.message, host::kMsgRightButtonDown);
  EXPECT_EQ(m.wparam, 0x01u | 0x02u | 0x08u);  // left and right held, Ctrl
  rp::PumpMessages(1);
  EXPECT_EQ(m.message, host::kMsgLeftButtonUp);
  EXPECT_EQ(m.wparam, 0x02u);
}

}  // namespace
