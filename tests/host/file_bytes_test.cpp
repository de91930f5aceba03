/*
 * Checks host::ReadFileBytes against real files in a scratch folder. A whole file is read when it
 * fits the size limit, and names are matched regardless of case. Every refused read leaves the
 * output vector empty rather than holding its earlier contents. Pipes and devices are refused
 * without blocking. A child process under an address-space limit shows that a file or surface too
 * large for the memory left is reported as a failure, and the process goes on.
 */
#include "host/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/surface.h"
#include "tests/support/scratch_folder.h"

namespace {

class FileBytesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.Make("kelvo_file_bytes")); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed and
    // the file is closed before its path is returned.
    std::ofstream(folder_.File(name), std::ios::binary) << bytes;
    return folder_.File(name);
  }
  test_support::ScratchFolder folder_;
};

std::vector<uint8_t> BytesOf(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

TEST_F(FileBytesTest, ReadsWholeFilesUpToTheLimit) {
  // Written as "Big.DAT" but read below as "big.dat", so the lookup must ignore case.
  const std::string big(200000, '\x5A');
  Write("Big.DAT", big);
  // The embedded zero byte shows that the length counts bytes and that the read does not stop at a
  // terminator.
  Write("small", std::string("a\0b", 3));
  Write("empty", "");
  const struct {
    std::string path;
    size_t limit;
    bool read;
    std::string bytes;
  } cases[] = {
      {folder_.File("small"), host::kNoFileSizeLimit, true, std::string("a\0b", 3)},
      {folder_.File("SMALL"), host::kNoFileSizeLimit, true, std::string("a\0b", 3)},
      {folder_.File("big.dat"), host::kNoFileSizeLimit, true, big},
      {folder_.File("big.dat"), big.size(), true, big},
      {folder_.File("big.dat"), big.size() - 1, false, ""},
      {folder_.File("small"), 0, false, ""},
      {folder_.File("empty"), 0, true, ""},
      {folder_.File("missing"), host::kNoFileSizeLimit, false, ""},
      {folder_.Path().string(), host::kNoFileSizeLimit, false, ""},  // a folder
  };
  for (const auto& c : cases) {
    // Pre-filled so each case proves the vector is replaced. A failed read must leave it empty,
    // not holding "left over".
    std::vector<uint8_t> bytes = BytesOf("left over");
    EXPECT_EQ(host::ReadFileBytes(c.path, bytes, c.limit), c.read) << c.path << " " << c.limit;
    EXPECT_EQ(bytes, BytesOf(c.bytes)) << c.path << " " << c.limit;
  }
}

TEST_F(FileBytesTest, OtherFilesThanRegularOnesAreNotRead) {
  const std::string pipe = folder_.File("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::vector<uint8_t> bytes = BytesOf("left over");
  // A pipe nobody writes to would keep a reader waiting: it is refused at once.
  EXPECT_FALSE(host::ReadFileBytes(pipe, bytes));
  EXPECT_TRUE(bytes.empty());
  bytes = BytesOf("left over");
  EXPECT_FALSE(host::ReadFileBytes("/dev/zero", bytes));
  EXPECT_TRUE(bytes.empty());
}

// Under a limit on the address space, a file or a surface larger than the
// memory left is unreadable or not made; the process goes on. A child
// process takes the limit, so the test's own process keeps its memory.
TEST_F(FileBytesTest, MemoryThatCannotBeHadMakesAFileUnreadableNotTheEnd) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#else
  const std::string big = folder_.File("big");
  Write("big", "");
  // Sets the size to 1 GiB (1 << 30 bytes) without writing the bytes from here.
  std::filesystem::resize_file(big, uint64_t{1} << 30);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // Only the child takes the limit, so the parent's memory and its test framework are not
  // affected.
  if (child == 0) {
    std::ifstream status("/proc/self/statm");
    uint64_t pages = 0;
    status >> pages;
    // The first field of statm is the process's current size in pages. Adding 256 MiB of room
    // leaves too little for the 1 GiB file. A 16384 x 16384 surface has 268435456 pixels, more
    // than that room even at one byte per pixel.
    const rlim_t limit = static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE) + (uint64_t{256} << 20));
    const struct rlimit address_space = {limit, limit};
    // Exit code 2 marks a limit that could not be set, so it is not confused with a failed check
    // (1).
    if (setrlimit(RLIMIT_AS, &address_space) != 0) _exit(2);
    std::vector<uint8_t> bytes(10, 1);
    const bool read = host::ReadFileBytes(big, bytes);
    const host::SurfaceHandle surface = host::CreateSurface(16384, 16384);
    // _exit ends the child without running the exit handlers copied from the parent. The status is
    // 0 only when the read failed, the vector was emptied and the surface was refused.
    _exit(!read && bytes.empty() && surface == host::kNoSurface ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // If the child ended by a signal, the failed allocation ended the process instead of being
  // reported.
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

}  // namespace
