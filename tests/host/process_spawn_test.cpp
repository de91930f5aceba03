/*
 * Checks how host code splits command lines, starts programs and finds them on the PATH, using the
 * program named by KELVO_PROCESS_PROBE as the child. The ProcessSpawnTest fixture points
 * KELVO_PROBE_OUT at a report file in a fresh scratch folder, so each probe a test starts records
 * its arguments, folder, standard input and open descriptors there. Tests passing true as
 * SpawnProcess's last argument read the report as soon as the call returns, so they rely on the
 * call having waited; the test passing false polls for the file instead.
 */
#include "host/process_spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host/command_line.h"
#include "tests/support/scratch_folder.h"

namespace {

using Words = std::vector<std::string>;

TEST(CommandLineTest, SplitsAsTheOriginalSystemDoes) {
  struct Case {
    const char* line;
    Words words;
  };
  // Quotes may open and close inside a word: in a"b c"d the quoted b c joins the letters round it
  // into the single word ab cd, and shell signs such as ; && | > stay plain text.
  const Case cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"prog", {"prog"}},
      {"  prog  a   b\tc ", {"prog", "a", "b", "c"}},
      {"\"/opt/my games/run\" -x", {"/opt/my games/run", "-x"}},
      {"C:\\Games\\pic.exe a\\b", {"C:\\Games\\pic.exe", "a\\b"}},  // the program keeps its backslashes
      {"prog \"a b\" c", {"prog", "a b", "c"}},
      {"prog a\"b c\"d", {"prog", "ab cd"}},
      {"prog \"\" x", {"prog", "", "x"}},
      {"prog \\\"a\\\"", {"prog", "\"a\""}},            // \" is a plain quote
      {"prog a\\\\\"b c\"", {"prog", "a\\b c"}},         // \\" is one backslash, then a quote that groups
      {"prog a\\\\\\\"b", {"prog", "a\\\"b"}},           // \\\" is a backslash and a plain quote
      {"prog a\\\\b", {"prog", "a\\\\b"}},               // backslashes before no quote stay
      {"prog \"a \"\" b\"", {"prog", "a \" b"}},         // two quotes inside quotes make one
      {"prog \"unclosed word", {"prog", "unclosed word"}},
      {"prog a;b && c | d > e `f` $(g)", {"prog", "a;b", "&&", "c", "|", "d", ">", "e", "`f`", "$(g)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(host::SplitCommandLine(c.line), c.words) << c.line;
}

// What the probe program wrote down about how it was started.
struct ProbeReport {
  Words arguments;
  std::string cwd;
  std::string stdin_target;
  std::string fds;
};

// Sorts lines by prefix (rfind at position 0 is a starts-with test) and ignores the argc line;
// arguments are appended, so the report passed in must start empty. Returns false only when the
// file cannot be opened.
bool ReadReport(const std::string& path, ProbeReport& report) {
  std::ifstream file(path);
  if (!file) return false;
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind("arg:", 0) == 0) report.arguments.push_back(line.substr(4));
    if (line.rfind("cwd:", 0) == 0) report.cwd = line.substr(4);
    if (line.rfind("stdin:", 0) == 0) report.stdin_target = line.substr(6);
    if (line.rfind("fds:", 0) == 0) report.fds = line.substr(4);
  }
  return true;
}

// Waits (on the machine's clock) until the file is there; false after 10 s.
bool WaitForFile(const std::string& path) {
  // 1000 tries 10 ms apart make the 10 s limit; the probe renames its finished report into place,
  // so a file seen here is whole.
  for (int i = 0; i < 1000; ++i) {
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

class ProcessSpawnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Make("spawn"));
    report_ = folder_.File("report.txt");
    // The probe inherits this variable; without it the probe acts as a chooser and writes no
    // report.
    ASSERT_EQ(setenv("KELVO_PROBE_OUT", report_.c_str(), 1), 0);
  }
  void TearDown() override { unsetenv("KELVO_PROBE_OUT"); }

  test_support::ScratchFolder folder_;
  std::string report_;
};

TEST_F(ProcessSpawnTest, TheProgramGetsItsArgumentsAsTheyAreWithNoShell) {
  // Words with shell signs, spaces, quotes or nothing at all; equal lists mean each arrived
  // unchanged, none split or dropped.
  const Words arguments = {"probe", "a b", "c;d", "&&", "touch pwned", "$(id)", "`id`", "*", "\"q\"", ""};
  const host::ProcessId process = host::SpawnProcess(KELVO_PROCESS_PROBE, arguments, "", true);
  ASSERT_NE(process, host::kNoProcess);
  ProbeReport report;
  ASSERT_TRUE(ReadReport(report_, report));
  EXPECT_EQ(report.arguments, arguments);
  EXPECT_EQ(report.cwd, std::filesystem::current_path().string());
  // The file could only appear if a shell had run the touch in the current folder.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(ProcessSpawnTest, TheProgramRunsInTheGivenFolderWithNullInputAndNoOtherFiles) {
  // Files of the caller that a careless start would hand on.
  const int kept_open = open(report_.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(kept_open, 0);
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  // kept_open now refers to an unlinked file, so the probe writes a new report while the
  // descriptor stays open.
  std::filesystem::remove(report_);
  std::filesystem::create_directory(folder_.Path() / "work dir");
  const std::string work = (folder_.Path() / "work dir").string();

  ASSERT_NE(host::SpawnProcess(KELVO_PROCESS_PROBE, {"probe"}, work, true), host::kNoProcess);
  ProbeReport report;
  ASSERT_TRUE(ReadReport(report_, report));
  EXPECT_EQ(report.cwd, work);
  EXPECT_EQ(report.stdin_target, "/dev/null");
  // The probe prefixes each descriptor with a space and leaves out its own directory listing's, so
  // any number past 2 would be kept_open or a pipe end.
  EXPECT_EQ(report.fds, " 0 1 2");
  close(kept_open);
  close(pipe_ends[0]);
  close(pipe_ends[1]);
}

TEST_F(ProcessSpawnTest, AProgramThatCannotStartIsKnownAtOnce) {
  const std::string plain = folder_.File("not_a_program");
  // Execute rights but no program inside, so starting it fails.
  std::ofstream(plain) << "no program\n";
  chmod(plain.c_str(), 0755);
  EXPECT_EQ(host::SpawnProcess(folder_.File("missing"), {"missing"}, "", false), host::kNoProcess);
  EXPECT_EQ(host::SpawnProcess(plain, {"x"}, "", false), host::kNoProcess);
  EXPECT_EQ(host::SpawnProcess(KELVO_PROCESS_PROBE, {"probe"}, folder_.File("no such folder"), false),
            host::kNoProcess);
  EXPECT_EQ(host::SpawnProcess(KELVO_PROCESS_PROBE, {}, "", false), host::kNoProcess);
  EXPECT_EQ(host::SpawnProcess("", {"x"}, "", false), host::kNoProcess);
  // No report means the probe never ran in any of these cases.
  EXPECT_FALSE(std::filesystem::exists(report_));
}

TEST_F(ProcessSpawnTest, AProgramNotWaitedForIsReapedWhenItEnds) {
  const host::ProcessId process = host::SpawnProcess(KELVO_PROCESS_PROBE, {"probe"}, "", false);
  ASSERT_NE(process, host::kNoProcess);
  ASSERT_TRUE(WaitForFile(report_));
  // Once reaped, the process number is gone: a zombie would still answer.
  bool gone = false;
  for (int i = 0; i < 1000 && !gone; ++i) {
    // Signal 0 sends nothing and only checks that the process exists; ESRCH means its number is
    // gone.
    gone = kill(process, 0) != 0 && errno == ESRCH;
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(gone);
  EXPECT_EQ(host::UnreapedProcessCount(), 0);
}

TEST_F(ProcessSpawnTest, BareNamesAreFoundOnThePathOnly) {
  ASSERT_TRUE(folder_.Enter());
  std::filesystem::create_directory("bin");
  std::filesystem::copy_file(KELVO_PROCESS_PROBE, "bin/kelvo_on_path");
  std::filesystem::copy_file(KELVO_PROCESS_PROBE, "kelvo_only_here");
  const std::string here = std::filesystem::current_path().string();
  const char* saved = std::getenv("PATH");
  const std::string saved_path = saved != nullptr ? saved : "";

  // Empty and relative entries would reach the current folder; they are skipped.
  ASSERT_EQ(setenv("PATH", (":.:bin:" + here + "/bin").c_str(), 1), 0);
  EXPECT_EQ(host::FindProgram("kelvo_on_path"), here + "/bin/kelvo_on_path");
  // The program lies only in the current folder, which only the skipped entries would reach.
  EXPECT_EQ(host::FindProgram("kelvo_only_here"), "");
  // A name with a slash is taken from the current folder, not looked up on the PATH.
  EXPECT_EQ(host::FindProgram("./kelvo_only_here"), here + "/kelvo_only_here");
  EXPECT_EQ(host::FindProgram("./KELVO_Only_Here"), here + "/kelvo_only_here");
  EXPECT_EQ(host::FindProgram("bin/../kelvo_only_here"), here + "/kelvo_only_here");
  EXPECT_EQ(host::FindProgram("./bin"), "");  // a folder is no program
  EXPECT_EQ(host::FindProgram(""), "");
  ASSERT_EQ(setenv("PATH", saved_path.c_str(), 1), 0);
}

}  // namespace
