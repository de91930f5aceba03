/*
 * Checks that cursor names map to cursor file paths, first relative to the current directory and
 * then under the resources folder once the resource search has run. It also checks that such a
 * path loads as an image cursor in the headless host. The fixture gives each test a fresh window,
 * an unsearched resource state and a scratch folder holding an empty Resources folder. That folder
 * is set as the only data folder, so the search settles on it.
 */
#include "toolkit/objects/cursor_table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "host/headless/script.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "toolkit/objects/resource_directory.h"
#include "toolkit/platform/keyboard_mouse.h"

namespace ro = revarovid::objects;
namespace rp = revarovid::platform;

namespace {

class CursorTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow());
    ro::ResetResourceDirectory();
    ASSERT_TRUE(folder_.Make("cursor_table_test"));
    ASSERT_TRUE(folder_.Enter());
    resources_ = folder_.Path().string() + "/Resources";
    // The folder must exist, since the search accepts only data folders that exist as folders.
    ASSERT_EQ(mkdir(resources_.c_str(), 0755), 0);
    ro::SetDataFolders(&resources_, 1);
  }
  // Resetting here means a later test starts before any search, with relative cursor paths.
  void TearDown() override { ro::ResetResourceDirectory(); }

  test_support::ScratchFolder folder_;
  std::string resources_;
};

TEST_F(CursorTableTest, NamesGiveTheirFilesInThePointersFolder) {
  struct Case {
    const char* name;
    const char* file;  // empty: not in the table
  };
  // Names match ignoring letter case, and "normal" shares Arrow's file. A trailing space, an empty
  // name, an unknown name or a file path gives an empty path.
  const Case cases[] = {
      {"ARROW", "Pointers/Arrow.cur"},     {"normal", "Pointers/Arrow.cur"},  {"Wait", "Pointers/Wait.cur"},
      {"FORWARD", "Pointers/Forward.cur"}, {"right", "Pointers/Right.cur"},   {"LEFT", "Pointers/Left.cur"},
      {"down", "Pointers/Down.cur"},       {"UP", "Pointers/Up.cur"},         {"select", "Pointers/Select.cur"},
      {"SeLeCt", "Pointers/Select.cur"},   {"TYPE", "Pointers/Type.cur"},     {"magnify", "Pointers/Magnify.cur"},
      {"USE", "Pointers/Use.cur"},         {"pick", "Pointers/Pick.cur"},     {"RING", "Pointers/Ring.cur"},
      {"HAND", ""},                        {"", ""},                          {"ARROW ", ""},
      {"Pointers/Arrow.cur", ""},
  };
  // Before the first search the paths lie in the current directory.
  for (const Case& c : cases) EXPECT_EQ(ro::CursorFile(c.name), c.file) << c.name;

  ro::FindResourceDirectory();
  for (const Case& c : cases) {
    // After the search, each known file is prefixed with the resources folder and a slash, e.g.
    // "Wait" becomes resources_ + "/Pointers/Wait.cur"; unknown names stay empty.
    EXPECT_EQ(ro::CursorFile(c.name), *c.file == 0 ? "" : resources_ + "/" + c.file) << c.name;
  }
}

TEST_F(CursorTableTest, ThePathLoadsAsTheCursorShape) {
  ASSERT_EQ(mkdir((resources_ + "/Pointers").c_str(), 0755), 0);
  // Only select.cur is copied, in lower case, so the "type" cursor below has no file.
  std::filesystem::copy_file(std::string(KELVO_TEST_DATA) + "/cursor_png.cur", resources_ + "/Pointers/select.cur");
  ro::FindResourceDirectory();
  // The file's name differs in letter case from the table's, as on the original file system.
  rp::SetCursorShape(ro::CursorFile("SELECT"));
  EXPECT_EQ(headless::CursorKind(), host::CursorKind::kImage);
  EXPECT_GT(headless::CursorImage().width, 0);
  rp::SetCursorShape(ro::CursorFile("type"));
  // With no Type.cur on disk, the cursor shape ends up as none rather than an image.
  EXPECT_EQ(headless::CursorKind(), host::CursorKind::kNone);
}

}  // namespace
