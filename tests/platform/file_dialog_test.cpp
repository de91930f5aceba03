/*
 * Runs the open-file dialog against a scripted headless file chooser and checks what the user
 * would see. Each case sets the chooser's answer, then ExpectDialog runs the dialog and checks
 * that it returns an empty string. It also checks the message boxes shown and that the chooser was
 * opened once, titled "Open File". Finally it checks that the window pixels equal those of a fresh
 * window on which only the expected path row and error row were written.
 */
#include "toolkit/platform/file_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/file_chooser.h"
#include "host/headless/script.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace rp = revarovid::platform;

namespace {

constexpr const char* kNotFinished = "Revarovid |Function not implemented fully yet !";
constexpr const char* kSuccess = "Revarovid |Success!";
constexpr const char* kNoChooser = "Orvan`s Graphic System Error|The file chooser could not be started !";

class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(OpenWindow()); }

  static bool OpenWindow() {
    return test_support::OpenFreshWindow(
        {.name = "Dialog", .width = 640, .height = 200, .on_exhausted = test_support::FailOnExhaustedScript,
         .reset_text = true});
  }

  static std::vector<host::Pixel> WindowPixels() {
    std::vector<host::Pixel> pixels;
    for (int32_t y = 0; y < rp::WindowHeight(); ++y) {
      for (int32_t x = 0; x < rp::WindowWidth(); ++x) pixels.push_back(headless::WindowPixel(x, y));
    }
    return pixels;
  }

  // The window as the two status rows alone leave it, on a fresh window.
  static std::vector<host::Pixel> RowsAlone(const std::string& first, const std::string& second) {
    EXPECT_TRUE(OpenWindow());
    rp::WriteStatusRow(first);
    rp::WriteStatusRow(second);
    return WindowPixels();
  }

  static std::vector<std::string> Boxes() {
    std::vector<std::string> boxes;
    for (const headless::ShownMessageBox& box : headless::MessageBoxes()) {
      boxes.push_back(box.caption + "|" + box.text);
      // Each box's style depends only on its caption: 0 for the "Revarovid " caption, 48 for any
      // other.
      EXPECT_EQ(box.style, box.caption == "Revarovid " ? 0u : 48u);
    }
    return boxes;
  }

  // Runs the dialog and checks its boxes and its two rows.
  static void ExpectDialog(const std::vector<std::string>& boxes, const std::string& path_row,
                           const std::string& error_row) {
    EXPECT_EQ(rp::OpenFileDialog(), "");
    EXPECT_EQ(Boxes(), boxes);
    EXPECT_EQ(headless::FileChooserTitles(), std::vector<std::string>{"Open File"});
    const std::vector<host::Pixel> shown = WindowPixels();
    const int32_t cursor_y = rp::TextCursorY();
    EXPECT_EQ(shown, RowsAlone(path_row, error_row)) << path_row << " / " << error_row;
    // The cursor Y after RowsAlone must equal the one after the dialog, so the dialog moves the
    // text cursor exactly as two status rows do.
    EXPECT_EQ(rp::TextCursorY(), cursor_y);
  }
};

TEST_F(FileDialogTest, ChoosingAFileShowsBothBoxesThenItsPathAndNoError) {
  headless::AnswerFileChooser(host::ChooserOutcome::kChosen, "/home/player/\xce\xb1 pic.aps");
  // The chosen path's two-byte sequence shows as one byte in the row, so the path is converted to
  // a single-byte text before it is written.
  ExpectDialog({kNotFinished, kSuccess}, "/home/player/\xe1 pic.aps", "????????");
}

TEST_F(FileDialogTest, CancellingShowsOnlyTheFirstBoxAndAnEmptyRow) {
  headless::AnswerFileChooser(host::ChooserOutcome::kCancelled);
  ExpectDialog({kNotFinished}, "", "????????");
}

TEST_F(FileDialogTest, APathTooLongForTheBufferIsItsErrorNotACutPath) {
  const std::string long_path = "/" + std::string(299, 'p');
  headless::AnswerFileChooser(host::ChooserOutcome::kChosen, long_path);
  // A 300-byte path does not fit, so the path row stays empty and the error row carries the buffer
  // error instead of a shortened path.
  ExpectDialog({kNotFinished}, "", "BUFFFFFFFER");
  // The rows differ from those of a cut path.
  EXPECT_NE(RowsAlone("", "BUFFFFFFFER"), RowsAlone(long_path.substr(0, 255), "????????"));

  // 255 bytes still fit with their end mark.
  ASSERT_TRUE(OpenWindow());
  headless::AnswerFileChooser(host::ChooserOutcome::kChosen, long_path.substr(0, 255));
  ExpectDialog({kNotFinished, kSuccess}, long_path.substr(0, 255), "????????");
}

TEST_F(FileDialogTest, AChooserThatCannotStartIsReportedAndCountsAsNotStarted) {
  headless::AnswerFileChooser(host::ChooserOutcome::kFailed);
  // A chooser that fails to start adds an error box after the first one and leaves "INIT" on the
  // error row.
  ExpectDialog({kNotFinished, kNoChooser}, "", "INIT");
}

}  // namespace
