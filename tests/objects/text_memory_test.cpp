/*
 * Tests the command interface of the text memory. TextMemory takes a command word and a text, and
 * TextMemoryCount and TextMemoryEntry read the slots back. ADD appends, CLEAR empties, FREE and
 * VIEW write to the window at the text cursor, and other words are ignored. The drawing tests
 * first draw the expected rows by hand with the same text calls, clear the window, run the
 * command, and then compare every pixel and the final text cursor.
 */
#include "toolkit/objects/text_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/script.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace ro = revarovid::objects;
namespace rp = revarovid::platform;

namespace {

// Captures every pixel row by row, so two captures are equal only if the whole window matches.
std::vector<host::Pixel> WindowPixels() {
  std::vector<host::Pixel> pixels;
  for (int32_t y = 0; y < rp::WindowHeight(); ++y) {
    for (int32_t x = 0; x < rp::WindowWidth(); ++x) pixels.push_back(headless::WindowPixel(x, y));
  }
  return pixels;
}

class TextMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.width = 400, .height = 200, .reset_text = true}));
    ro::ResetTextMemory();
  }
  void TearDown() override { ro::ResetTextMemory(); }
};

// Adding one text more than the slots: the first 499 stay in order, the 501st replaces the 500th,
// and the count stays 500. Indexes 0 and 501 lie outside and read as empty.
TEST_F(TextMemoryTest, AddFillsSlotsInOrderAndAFullMemoryOverwritesItsLastSlot) {
  for (int32_t i = 1; i <= ro::kTextMemorySlots + 1; ++i) ro::TextMemory("ADD", "text" + std::to_string(i));
  EXPECT_EQ(ro::TextMemoryCount(), 500);
  EXPECT_EQ(ro::TextMemoryEntry(1), "text1");
  EXPECT_EQ(ro::TextMemoryEntry(499), "text499");
  EXPECT_EQ(ro::TextMemoryEntry(500), "text501");
  EXPECT_EQ(ro::TextMemoryEntry(0), "");
  EXPECT_EQ(ro::TextMemoryEntry(501), "");
}

// Only ADD, in any letter case, adds, and an empty text still takes a slot. REMOVE, an empty word
// and "ADD " with a blank change nothing. CLEAR ignores its text, and adding then starts again at
// slot 1.
TEST_F(TextMemoryTest, CommandWordsAreReadInAnyCaseAndOthersDoNothing) {
  ro::TextMemory("add", "Doran");
  ro::TextMemory("Add", "");
  ro::TextMemory("REMOVE", "Doran");
  ro::TextMemory("", "Doran");
  ro::TextMemory("ADD ", "Doran");
  ASSERT_EQ(ro::TextMemoryCount(), 2);
  EXPECT_EQ(ro::TextMemoryEntry(1), "Doran");
  EXPECT_EQ(ro::TextMemoryEntry(2), "");

  ro::TextMemory("clear", "ignored");
  EXPECT_EQ(ro::TextMemoryCount(), 0);
  EXPECT_EQ(ro::TextMemoryEntry(1), "");
  ro::TextMemory("ADD", "again");
  EXPECT_EQ(ro::TextMemoryEntry(1), "again");
}

// With 2 of 500 slots used, FREE writes the row with 498 at the cursor and moves the cursor down
// one text height plus one; the count is unchanged.
TEST_F(TextMemoryTest, FreeWritesATextRowOfTheFreeSlots) {
  ro::TextMemory("ADD", "a");
  ro::TextMemory("ADD", "b");
  rp::SetTextCursor(10, 20);
  rp::WriteText(10, 20, "Free text memory is : 498");
  const std::vector<host::Pixel> expected = WindowPixels();
  rp::ClearWindow();

  rp::SetTextCursor(10, 20);
  ro::TextMemory("FREE", "");
  EXPECT_TRUE(WindowPixels() == expected);
  EXPECT_EQ(rp::TextCursorY(), 20 + rp::TextHeight("F") + 1);
  EXPECT_EQ(ro::TextMemoryCount(), 2);
}

// VIEW writes the entries as status rows in slot order, so the cursor ends two rows lower.
TEST_F(TextMemoryTest, ViewWritesOneStatusRowPerText) {
  ro::TextMemory("ADD", "Doran");
  ro::TextMemory("ADD", "Kelvo");
  rp::SetTextCursor(0, 30);
  rp::WriteStatusRow("Doran");
  rp::WriteStatusRow("Kelvo");
  const std::vector<host::Pixel> expected = WindowPixels();
  rp::ClearWindow();

  rp::SetTextCursor(0, 30);
  ro::TextMemory("view", "");
  EXPECT_TRUE(WindowPixels() == expected);
  EXPECT_EQ(rp::TextCursorY(), 30 + 2 * (rp::TextHeight("D") + 1));
}

}  // namespace
