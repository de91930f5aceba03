/*
 * Checks the keyboard and mouse layer against a scripted headless host: key names under the
 * English and Greek input languages with Caps Lock off and on, blocking and polling key reads,
 * held-key checks, mouse button events, cursor position and cursor shapes. Each test starts from a
 * fresh window whose own startup messages SetUp drains, then queues input stamped from the
 * headless clock and reads it back through the platform calls. The helpers build the expected name
 * table and turn Windows-1253 names into UTF-8, so Greek results compare with readable literals.
 */
#include "toolkit/platform/keyboard_mouse.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "host/code_page.h"
#include "host/headless/script.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/input_language.h"
#include "toolkit/platform/main_window.h"

namespace rp = revarovid::platform;

namespace {

// Treats each byte as a Windows-1253 code unit and appends its code point as UTF-8. The cast to
// uint8_t keeps bytes above 0x7F from turning negative before the lookup.
std::string Utf8(const std::string& cp1253) {
  std::string out;
  for (char c : cp1253) host::AppendUtf8(out, host::Cp1253ToCodePoint(static_cast<uint8_t>(c)));
  return out;
}

// The names as the keyboard layer's table gives them, Caps Lock on.
std::map<int32_t, std::string> ExpectedNames() {
  // Holds the fixed names only. The loops below add both digit rows, the letters at 0x41 to 0x5A
  // and F1 to F12 at 0x70 to 0x7B: 0x6F + 1 gives 0x70 for F1 and 0x6F + 12 gives 0x7B for F12.
  std::map<int32_t, std::string> names = {
      {0x01, "LEFT MOUSE"}, {0x02, "RIGHT MOUSE"}, {0x04, "MIDDLE MOUSE"}, {0x08, "BACKSPACE"},
      {0x09, "TAB"},        {0x0D, "ENTER"},       {0x11, "CONTROL"},      {0x12, "ALT"},
      {0x13, "PAUSE"},      {0x1B, "ESCAPE"},      {0x20, " "},            {0x21, "PAGE UP"},
      {0x22, "PAGE DOWN"},  {0x23, "END"},         {0x24, "HOME"},         {0x25, "LEFT ARROW"},
      {0x26, "UP ARROW"},   {0x27, "RIGHT ARROW"}, {0x28, "DOWN ARROW"},   {0x2C, "PRINTSCREEN"},
      {0x2D, "INSERT"},     {0x2E, "DELETE"},      {0x6A, "*"},            {0x6B, "+"},
      {0x6C, "\\"},         {0x6D, "-"},           {0x6E, "."},            {0x6F, "/"},
      {0x90, "NUM LOCK"},   {0x91, "SCROLL LOCK"},
  };
  for (int32_t d = 0; d <= 9; ++d) {
    // Both rows get the same name, so 0x35 and 0x65 each give "5".
    names[0x30 + d] = std::to_string(d);
    names[0x60 + d] = std::to_string(d);
  }
  for (int32_t l = 0; l < 26; ++l) names[0x41 + l] = std::string(1, static_cast<char>('A' + l));
  for (int32_t f = 1; f <= 12; ++f) names[0x6F + f] = "F" + std::to_string(f);
  return names;
}

// Lowers ASCII letters only, by adding 32, so "PAGE UP" becomes "page up" while "*", digits and
// high bytes stay as they are.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return text;
}

// The Greek letters of the keys A to Z, as UTF-8 for readability.
const char* const kGreekCapitals[26] = {"Α", "Β", "Ψ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "Ξ", "Κ", "Λ", "Μ",
                                        "Ν", "Ο", "Π", ":", "Ρ", "Σ", "Τ", "Θ", "Ω", "Σ", "Χ", "Υ", "Ζ"};
// The small table differs from the capitals at index 22, the W key, where it has a final sigma,
// and at index 16, the Q key, which gives ";" rather than ":".
const char* const kGreekSmall[26] = {"α", "β", "ψ", "δ", "ε", "φ", "γ", "η", "ι", "ξ", "κ", "λ", "μ",
                                     "ν", "ο", "π", ";", "ρ", "σ", "τ", "θ", "ω", "ς", "χ", "υ", "ζ"};

class KeyboardMouseTest : public ::testing::Test {
 protected:
  // Script exhaustion fails the test here, so any read that waits for input never queued is
  // reported rather than hanging.
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.on_exhausted = test_support::FailOnExhaustedScript}));
    rp::SetInputLanguage("english");
    // Opening the window leaves messages of its own in the queue.
    while (!rp::PollKey().empty() || host::PeekMessage(spare_, host::kNoWindow, false)) {
    }
  }
  // Stamps queued input ms ahead of the headless clock, 1 by default, so it arrives just after the
  // current time.
  uint32_t Soon(uint32_t ms = 1) { return headless::Now() + ms; }
  // Receives drained messages that nobody looks at.
  host::Message spare_;
};

TEST_F(KeyboardMouseTest, NamesEveryCodeWithCapsLockOffAndOn) {
  const std::map<int32_t, std::string> names = ExpectedNames();
  for (bool caps : {false, true}) {
    headless::SetCapsLock(caps);
    // The range runs from -2 to 0x1FF, so negative codes and codes above one byte must also give
    // an empty name. With Caps Lock off the expected name is lowered.
    for (int32_t code = -2; code <= 0x1FF; ++code) {
      const auto it = names.find(code);
      const std::string name = it == names.end() ? "" : it->second;
      EXPECT_EQ(rp::KeyName(code), caps ? name : Lower(name)) << "code " << code << " caps " << caps;
    }
  }
  EXPECT_EQ(rp::KeyName(0x10), "");  // Shift
  EXPECT_EQ(rp::KeyName(0x14), "");  // Caps Lock
}

TEST_F(KeyboardMouseTest, GreekLanguageTurnsLetterKeysIntoGreekLetters) {
  const std::map<int32_t, std::string> names = ExpectedNames();
  // The three spellings show that the language name is matched without regard to case. The
  // language is set again on each pass, before Caps Lock changes.
  for (const char* word : {"greek", "GREEK", "Greek"}) {
    for (bool caps : {false, true}) {
      rp::SetInputLanguage(word);
      headless::SetCapsLock(caps);
      for (int32_t code = 0; code <= 0xFF; ++code) {
        std::string expected;
        if (code >= 0x41 && code <= 0x5A) {
          // Letter keys map by offset from 0x41, e.g. 0x43 gives index 2. Every other code expects
          // the same name as in English.
          expected = (caps ? kGreekCapitals : kGreekSmall)[code - 0x41];
        } else {
          const auto it = names.find(code);
          expected = it == names.end() ? "" : (caps ? it->second : Lower(it->second));
        }
        const std::string name = rp::KeyName(code);
        if (code >= 0x41 && code <= 0x5A) {
          // KeyName returns the raw single byte, so the comparison below goes through Utf8.
          EXPECT_EQ(name.size(), 1u) << code;  // one Windows-1253 byte
        }
        EXPECT_EQ(Utf8(name), expected) << word << " code " << code << " caps " << caps;
      }
    }
  }
  // Switching back must give Latin letters again.
  rp::SetInputLanguage("english");
  headless::SetCapsLock(true);
  EXPECT_EQ(rp::KeyName(0x43), "C");
}

TEST_F(KeyboardMouseTest, CapitalOfKeyCIsCapitalPsi) {
  rp::SetInputLanguage("greek");
  headless::SetCapsLock(true);
  // These compare the raw byte results directly, without the Utf8 conversion.
  EXPECT_EQ(rp::KeyName(0x43), "\xD8");
  headless::SetCapsLock(false);
  EXPECT_EQ(rp::KeyName(0x43), "\xF8");
}

TEST_F(KeyboardMouseTest, CapsLockHeldDownGivesLowerCase) {
  // Caps Lock is on and its key is also held down. The name is lower case while the key is held
  // and upper case again once the key-up has been pumped.
  headless::SetCapsLock(true);
  headless::KeyDown(Soon(), 0x14);
  EXPECT_EQ(rp::WaitKey(), "");  // Caps Lock itself has no name
  EXPECT_EQ(rp::KeyName(0x41), "a");
  headless::KeyUp(Soon(), 0x14);
  rp::PumpMessages(1);
  EXPECT_EQ(rp::KeyName(0x41), "A");
}

TEST_F(KeyboardMouseTest, WaitKeyReturnsNamesOfPressedKeys) {
  struct Case {
    const char* language;
    uint32_t key;
    bool caps;
    std::string name;
  };
  // Each case presses a key with the given Caps Lock state. The 0x10 key has no name, the keypad
  // and top-row 5 give the same name, and Greek leaves digits alone while Q gives ";".
  const Case cases[] = {
      {"english", 0x0D, false, "enter"}, {"english", 0x0D, true, "ENTER"}, {"english", 0x10, false, ""},
      {"english", 0x65, false, "5"},     {"english", 0x35, true, "5"},     {"english", 0x26, false, "up arrow"},
      {"greek", 0x41, false, "\xE1"},    {"greek", 0x51, false, ";"},      {"greek", 0x31, false, "1"},
      {"greek", 0x41, true, "\xC1"},     {"greek", 0x57, true, "\xD3"},    {"greek", 0x57, false, "\xF2"},
  };
  for (const Case& c : cases) {
    rp::SetInputLanguage(c.language);
    headless::PressKey(Soon(), c.key, c.caps);
    EXPECT_EQ(rp::WaitKey(), c.name) << c.language << " key " << c.key << " caps " << c.caps;
    // WaitKey resets the last key after reading it. KeyMessageArrived below leaves it set.
    EXPECT_EQ(rp::MainWindowView().last_key_code, rp::kNoEvent);
  }
}

TEST_F(KeyboardMouseTest, PollKeyReportsAKeyOnceAndItsCharacterMessageNothing) {
  EXPECT_EQ(rp::PollKey(), "");
  // A letter gives a key-down, the character message translation adds, and a key-up.
  headless::PressKey(headless::Now(), 0x41);
  EXPECT_EQ(rp::PollKey(), "a");
  host::Message next;
  ASSERT_TRUE(host::PeekMessage(next, host::kNoWindow, false));
  EXPECT_EQ(next.message, host::kMsgChar);
  EXPECT_EQ(rp::PollKey(), "");
  ASSERT_TRUE(host::PeekMessage(next, host::kNoWindow, false));
  EXPECT_EQ(next.message, host::kMsgKeyUp);
  EXPECT_EQ(rp::PollKey(), "");
  EXPECT_FALSE(host::PeekMessage(next, host::kNoWindow, false));

  // The key is due 5 ms later. Across 20 polls exactly one returns its name, so neither the polls
  // before it arrives nor its character message and key-up repeat the name.
  headless::PressKey(Soon(5), 0x28);
  int reported = 0;
  for (int i = 0; i < 20; ++i) {
    const std::string name = rp::PollKey();
    if (!name.empty()) {
      EXPECT_EQ(name, "down arrow");
      ++reported;
    }
  }
  EXPECT_EQ(reported, 1);
}

TEST_F(KeyboardMouseTest, KeyMessageArrivedTellsKeysFromOtherMessages) {
  headless::MoveMouse(Soon(), 10, 10);
  // Returns 0 because the mouse move and its set-cursor message are not key messages.
  EXPECT_EQ(rp::KeyMessageArrived(), 0);  // the mouse move, with its set-cursor
  headless::PressKey(Soon(), 0x1B);
  EXPECT_EQ(rp::KeyMessageArrived(), 1);
  EXPECT_EQ(rp::MainWindowView().last_key_code, 0x1B);  // not reset afterwards
}

TEST_F(KeyboardMouseTest, IsKeyDownReportsHeldAndRecentlyPressedKeys) {
  EXPECT_EQ(rp::IsKeyDown(0x41), 0);
  headless::KeyDown(Soon(), 0x41);
  // Moves the clock past the key-down stamped 1 ms ahead, so the first check can see it.
  headless::AdvanceClock(2);
  EXPECT_EQ(rp::IsKeyDown(0x41), 1);
  EXPECT_EQ(rp::IsKeyDown(0x41), 1);  // still held
  headless::KeyUp(headless::Now(), 0x41);
  headless::PressKey(headless::Now(), 0x42);
  // Takes A's key-up and B's key-down, character message and key-up, which makes four messages.
  rp::PumpMessages(4);
  EXPECT_EQ(rp::IsKeyDown(0x41), 0);
  // A key that was pressed and released since the previous check reports 1 once, then 0.
  EXPECT_EQ(rp::IsKeyDown(0x42), 1);  // pressed since the last look
  EXPECT_EQ(rp::IsKeyDown(0x42), 0);
}

TEST_F(KeyboardMouseTest, WaitForKeyNamedIgnoresOtherKeys) {
  headless::PressKey(Soon(1), 0x41);
  // Escape is pressed with Caps Lock on, so its name is upper case; the mixed-case "Escape" still
  // matches. The B pressed after it stays queued for WaitKey.
  headless::PressKey(Soon(2), 0x1B, true);
  headless::PressKey(Soon(3), 0x42);
  rp::WaitForKeyNamed("Escape");
  EXPECT_EQ(rp::WaitKey(), "b");
}

TEST_F(KeyboardMouseTest, WaitForKeyNamedEndsWhenTheWindowIsClosedFromOutside) {
  headless::PressKey(Soon(1), 0x41);
  headless::CloseFromOutside(Soon(2));
  // No key named PAUSE is ever pressed, so the wait ends only because the window is closed from
  // outside.
  rp::WaitForKeyNamed("PAUSE");
  EXPECT_TRUE(rp::InputHasEnded());
  EXPECT_FALSE(headless::WindowOpen());
}

TEST_F(KeyboardMouseTest, MouseButtonEventsAreReportedOnce) {
  headless::Click(Soon(), 100, 120, 1);
  rp::PumpMessages(3);  // move, down, up, each taken with its set-cursor
  // After the move, button-down and button-up, the left button reads 2. The same state follows a
  // button-up in the window tests.
  EXPECT_EQ(rp::MouseButtonEvent(7), 2);  // out-of-range numbers mean the left button
  headless::PressKey(Soon(), 0x41);
  // The call takes one message, and a key message leaves the button at kNoEvent.
  EXPECT_EQ(rp::MouseButtonEvent(1), rp::kNoEvent);  // one message taken, a key
  rp::PumpMessages(2);                                // its character message and key-up

  // The click's set-cursor messages wrote every button's state.
  EXPECT_EQ(rp::MainWindowView().mouse_right, rp::kCursorOverWindow);
  rp::ResetMouseButtons();
  headless::MouseButton(Soon(), 3, true);
  // The set-cursor message sets every button to kCursorOverWindow, and the down then sets the
  // right button to 1. The read reports that 1 and clears the button, as the next line shows.
  EXPECT_EQ(rp::MouseButtonEvent(3), 1);  // the set-cursor came with it, before it
  EXPECT_EQ(rp::MainWindowView().mouse_right, rp::kNoEvent);
  // The left button still holds the state its set-cursor message gave it.
  EXPECT_EQ(rp::MouseButtonEvent(1), rp::kCursorOverWindow);

}

TEST_F(KeyboardMouseTest, CursorPositionFollowsTheMouseAndMoves) {
  headless::MoveMouse(Soon(), 300, 200);
  rp::PumpMessages(1);
  EXPECT_EQ(rp::CursorX(), 300);
  EXPECT_EQ(rp::CursorY(), 200);
  // The new position reads back at once, with no messages pumped.
  rp::MoveCursor(17, 29);
  EXPECT_EQ(rp::CursorX(), 17);
  EXPECT_EQ(rp::CursorY(), 29);
}

TEST_F(KeyboardMouseTest, CursorShapesFromTheArrowAndFromFiles) {
  test_support::ScratchFolder folder;
  ASSERT_TRUE(folder.Make("kelvo_cursor_shape"));
  const std::string good = folder.File("Hand.cur");
  const std::string broken = folder.File("broken.cur");
  {
    std::ifstream in(std::string(KELVO_TEST_DATA) + "/cursor_png.cur", std::ios::binary);
    std::ofstream(good, std::ios::binary) << in.rdbuf();
    std::ofstream(broken, std::ios::binary) << "not a cursor";
  }
  // The file was written as Hand.cur and is loaded as hand.CUR, so the name is matched without
  // regard to case. The 4-pixel width and (2, 1) hotspot come from the copied test file.
  rp::SetCursorShape(folder.File("hand.CUR"));
  EXPECT_EQ(headless::CursorKind(), host::CursorKind::kImage);
  EXPECT_EQ(headless::CursorImage().width, 4);
  EXPECT_EQ(headless::CursorImage().hot_x, 2);
  EXPECT_EQ(headless::CursorImage().hot_y, 1);

  rp::SetCursorShape("arrow");
  EXPECT_EQ(headless::CursorKind(), host::CursorKind::kArrow);
  rp::SetCursorShape(broken);
  // A broken file leaves no cursor at all rather than the previous arrow, and so does a missing
  // file below.
  EXPECT_EQ(headless::CursorKind(), host::CursorKind::kNone);
  rp::SetCursorShape("ARROW");
  EXPECT_EQ(headless::CursorKind(), host::CursorKind::kArrow);
  rp::SetCursorShape(folder.File("missing.cur"));
  EXPECT_EQ(headless::CursorKind(), host::CursorKind::kNone);
}

}  // namespace
