// The headless screen: it holds only what presents sent, area by area, so a
// test can tell a picture drawn from a picture shown.
#include <gtest/gtest.h>

#include "host/headless/script.h"
#include "host/messages.h"
#include "host/surface.h"
#include "tests/support/screen_check.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/main_window.h"

namespace rp = revarovid::platform;

namespace {

constexpr host::Pixel kInk = 0x00336699;

class ScreenCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.name = "Screen", .width = 40, .height = 30}));
    host::FlushWindow(rp::MainWindowHandle());
  }
  static host::SurfaceHandle Surface() { return rp::MainWindowSurface(); }
  static void Flush() { host::FlushWindow(rp::MainWindowHandle()); }
};

TEST_F(ScreenCopyTest, MarkedDrawingReachesTheScreenAtThePresent) {
  host::FillRectangle(Surface(), 2, 3, 6, 5, kInk);
  EXPECT_EQ(headless::ScreenPixel(2, 3), 0u) << "not presented yet";
  int32_t x = -1, y = -1;
  ASSERT_TRUE(headless::FirstUnshownPixel(x, y));
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 3);
  Flush();
  EXPECT_EQ(headless::ScreenPixel(2, 3), kInk);
  EXPECT_EQ(headless::ScreenPixel(5, 4), kInk);
  EXPECT_FALSE(headless::FirstUnshownPixel(x, y));
  EXPECT_EQ(headless::ScreenPixel(40, 0), host::kInvalidPixel);
}

// Pixels written without a mark are never sent, even when they lie between
// two marked areas: only the areas go to the screen, not their bounds.
TEST_F(ScreenCopyTest, OnlyTheChangedAreasAreSent) {
  host::SetPixel(Surface(), 1, 1, kInk);
  host::SetPixel(Surface(), 30, 20, kInk);
  host::SurfacePixels(Surface())[10 * 40 + 15] = kInk;  // no mark
  test_support::StartScreenCheck();
  Flush();
  test_support::StopScreenCheck();
  EXPECT_EQ(headless::ScreenPixel(1, 1), kInk);
  EXPECT_EQ(headless::ScreenPixel(30, 20), kInk);
  EXPECT_EQ(headless::ScreenPixel(15, 10), 0u);
  EXPECT_EQ(test_support::ScreenCheckResult().presents_with_changes, 1);
  EXPECT_NE(test_support::ScreenCheckResult().first_fault.find("pixel 15,10 drawn as 336699"), std::string::npos)
      << test_support::ScreenCheckResult().first_fault;
}

TEST_F(ScreenCopyTest, AWindowOpenedAgainStartsBlack) {
  host::FillRectangle(Surface(), 0, 0, 40, 30, kInk);
  Flush();
  ASSERT_TRUE(test_support::OpenFreshWindow({.name = "Screen", .width = 40, .height = 30}));
  EXPECT_EQ(headless::ScreenPixel(0, 0), 0u);
}

}  // namespace
