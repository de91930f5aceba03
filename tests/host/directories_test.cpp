/*
 * Checks that CanEnterFolder and ChangeDirectory accept only folders and match names in any letter
 * case. They run inside a scratch folder that holds a folder named Skin1 and a plain file.
 */
#include "host/directories.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "tests/support/scratch_folder.h"

namespace {

class DirectoriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Make("kelvo_directories"));
    // Entering makes the scratch folder current, so the relative paths skin1 and . resolve inside
    // it.
    ASSERT_TRUE(folder_.Enter());
    root_ = folder_.Path().string();
    ASSERT_EQ(mkdir((root_ + "/Skin1").c_str(), 0755), 0);
    std::ofstream(root_ + "/file") << "x";
  }
  test_support::ScratchFolder folder_;
  std::string root_;
};

TEST_F(DirectoriesTest, OnlyFoldersCanBeEnteredAndLetterCaseIsIgnored) {
  struct Case {
    std::string path;
    bool enterable;
  };
  const Case cases[] = {{root_, true},           {root_ + "/Skin1", true}, {root_ + "/SKIN1/", true},
                        {"skin1", true},         {".", true},              {root_ + "/file", false},
                        {root_ + "/none", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(host::CanEnterFolder(c.path), c.enterable) << c.path;
  // Testing paths leaves the current directory where it was.
  EXPECT_EQ(host::CurrentDirectory(), root_);
}

TEST_F(DirectoriesTest, ChangingTheDirectoryFindsTheFolderIgnoringCaseOrChangesNothing) {
  EXPECT_TRUE(host::ChangeDirectory("SKIN1"));
  EXPECT_EQ(host::CurrentDirectory(), root_ + "/Skin1");
  EXPECT_FALSE(host::ChangeDirectory(root_ + "/file"));
  EXPECT_FALSE(host::ChangeDirectory(""));
  // A failed change leaves the current directory unchanged.
  EXPECT_EQ(host::CurrentDirectory(), root_ + "/Skin1");
  EXPECT_TRUE(host::ChangeDirectory("/"));
  EXPECT_EQ(host::CurrentDirectory(), "/");
}

}  // namespace
