#pragma once
// Running the whole program on the headless backend, from the game's own
// files in a scratch folder, with everything reset as at a fresh start.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/game_state.h"
#include "game/kelvo_program.h"
#include "game/round_loop.h"
#include "host/headless/script.h"
#include "host/messages.h"
#include "tests/support/menu_buttons.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "toolkit/objects/object_table.h"
#include "toolkit/objects/resource_directory.h"
#include "toolkit/objects/text_memory.h"
#include "toolkit/objects/widget_drawing.h"
#include "toolkit/objects/widget_events.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/input_language.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "tools/asset_generator/game_files.h"

namespace program_run {

using host::kVkBack;
using host::kVkEscape;
using host::kVkReturn;
using host::kVkDown;
using host::kVkF1;
using host::kVkLeft;
using host::kVkRight;
using host::kVkUp;
// The menu shows once the splash (4000 ms) and the loading pause (1000 ms) are over.
constexpr uint32_t kStartUpMs = 5000;

struct Point {
  int32_t x = 0, y = 0;
};

// Everything of the toolkit and the game back to a fresh start, the backend
// reset to a screen of that size with the clock at 1000 ms.
inline void ResetAll(int32_t width = 1024, int32_t height = 768) {
  namespace ro = revarovid::objects;
  namespace pic = revarovid::pictures;
  namespace rp = revarovid::platform;
  headless::Reset(width, height, 1000);
  headless::SetExhaustedHandler(test_support::FailOnExhaustedScript);
  rp::ResetMainWindow();
  rp::ResetDrawing();
  rp::ResetTextOutput();
  rp::ResetInputLanguage();
  rp::ResetMouseButtons();
  pic::ResetPictures();
  pic::ClearTransparentColour();
  ro::ResetObjectTable();
  ro::ResetWidgetDrawing();
  ro::ResetWidgetEvents();
  ro::ResetTextMemory();
  ro::ResetResourceDirectory();
  // Only the game folder's own "Resources": nothing installed on the machine.
  ro::SetDataFolders(nullptr, 0);
  kelvo::ResetRoundLoop();
}

// The game folder, written once per test program; each test runs in a folder of
// its own whose entries link to them, so that its options file is its own.
class ProgramTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    files_ = std::make_unique<test_support::ScratchFolder>();
    ASSERT_TRUE(files_->Make("kelvo_game_files"));
    std::string error;
    ASSERT_TRUE(kelvo::assets::WriteGameFiles(files_->Path().string(), error)) << error;
  }
  static void TearDownTestSuite() { files_.reset(); }

  void SetUp() override {
    ResetAll();
    ASSERT_TRUE(folder_.Make("kelvo_run"));
    // The pictures the program loads from its starting folder, and the resources.
    for (const auto& entry : std::filesystem::directory_iterator(files_->Path())) {
      std::filesystem::create_symlink(entry.path(), folder_.Path() / entry.path().filename());
    }
    ASSERT_TRUE(folder_.Enter());
  }
  void TearDown() override {
    revarovid::objects::ResetResourceDirectory();
    revarovid::platform::ResetInputLanguage();
  }

  // Where the menu's buttons stand on a window of that size, by their
  // pictures in the current folder.
  static void MenuButtonCentres(int32_t w, int32_t h, Point& start, Point& options, Point& exit) {
    const test_support::MenuButtonCentres c = test_support::MenuButtonsOn(w, h);
    start = {c.start.x, c.start.y};
    options = {c.options.x, c.options.y};
    exit = {c.exit.x, c.exit.y};
  }

  // The clock time at which the menu has surely been drawn.
  static uint32_t MenuTime() { return 1000 + kStartUpMs + 500; }

  test_support::ScratchFolder folder_;
  static inline std::unique_ptr<test_support::ScratchFolder> files_;
};

}  // namespace program_run
