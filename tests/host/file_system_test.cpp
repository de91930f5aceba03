/*
 * Checks the host file-system calls on a scratch folder holding a file, a folder, links to each, a
 * dangling link and a named pipe. PathKindOf follows links and NameKindOf reports the name itself.
 * RemoveFile and RenameFile are checked both for what they change and for leaving everything as it
 * was when they fail. Permission cases lock the folder's mode. When run as root they drop to an
 * unprivileged user in a child process, because root passes every permission check.
 */
#include "host/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using host::PathKind;

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Make("kelvo_file_system"));
    Write("file", "bytes");
    fs::create_directory(folder_.File("folder"));
    // The links hold absolute targets, so they resolve wherever the current folder is.
    fs::create_symlink(folder_.File("file"), folder_.File("link_to_file"));
    fs::create_symlink(folder_.File("folder"), folder_.File("link_to_folder"));
    fs::create_symlink(folder_.File("missing"), folder_.File("dangling_link"));
    // The pipe stands for the "other" kind: neither file, folder nor link.
    ASSERT_EQ(mkfifo(folder_.File("pipe").c_str(), 0600), 0);
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_.File(name), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(folder_.File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Runs check with the folder read-only (no writing, no searching when
  // searchable is false) and expects it to hold. A privileged process passes
  // every permission check, so as root the check runs in a child process as
  // an unprivileged user who owns the folder.
  void WithFolderLocked(bool searchable, const std::function<bool()>& check) {
    const std::string folder = folder_.Path().string();
    const auto locked_check = [&] {
      // 0555 keeps search permission, so names inside can still be looked up, but nothing can be
      // created, removed or renamed. 0444 also drops search permission, so the kind of anything
      // inside cannot be learned.
      if (chmod(folder.c_str(), searchable ? 0555 : 0444) != 0) return false;
      const bool held = check();
      // Write and search rights are given back before returning, so the scratch folder can be
      // removed afterwards. The check's result is kept until then.
      chmod(folder.c_str(), 0755);
      return held;
    };
    if (geteuid() != 0) {
      EXPECT_TRUE(locked_check());
      return;
    }
    // 65534 is used as an unprivileged user and group id.
    constexpr uid_t kNobody = 65534;
    // Owning the folder lets that user chmod it in the child.
    ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
    // The group is dropped before the user, because after setuid the process could no longer
    // change its group. Exit code 2 marks a failed drop and 1 a failed check.
    EXPECT_EXIT(
        {
          if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
          _exit(locked_check() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
  test_support::ScratchFolder folder_;
};

// A dangling link is nothing when followed but still a link by name. A trailing slash on a folder
// changes neither kind.
TEST_F(FileSystemTest, KindsOfWhatStandsAtAPath) {
  const struct {
    std::string name;
    PathKind followed;  // PathKindOf
    PathKind itself;    // NameKindOf
  } cases[] = {
      {"file", PathKind::kFile, PathKind::kFile},
      {"folder", PathKind::kFolder, PathKind::kFolder},
      {"folder/", PathKind::kFolder, PathKind::kFolder},
      {"link_to_file", PathKind::kFile, PathKind::kLink},
      {"link_to_folder", PathKind::kFolder, PathKind::kLink},
      {"dangling_link", PathKind::kNothing, PathKind::kLink},
      {"pipe", PathKind::kOther, PathKind::kOther},
      {"missing", PathKind::kNothing, PathKind::kNothing},
      {"missing/file", PathKind::kNothing, PathKind::kNothing},
      // A file on the way is no folder: the system does not say "no such file".
      {"file/inside", PathKind::kUnknown, PathKind::kUnknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host::PathKindOf(folder_.File(c.name)), c.followed) << c.name;
    EXPECT_EQ(host::NameKindOf(folder_.File(c.name)), c.itself) << c.name;
  }
  // The empty path counts as nothing, not as unknown.
  EXPECT_EQ(host::PathKindOf(""), PathKind::kNothing);
}

TEST_F(FileSystemTest, WhatStandsInAFolderThatMayNotBeSearchedIsUnknown) {
  const std::string file = folder_.File("file");
  WithFolderLocked(false, [&] {
    // Without search permission, even a file known to exist must be reported as unknown, not as
    // nothing.
    return host::PathKindOf(file) == PathKind::kUnknown && host::NameKindOf(file) == PathKind::kUnknown;
  });
}

TEST_F(FileSystemTest, RemoveFileRemovesFilesAndLinksButNoFolders) {
  // The kind is checked by name, so an entry left behind of any kind would fail the check.
  EXPECT_TRUE(host::RemoveFile(folder_.File("file")));
  EXPECT_EQ(host::NameKindOf(folder_.File("file")), PathKind::kNothing);
  // A link goes, what it leads to stays.
  EXPECT_TRUE(host::RemoveFile(folder_.File("link_to_folder")));
  EXPECT_EQ(host::NameKindOf(folder_.File("link_to_folder")), PathKind::kNothing);
  EXPECT_EQ(host::NameKindOf(folder_.File("folder")), PathKind::kFolder);
  EXPECT_TRUE(host::RemoveFile(folder_.File("dangling_link")));
  // Nothing there is what was asked for.
  EXPECT_TRUE(host::RemoveFile(folder_.File("missing")));
  // A folder is refused and stays where it was.
  EXPECT_FALSE(host::RemoveFile(folder_.File("folder")));
  EXPECT_EQ(host::NameKindOf(folder_.File("folder")), PathKind::kFolder);
}

TEST_F(FileSystemTest, RemoveFileInAReadOnlyFolderKeepsTheFile) {
  const std::string file = folder_.File("file");
  // The folder is searchable, so the file is still seen as a file, but it is unwritable, so
  // removing its entry fails.
  WithFolderLocked(true, [&] { return !host::RemoveFile(file) && host::NameKindOf(file) == PathKind::kFile; });
}

TEST_F(FileSystemTest, RenameFileMovesAndReplaces) {
  ASSERT_TRUE(host::RenameFile(folder_.File("file"), folder_.File("renamed")));
  EXPECT_EQ(host::NameKindOf(folder_.File("file")), PathKind::kNothing);
  EXPECT_EQ(Read("renamed"), "bytes");
  Write("other", "other bytes");
  // Renaming onto an existing file replaces it, and the old name is gone afterwards.
  ASSERT_TRUE(host::RenameFile(folder_.File("other"), folder_.File("renamed")));
  EXPECT_EQ(Read("renamed"), "other bytes");
  EXPECT_EQ(host::NameKindOf(folder_.File("other")), PathKind::kNothing);
  // The link itself is renamed, not what it leads to.
  ASSERT_TRUE(host::RenameFile(folder_.File("dangling_link"), folder_.File("moved_link")));
  // The link stays a link under its new name, even though its target does not exist.
  EXPECT_EQ(host::NameKindOf(folder_.File("moved_link")), PathKind::kLink);
}

TEST_F(FileSystemTest, RenameFileThatFailsChangesNothing) {
  Write("kept", "kept bytes");
  fs::create_directory(folder_.File("full"));
  Write("full/inside", "x");
  const struct {
    std::string from;
    std::string to;
  } cases[] = {
      {"missing", "renamed"},        // nothing to rename
      {"kept", "missing/renamed"},   // no such folder
      {"kept", "full"},              // a file over a folder
      {"folder", "full"},            // over a folder that is not empty
  };
  // Every case must fail. The checks after the loop prove that no file, folder or new name was
  // changed or created.
  for (const auto& c : cases) {
    EXPECT_FALSE(host::RenameFile(folder_.File(c.from), folder_.File(c.to))) << c.from << " -> " << c.to;
  }
  EXPECT_EQ(Read("kept"), "kept bytes");
  EXPECT_EQ(Read("full/inside"), "x");
  EXPECT_EQ(host::NameKindOf(folder_.File("folder")), PathKind::kFolder);
  EXPECT_EQ(host::NameKindOf(folder_.File("renamed")), PathKind::kNothing);
}

TEST_F(FileSystemTest, RenameFileInAReadOnlyFolderChangesNothing) {
  const std::string file = folder_.File("file");
  const std::string renamed = folder_.File("renamed");
  WithFolderLocked(true, [&] {
    // Both names are checked, so a half-done rename (old name gone or new name present) fails the
    // check.
    return !host::RenameFile(file, renamed) && host::NameKindOf(file) == PathKind::kFile &&
           host::NameKindOf(renamed) == PathKind::kNothing;
  });
}

}  // namespace
