/*
 * Tests the resource directory search. The first row of an environment file in the starting folder
 * can name the folder. Otherwise the first data folder that exists as a folder is used, and
 * failing both, the starting folder's "Resources". The search must leave the current directory
 * unchanged. The tests also cover the row parser and the data folder table. The fixture makes a
 * scratch root with "start" as the current directory. It registers root/first and root/second as
 * data folders without creating them.
 */
#include "toolkit/objects/resource_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/directories.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/text_output.h"

namespace ro = revarovid::objects;
namespace rp = revarovid::platform;

namespace {

// Each test starts in a fresh folder of its own holding "start", with two
// data folders beside it that the test may make.
class ResourceDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow());
    ASSERT_TRUE(folder_.Make("resource_directory_test"));
    root_ = folder_.Path().string();
    start_ = root_ + "/start";
    ASSERT_EQ(mkdir(start_.c_str(), 0755), 0);
    ASSERT_TRUE(folder_.Enter());
    ASSERT_TRUE(host::ChangeDirectory(start_));
    const std::string data[] = {root_ + "/first", root_ + "/second"};
    // These paths are not created here; each test makes only the ones it needs.
    ro::SetDataFolders(data, 2);
  }
  void TearDown() override { ro::ResetResourceDirectory(); }

  void MakeFolder(const std::string& path) { ASSERT_EQ(mkdir(path.c_str(), 0755), 0) << path; }
  void WriteEnvironmentFile(const std::string& bytes) {
    // Writes raw bytes, so carriage returns and zero bytes reach the parser unchanged.
    std::ofstream(start_ + "/enviroment.nfo", std::ios::binary) << bytes;
  }
  // Runs the search and checks that the current directory did not move.
  std::string Find() {
    const std::string result = ro::FindResourceDirectory();
    EXPECT_EQ(host::CurrentDirectory(), start_);
    EXPECT_EQ(ro::ResourceDirectory(), result);
    return result;
  }

  test_support::ScratchFolder folder_;
  std::string root_;
  std::string start_;
};

TEST_F(ResourceDirectoryTest, IsEmptyBeforeTheFirstSearch) { EXPECT_EQ(ro::ResourceDirectory(), ""); }

TEST_F(ResourceDirectoryTest, TheFilesRowNamesTheFolderAndGetsASlash) {
  MakeFolder(root_ + "/res");
  MakeFolder(root_ + "/first");
  // Only the first row counts, a slash is appended, and the named folder wins over the existing
  // data folder "first".
  WriteEnvironmentFile(root_ + "/res\nignored second row\n");
  EXPECT_EQ(Find(), root_ + "/res/");
}

TEST_F(ResourceDirectoryTest, TheFilesRowTakesBackslashesAsSlashesAndKeepsItsOwnSlash) {
  MakeFolder(start_ + "/Local");
  MakeFolder(start_ + "/Local/Res");
  // Backslashes become slashes, the relative path stays relative, and the row's own trailing slash
  // is not doubled.
  WriteEnvironmentFile("Local\\Res\\");
  EXPECT_EQ(Find(), "Local/Res/");
}

TEST_F(ResourceDirectoryTest, ARowEndingInACarriageReturnStillNamesTheFolder) {
  MakeFolder(root_ + "/res");
  WriteEnvironmentFile(root_ + "/res\r\n");
  EXPECT_EQ(Find(), root_ + "/res/");
}

TEST_F(ResourceDirectoryTest, TheFilesRowIsMatchedIgnoringLetterCase) {
  MakeFolder(root_ + "/Resources");
  // The row matches the existing folder ignoring case, and the result uses the spelling on disk.
  WriteEnvironmentFile(root_ + "/RESOURCES");
  EXPECT_EQ(Find(), root_ + "/Resources/");
}

TEST_F(ResourceDirectoryTest, RowsThatNameNoFolderHereFallThroughToTheDataFolders) {
  MakeFolder(root_ + "/second");
  MakeFolder(start_ + "/C:");
  // A folder literally named "C:" must not be taken for the drive row.
  const std::string rows[] = {"C:\\Program Files\\Tovrik\\Resources\r\n", "C:", "\n", "", std::string("C:\0x", 4),
                              std::string("\0", 1), "missing\n"};
  for (const std::string& row : rows) {
    WriteEnvironmentFile(row);
    EXPECT_EQ(Find(), root_ + "/second/") << row;
  }
}

// A pipe nobody writes to, named like the file, is refused at once instead of
// holding the start-up; so is a file too large to be an environment file. The
// search runs in a child process under an alarm, so a wait fails the test.
TEST_F(ResourceDirectoryTest, APipeOrAHugeFileNamesNoFolderAndHoldsNothingUp) {
  MakeFolder(root_ + "/res");
  MakeFolder(root_ + "/second");
  // Opening a pipe with no writer for reading would block, so the search must refuse it without
  // waiting.
  ASSERT_EQ(mkfifo((start_ + "/enviroment.nfo").c_str(), 0600), 0);
  const auto find_in_child = [&] {
    const pid_t child = fork();
    if (child == 0) {
      // If the search blocks, the alarm's signal kills the child and the exit-status check fails.
      alarm(5);
      _exit(ro::FindResourceDirectory() == root_ + "/second/" ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  };
  find_in_child();

  std::filesystem::remove(start_ + "/enviroment.nfo");
  WriteEnvironmentFile(root_ + "/res\n");
  EXPECT_EQ(Find(), root_ + "/res/");
  // One byte over the limit makes the file too large, so the search falls through to "second".
  std::filesystem::resize_file(start_ + "/enviroment.nfo", ro::kMaxEnvironmentFileBytes + 1);
  find_in_child();
}

TEST_F(ResourceDirectoryTest, DataFoldersAreTriedInOrderAndOnlyFoldersCount) {
  // "first" is a plain file, so it is skipped even though it comes first.
  std::ofstream(root_ + "/first") << "a file, not a folder";
  MakeFolder(root_ + "/second");
  EXPECT_EQ(Find(), root_ + "/second/");

  const std::string data[] = {root_ + "/second", root_ + "/first"};
  ro::SetDataFolders(data, 2);
  EXPECT_EQ(Find(), root_ + "/second/");
}

TEST_F(ResourceDirectoryTest, WithNothingToEnterItIsTheStartingFoldersResources) {
  // With no usable row and no existing data folder, the result is start/Resources/ whether or not
  // it exists; a row naming a missing folder also ends here.
  EXPECT_EQ(Find(), start_ + "/Resources/");
  MakeFolder(start_ + "/Resources");
  WriteEnvironmentFile(root_ + "/nowhere");
  EXPECT_EQ(Find(), start_ + "/Resources/");
}

TEST_F(ResourceDirectoryTest, TheSearchIsReportedInAStatusRow) {
  rp::SetTextCursor(100, 50);
  Find();
  // The search writes one status row, moving the cursor down by text height + 1.
  EXPECT_EQ(rp::TextCursorY(), 50 + rp::TextHeight("S") + 1);
}

TEST(ResourceDirectoryTable, BuiltInDataFoldersStartWithTheInstallPrefix) {
  ro::ResetResourceDirectory();
  // Folders are numbered from 1; indexes 0 and past the count give empty strings.
  ASSERT_EQ(ro::DataFolderCount(), 3);
  const std::string first = ro::DataFolder(1);
  EXPECT_EQ(first.substr(0, 1), "/");
  EXPECT_EQ(first.substr(first.size() - 16), "/kelvo/Resources");
  EXPECT_EQ(ro::DataFolder(2), "/usr/local/share/kelvo/Resources");
  EXPECT_EQ(ro::DataFolder(3), "/usr/share/kelvo/Resources");
  EXPECT_EQ(ro::DataFolder(0), "");
  EXPECT_EQ(ro::DataFolder(4), "");

  std::string many[ro::kMaxDataFolders + 3];
  for (int32_t i = 0; i < ro::kMaxDataFolders + 3; ++i) many[i] = "/f" + std::to_string(i);
  // Of the kMaxDataFolders + 3 folders given, only the first kMaxDataFolders are kept, so the last
  // kept is "/f" followed by kMaxDataFolders - 1.
  ro::SetDataFolders(many, ro::kMaxDataFolders + 3);
  EXPECT_EQ(ro::DataFolderCount(), ro::kMaxDataFolders);
  EXPECT_EQ(ro::DataFolder(ro::kMaxDataFolders), "/f" + std::to_string(ro::kMaxDataFolders - 1));
  ro::ResetResourceDirectory();
  EXPECT_EQ(ro::DataFolderCount(), 3);
}

TEST(EnvironmentRow, ReadsTheFirstRowAsAFolderOfThisSystem) {
  struct Case {
    std::string bytes;
    bool names_folder;
    std::string folder;
  };
  const std::string longest(ro::kMaxEnvironmentRowBytes, 'a');
  // Only the first row is read, and a carriage return is stripped only at its end. A letter
  // followed by a colon is refused while "1:" is accepted. An empty first row, a zero byte, or
  // more than kMaxEnvironmentRowBytes is refused, and a refusal leaves the folder empty.
  const Case cases[] = {
      {"/opt/res", true, "/opt/res"},
      {"/opt/res\nsecond", true, "/opt/res"},
      {"/opt/res\r\n", true, "/opt/res"},
      {"/opt/res\r", true, "/opt/res"},
      {"a\rb\n", true, "a\rb"},
      {"..\\Res\\", true, "../Res/"},
      {"\\\\server\\share", true, "//server/share"},
      {"1:/x", true, "1:/x"},
      {"C:\\Program Files\\Tovrik\\Resources", false, ""},
      {"d:", false, ""},
      {"", false, ""},
      {"\n/opt/res", false, ""},
      {"\r\n", false, ""},
      {std::string("/opt\0/res", 9), false, ""},
      {longest, true, longest},
      {longest + "\r\n", true, longest},
      {longest + "a", false, ""},
  };
  for (const Case& c : cases) {
    std::string folder = "old";
    EXPECT_EQ(ro::ReadEnvironmentRow(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), folder),
              c.names_folder)
        << c.bytes;
    EXPECT_EQ(folder, c.folder) << c.bytes;
  }
  std::string folder = "old";
  // A null buffer of length 0 is refused and still clears the folder.
  EXPECT_FALSE(ro::ReadEnvironmentRow(nullptr, 0, folder));
  EXPECT_EQ(folder, "");
}

}  // namespace
