#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/kelvo_program.h"
#include "host/headless/script.h"
#include "host/message_box.h"
#include "host/surface.h"
#include "tests/game/program_run.h"
#include "toolkit/objects/object_table.h"
#include "toolkit/objects/resource_directory.h"
#include "toolkit/pictures/load_picture.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace rp = revarovid::platform;
namespace ro = revarovid::objects;
namespace pic = revarovid::pictures;

namespace {

using program_run::Point;

// The window as the last present at a given clock time showed it.
struct Frame {
  uint32_t at = 0;
  int32_t width = 0, height = 0;
  std::vector<host::Pixel> pixels;
  host::Pixel At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
Frame splash_frame, loading_frame;

Frame FrameAt(uint32_t at) {
  Frame frame;
  frame.at = at;
  return frame;
}

void Capture(Frame& frame) {
  frame.width = headless::WindowWidth();
  frame.height = headless::WindowHeight();
  frame.pixels.clear();
  for (int32_t y = 0; y < frame.height; ++y) {
    for (int32_t x = 0; x < frame.width; ++x) frame.pixels.push_back(headless::WindowPixel(x, y));
  }
}

// The splash's pass and its 4000 ms wait begin at the start time, the 1000 ms
// pause after loading once the splash's wait is over.
void WatchStartUp(int32_t, int32_t, int32_t, int32_t) {
  if (headless::Now() == splash_frame.at) Capture(splash_frame);
  if (headless::Now() == loading_frame.at) Capture(loading_frame);
}

// Rows y1..y2 - 1 where the frame differs from the window.
void DifferingRows(const Frame& frame, int32_t& first, int32_t& last) {
  first = -1;
  last = -1;
  for (int32_t y = 0; y < frame.height; ++y) {
    for (int32_t x = 0; x < frame.width; ++x) {
      if (frame.At(x, y) != headless::WindowPixel(x, y)) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
}

class StartUpTest : public program_run::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    splash_frame = FrameAt(1000);
    loading_frame = FrameAt(5000);
  }
  void TearDown() override {
    headless::SetPresentObserver(nullptr);
    ProgramTest::TearDown();
  }
};

TEST_F(StartUpTest, ExitInTheMenuEndsWithStatusZeroWithoutReadingTheOptionsFile) {
  Point start, options, exit;
  MenuButtonCentres(1024, 768, start, options, exit);
  headless::Click(MenuTime(), exit.x, exit.y);

  EXPECT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_TRUE(kelvo::Game().QuitRequested);
  EXPECT_EQ(kelvo::Game().RoundNumber, 0);
  EXPECT_FALSE(std::filesystem::exists("options.ini"));
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_FALSE(headless::WindowOpen());
  // The button pictures are gone from the store; the status pictures stay.
  EXPECT_EQ(pic::PictureInfo("start1", "NUMBER"), 0);
  EXPECT_NE(pic::PictureInfo("winner", "NUMBER"), 0);
  EXPECT_NE(pic::PictureInfo("smbdlost", "NUMBER"), 0);
}

// A close during the splash's wait or the pause after loading ends the
// program within a second, not when the wait is over.
void ExpectACloseAtEndsTheProgramAtOnce(uint32_t close_at) {
  headless::CloseFromOutside(close_at);
  EXPECT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_LT(headless::Now() - close_at, 1000u);
  EXPECT_FALSE(headless::WindowOpen());
  EXPECT_EQ(kelvo::Game().RoundNumber, 0);
  EXPECT_FALSE(std::filesystem::exists("options.ini"));
}

TEST_F(StartUpTest, ACloseDuringTheSplashEndsTheProgramAtOnce) { ExpectACloseAtEndsTheProgramAtOnce(1500); }

TEST_F(StartUpTest, ACloseDuringThePauseAfterLoadingEndsTheProgramAtOnce) {
  ExpectACloseAtEndsTheProgramAtOnce(MenuTime() - 900);
}

TEST_F(StartUpTest, NoInputAtAllReachesTheMenuWhereverThePointerRests) {
  // The pointer parked mid-screen, over no button, and nothing ever comes:
  // the only way out is the close, long after the menu is up.
  Point start, options, exit;
  MenuButtonCentres(1024, 768, start, options, exit);
  headless::CloseFromOutside(MenuTime() + 60000);
  uint32_t menu_drawn_at = 0;
  static uint32_t* drawn = nullptr;
  drawn = &menu_drawn_at;
  static Point probe;
  probe = start;
  headless::SetPresentObserver([](int32_t, int32_t, int32_t, int32_t) {
    if (*drawn == 0 && ro::FindObject("startbutton") > 0 && headless::WindowPixel(probe.x, probe.y) != 0) {
      *drawn = headless::Now();
    }
  });

  EXPECT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_NE(menu_drawn_at, 0u);
  EXPECT_LT(menu_drawn_at, MenuTime());
  EXPECT_TRUE(kelvo::Game().QuitRequested);
  EXPECT_FALSE(std::filesystem::exists("options.ini"));
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(StartUpTest, StatusRowsStandWhereTheStartUpPutsThem) {
  for (const auto& size : {std::pair{1024, 768}, std::pair{800, 600}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(size.first);
    const int32_t w = size.first, h = size.second;
    program_run::ResetAll(w, h);
    splash_frame = FrameAt(1000);
    loading_frame = FrameAt(5000);
    headless::SetKeyboardLayout("00000409");
    headless::SetPresentObserver(WatchStartUp);
    headless::CloseFromOutside(MenuTime());
    EXPECT_EQ(kelvo::RunKelvo(), 0);
    headless::SetPresentObserver(nullptr);
    ASSERT_FALSE(splash_frame.pixels.empty());
    ASSERT_FALSE(loading_frame.pixels.empty());

    const std::string resources = revarovid::objects::ResourceDirectory();
    EXPECT_FALSE(resources.empty());

    // The splash alone, drawn again on a window of the same size: the version
    // row is all that differs, 45 pixels above the picture's bottom edge.
    program_run::ResetAll(w, h);
    ASSERT_TRUE(rp::OpenMainWindow("KelvoGame", 0, 0, 0));
    pic::LoadPicture("snake3.jpg");
    const int32_t splash_h = pic::PictureInfo("snake3", "SIZEY");
    pic::DrawPictureCentredBuffered("snake3");
    rp::SelectFont("arial", "greek", 32, 0, 0, 0);
    const int32_t row_y = h - (h - splash_h) / 2 - 45;
    int32_t first = 0, last = 0;
    DifferingRows(splash_frame, first, last);
    EXPECT_GE(first, row_y);
    EXPECT_LT(last, row_y + rp::TextHeight("Kelvo v0.81"));
    EXPECT_LT(first, row_y + rp::TextHeight("Kelvo v0.81") / 2);

    // The loading rows from the top of a cleared window, one below the
    // other; the fourth names the resource folder found.
    rp::ClearWindow();
    rp::SetTextCursor(0, 0);
    for (const std::string& row :
         {std::string("Starting Kelvo v0.81"), std::string("-------------------------"), std::string("Loading Skin"),
          "Setting Enviroment to " + resources, std::string("Current keyboard layout is: english"),
          std::string("Changing font for Greek Support ")}) {
      rp::WriteStatusRow(row);
    }
    ASSERT_EQ(loading_frame.width, headless::WindowWidth());
    for (int32_t y = 0; y < loading_frame.height; ++y) {
      bool same = true;
      for (int32_t x = 0; x < loading_frame.width && same; ++x) same = loading_frame.At(x, y) == headless::WindowPixel(x, y);
      ASSERT_TRUE(same) << "row " << y;
    }
    rp::CloseMainWindow();
  }
}

TEST_F(StartUpTest, NoWindowGivesANonZeroStatus) {
  headless::RemoveDisplay();
  EXPECT_NE(kelvo::RunKelvo(), 0);
}

TEST_F(StartUpTest, StartPlaysRoundsUntilEscapeAndYes) {
  Point start, options, exit;
  MenuButtonCentres(1024, 768, start, options, exit);
  headless::Click(MenuTime(), start.x, start.y);
  headless::PressKey(MenuTime() + 300, program_run::kVkEscape);
  headless::AnswerMessageBox(host::kAnswerOk);
  headless::AnswerMessageBox(host::kAnswerYes);

  EXPECT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_EQ(kelvo::Game().RoundNumber, 1);
  ASSERT_EQ(headless::MessageBoxes().size(), 2u);
  // The first round finds no options file and writes one.
  EXPECT_EQ(headless::MessageBoxes()[0].text,
            "Could not open options.ini! Continuing with default options and creating a new one.. ");
  EXPECT_EQ(headless::MessageBoxes()[1].text, "Quit kelvo?");
  EXPECT_TRUE(std::filesystem::exists("options.ini"));
}

}  // namespace
