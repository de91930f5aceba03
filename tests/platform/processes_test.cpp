/*
 * Checks the process-starting, folder-opening, power and sorting helpers against the headless
 * host, which records each launch rather than running it. Each ProcessesTest case opens a fresh
 * window with FailOnExhaustedScript as the handler for a used-up script. Launches() then reads the
 * host's record in call order, and headless::MessageBoxes() holds any error box shown. Cases
 * compare each launch's kind, program, argument vector, working directory, show code and wait flag
 * with what the call was given. FileNamePart, SortTexts and the system-service queries need no
 * window, so they use plain tests.
 */
#include "toolkit/platform/processes.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/headless/script.h"
#include "host/launch.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/sort_texts.h"
#include "toolkit/platform/system_services.h"

namespace rp = revarovid::platform;

namespace {

using Words = std::vector<std::string>;

// Path of the probe program, fixed at build time by the KELVO_PROCESS_PROBE macro; tests start it,
// copy it and compare recorded launches against it.
const std::string kProbe = KELVO_PROCESS_PROBE;

class ProcessesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.name = "Processes", .on_exhausted = test_support::FailOnExhaustedScript}));
  }

  // Launches in the order the host was asked for them; the size checks rely on the fresh window
  // from SetUp starting this list empty.
  static const std::vector<host::Launch>& Launches() { return headless::Launches(); }
};

// FileNamePart splits at the last '/' and then at the last '.' after it. DIRECTORY keeps the
// trailing slash and FILENAME drops the extension. The word matches in any letter case but must be
// spelled as shown, so "extension" and "" give an empty part.
TEST(FileNamePartTest, TakesPathsApartAtTheLastSlashAndDot) {
  struct Case {
    const char* path;
    const char* word;
    const char* part;
  };
  // Worked splits: "archive.tar.gz" gives "archive.tar" and "gz", ".hidden" gives an empty name
  // and extension "hidden", and "name." gives "name" and an empty extension.
  const Case cases[] = {
      {"/games/pic.aps", "DIRECTORY", "/games/"},
      {"/games/pic.aps", "FILENAME", "pic"},
      {"/games/pic.aps", "filename", "pic"},
      {"/games/pic.aps", "EXTENTION", "aps"},
      {"/games/pic.aps", "FILENAME+EXTENTION", "pic.aps"},
      {"/games/pic.aps", "extension", ""},
      {"/games/pic.aps", "", ""},
      {"readme.txt", "DIRECTORY", ""},
      {"readme.txt", "FILENAME+EXTENTION", "readme.txt"},
      {"readme.txt", "FILENAME", "readme"},
      {"/games.d/readme", "FILENAME", "readme"},  // a dot before the last slash is no extension
      {"/games.d/readme", "EXTENTION", ""},
      {"/games/archive.tar.gz", "FILENAME", "archive.tar"},
      {"/games/archive.tar.gz", "EXTENTION", "gz"},
      {"/games/.hidden", "FILENAME", ""},
      {"/games/.hidden", "EXTENTION", "hidden"},
      {"/games/name.", "FILENAME", "name"},
      {"/games/name.", "EXTENTION", ""},
      {"/games/", "FILENAME+EXTENTION", ""},
      {"C:\\Games\\pic.aps", "DIRECTORY", ""},  // a backslash is a plain character here
      {"C:\\Games\\pic.aps", "FILENAME", "C:\\Games\\pic"},
      {"", "FILENAME", ""},
      {"", "DIRECTORY", ""},
  };
  // Streams the path and word so that a failure names its case.
  for (const Case& c : cases) EXPECT_EQ(rp::FileNamePart(c.path, c.word), c.part) << c.path << " " << c.word;
}

// Empty parameters leave the program alone as argv[0]. The working directory is the program's own
// folder as FileNamePart reports it, and the show code and wait flag pass through unchanged.
TEST_F(ProcessesTest, EmptyParametersStartTheProgramAlone) {
  const host::ProcessId process = rp::StartProcess(kProbe, "", 5, true);
  EXPECT_NE(process, host::kNoProcess);
  ASSERT_EQ(Launches().size(), 1u);
  const host::Launch& launch = Launches()[0];
  EXPECT_EQ(launch.kind, host::LaunchKind::kProcess);
  EXPECT_EQ(launch.program, kProbe);
  EXPECT_EQ(launch.arguments, Words{kProbe});
  EXPECT_EQ(launch.working_directory, rp::FileNamePart(kProbe, "DIRECTORY"));
  EXPECT_EQ(launch.show, 5);
  EXPECT_TRUE(launch.wait);
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

// The parameters are split into words but never run through a shell. Double quotes group words and
// are removed, escaped quotes inside them survive, single quotes stay as text, and ';' and '&&'
// arrive as ordinary arguments.
TEST_F(ProcessesTest, QuotesBlanksAndCommandSeparatorsReachTheProgramAsText) {
  rp::StartProcess(kProbe, "\"a b\" c;d && rm -rf x 'q' \"say \\\"hi\\\"\"", 0, false);
  ASSERT_EQ(Launches().size(), 1u);
  EXPECT_EQ(Launches()[0].arguments, (Words{kProbe, "a b", "c;d", "&&", "rm", "-rf", "x", "'q'", "say \"hi\""}));
  EXPECT_FALSE(Launches()[0].wait);
  EXPECT_EQ(Launches()[0].show, 0);
}

// A missing path, an empty name and a name found nowhere each return kNoProcess, show exactly one
// box with this caption, text and style, and record no launch.
TEST_F(ProcessesTest, AProgramThatCannotStartShowsTheErrorBox) {
  for (const char* program : {"/no/such/program", "", "kelvo-no-such-program-anywhere"}) {
    // Cleared for each program so that the box count covers only that attempt.
    headless::ClearMessageBoxes();
    EXPECT_EQ(rp::StartProcess(program, "x", 5, false), host::kNoProcess) << program;
    ASSERT_EQ(headless::MessageBoxes().size(), 1u) << program;
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "Error Creating Process");
    EXPECT_EQ(headless::MessageBoxes()[0].text, "Could not create process ");
    EXPECT_EQ(headless::MessageBoxes()[0].style, 48u);
  }
  EXPECT_TRUE(Launches().empty());
}

// A bare name is not looked up in the current folder, so StartProcess fails with one box and
// RunCommand starts nothing. Only a name containing a slash reaches the file there.
TEST_F(ProcessesTest, ABareNameInTheCurrentFolderOnlyIsNotStarted) {
  test_support::ScratchFolder folder;
  ASSERT_TRUE(folder.Make("bare"));
  ASSERT_TRUE(folder.Enter());
  // The copy exists only in the scratch folder, so a start can find it only through the current
  // folder.
  std::filesystem::copy_file(kProbe, "kelvo_only_here");
  EXPECT_EQ(rp::StartProcess("kelvo_only_here", "", 5, false), host::kNoProcess);
  EXPECT_EQ(headless::MessageBoxes().size(), 1u);
  rp::RunCommand("kelvo_only_here now", "normal");
  EXPECT_TRUE(Launches().empty());

  // Named with a slash, it is taken from the current folder.
  EXPECT_NE(rp::StartProcess("./kelvo_only_here", "", 5, false), host::kNoProcess);
  ASSERT_EQ(Launches().size(), 1u);
  // The program is recorded as the absolute file in the scratch folder, while the working
  // directory is "./", which is FileNamePart's DIRECTORY of the name as given.
  EXPECT_EQ(Launches()[0].program, folder.File("kelvo_only_here"));
  EXPECT_EQ(Launches()[0].working_directory, "./");
}

// RunCommand takes the program from the command line itself, with its quotes removed. It matches
// the show word in any case, falling back to 5 for an unknown word such as "sideways". It never
// waits, leaves the working directory empty, and reports a failed start neither by return value
// nor by box.
TEST_F(ProcessesTest, RunCommandChoosesTheShowCodeByWordAndReportsNothing) {
  struct Case {
    const char* word;
    int32_t show;
  };
  const Case cases[] = {{"hidden", 0}, {"MINIMIZED", 6}, {"Maximized", 3}, {"normal", 5}, {"sideways", 5}};
  for (const Case& c : cases) rp::RunCommand("\"" + kProbe + "\" go", c.word);
  ASSERT_EQ(Launches().size(), std::size(cases));
  for (size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(Launches()[k].show, cases[k].show) << cases[k].word;
    EXPECT_EQ(Launches()[k].arguments, (Words{kProbe, "go"}));
    EXPECT_EQ(Launches()[k].working_directory, "");
    EXPECT_FALSE(Launches()[k].wait);
  }
  // A program that cannot start records no launch and shows no box.
  rp::RunCommand("/no/such/installer.exe", "normal");
  EXPECT_EQ(Launches().size(), std::size(cases));
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

// Only existing folders are opened, so a file, a missing name and an empty name start nothing.
// Each opened folder reaches xdg-open as an absolute path, which begins with '/' even for "-x". A
// name in the wrong letter case resolves to the folder's real spelling.
TEST_F(ProcessesTest, OpenFolderOpensOnlyExistingFoldersByTheirAbsolutePath) {
  test_support::ScratchFolder folder;
  ASSERT_TRUE(folder.Make("open"));
  ASSERT_TRUE(folder.Enter());
  std::filesystem::create_directory("-x");
  std::filesystem::create_directory("Pictures");
  std::ofstream("file.txt") << "x";
  rp::OpenFolder("file.txt");
  rp::OpenFolder("missing");
  rp::OpenFolder("");
  EXPECT_TRUE(Launches().empty());

  rp::OpenFolder("-x");
  rp::OpenFolder("pictures");  // letter case ignored, as for every file
  ASSERT_EQ(Launches().size(), 2u);
  EXPECT_EQ(Launches()[0].kind, host::LaunchKind::kFolder);
  EXPECT_EQ(Launches()[0].program, "xdg-open");
  EXPECT_EQ(Launches()[0].arguments, (Words{"xdg-open", folder.File("-x")}));
  EXPECT_FALSE(Launches()[0].wait);
  EXPECT_EQ(Launches()[1].arguments, (Words{"xdg-open", folder.File("Pictures")}));
}

// Each power call records one kPower launch with fixed words. Poweroff and reboot pass
// --check-inhibitors=yes, LogOff's third word is empty, and no call shows a box.
TEST_F(ProcessesTest, PowerOperationsAreFixedRequestsThatForceNothing) {
  rp::ShutDownComputer();
  rp::RestartComputer();
  rp::LogOff();
  ASSERT_EQ(Launches().size(), 3u);
  const Words expected[] = {
      {"/usr/bin/systemctl", "poweroff", "--check-inhibitors=yes"},
      {"/usr/bin/systemctl", "reboot", "--check-inhibitors=yes"},
      {"/usr/bin/loginctl", "terminate-session", ""},
  };
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(Launches()[k].kind, host::LaunchKind::kPower);
    EXPECT_EQ(Launches()[k].program, expected[k][0]);
    EXPECT_EQ(Launches()[k].arguments, expected[k]);
    EXPECT_EQ(Launches()[k].working_directory, "");
  }
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

// The backslashes make this a single file name in the scratch folder; ShutDownComputer still
// launches systemctl.
TEST_F(ProcessesTest, TheWindowsShutdownProgramIsNeverLookedFor) {
  test_support::ScratchFolder folder;
  ASSERT_TRUE(folder.Make("shutdown"));
  ASSERT_TRUE(folder.Enter());
  std::filesystem::copy_file(kProbe, "C:\\Windows\\System32\\shutdown.exe");
  rp::ShutDownComputer();
  ASSERT_EQ(Launches().size(), 1u);
  EXPECT_EQ(Launches()[0].program, "/usr/bin/systemctl");
}

// Fixed answers: no slow machine, boot mode 0, and SetPrivilege fails for both names tried.
TEST(SystemServicesTest, MetricsAndPrivilegesAnswerNothing) {
  EXPECT_EQ(rp::IsSlowMachine(), 0);
  EXPECT_EQ(rp::BootMode(), 0);
  EXPECT_FALSE(rp::SetPrivilege("SeShutdownPrivilege", true));
  EXPECT_FALSE(rp::SetPrivilege("", false));
}

// SortTexts orders the first n texts by byte value, so uppercase comes before lowercase and a byte
// above 0x7F comes after all ASCII. It prints one row per forward-and-back pass with 1-based
// bounds. An n below 2 prints and moves nothing, and texts past n stay where they are.
TEST(SortTextsTest, ShakesTextsIntoByteOrderAndReportsEachDoublePass) {
  struct Case {
    Words texts;
    int32_t n;
    Words sorted;
    std::string rows;
  };
  // Worked case: for d c b a, the first pass puts a first and d last, so the second covers only
  // 2..3. An already sorted list still prints its first pass before stopping.
  const Case cases[] = {
      {{"pear", "apple", "plum"}, 3, {"apple", "pear", "plum"}, "LEFT=1 RIGHT=3\n"},
      {{"apple", "pear", "plum"}, 3, {"apple", "pear", "plum"}, "LEFT=1 RIGHT=3\n"},
      {{"d", "c", "b", "a"}, 4, {"a", "b", "c", "d"}, "LEFT=1 RIGHT=4\nLEFT=2 RIGHT=3\n"},
      {{"ab", "a", "B", "\xe1", "A"}, 5, {"A", "B", "a", "ab", "\xe1"}, "LEFT=1 RIGHT=5\nLEFT=2 RIGHT=3\n"},
      {{"b", "a", "c"}, 2, {"a", "b", "c"}, "LEFT=1 RIGHT=2\n"},
      {{"b", "a"}, 1, {"b", "a"}, ""},
      {{"b", "a"}, 0, {"b", "a"}, ""},
      {{"b", "a"}, -5, {"b", "a"}, ""},
  };
  for (const Case& c : cases) {
    Words texts = c.texts;
    // The pass rows go to stdout, so they are captured around each call.
    testing::internal::CaptureStdout();
    rp::SortTexts(texts, c.n);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.rows) << c.texts[0];
    EXPECT_EQ(texts, c.sorted) << c.texts[0];
  }
}

// With a three-string span over five strings and n = 1000, the count is held to the span. That
// gives one pass over 1..3, and the last two strings are untouched.
TEST(SortTextsTest, ACountBeyondTheArrayTouchesNothingPastIt) {
  Words storage = {"z", "y", "x", "a", "b"};
  testing::internal::CaptureStdout();
  rp::SortTexts(std::span<std::string>(storage.data(), 3), 1000);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "LEFT=1 RIGHT=3\n");
  EXPECT_EQ(storage, (Words{"x", "y", "z", "a", "b"}));
}

}  // namespace
