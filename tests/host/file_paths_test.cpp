/*
 * Checks host::ResolvePathIgnoringCase against a small Resources/Pointers tree. Each existing
 * component is given its spelling on disk. Components that do not exist keep the spelling they
 * were asked with, and so does everything after them. Relative paths are looked up from the
 * current folder and come back still relative.
 */
#include "host/file_paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "tests/support/scratch_folder.h"

namespace {

class FilePathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Make("kelvo_paths"));
    root_ = folder_.Path().string();
    ASSERT_EQ(mkdir((root_ + "/Resources").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((root_ + "/Resources/Pointers").c_str(), 0755), 0);
    // Only the mixed-case spelling exists on disk. All the lower- and upper-case requests below
    // must find it.
    std::ofstream(root_ + "/Resources/Pointers/Arrow.cur") << "x";
  }
  test_support::ScratchFolder folder_;
  std::string root_;
};

TEST_F(FilePathsTest, FindsFilesAndFoldersIgnoringCase) {
  const std::string exact = root_ + "/Resources/Pointers/Arrow.cur";
  struct Case {
    std::string asked;
    std::string found;
  };
  // The fourth case's trailing slash survives resolution, and the empty path resolves to itself.
  const Case cases[] = {
      {exact, exact},
      {root_ + "/resources/pointers/arrow.cur", exact},
      {root_ + "/RESOURCES/Pointers/ARROW.CUR", exact},
      {root_ + "/resources/POINTERS/", root_ + "/Resources/Pointers/"},
      // Missing names keep their spelling; the existing folders before them are matched.
      {root_ + "/resources/pointers/Hand.cur", root_ + "/Resources/Pointers/Hand.cur"},
      {root_ + "/nothing/pointers/arrow.cur", root_ + "/nothing/pointers/arrow.cur"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(host::ResolvePathIgnoringCase(c.asked), c.found) << c.asked;
}

TEST_F(FilePathsTest, RelativePathsStartInTheCurrentFolder) {
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  // chdir changes the folder for the whole process, so the previous one is restored at the end.
  // EXPECT failures do not return early, so the restore still runs.
  ASSERT_EQ(chdir(root_.c_str()), 0);
  EXPECT_EQ(host::ResolvePathIgnoringCase("resources/pointers/arrow.CUR"), "Resources/Pointers/Arrow.cur");
  EXPECT_EQ(host::ResolvePathIgnoringCase("./RESOURCES"), "./Resources");
  // A plain name that does not exist comes back unchanged.
  EXPECT_EQ(host::ResolvePathIgnoringCase("options.ini"), "options.ini");
  ASSERT_EQ(chdir(previous), 0);
}

}  // namespace
