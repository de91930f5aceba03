/*
 * Checks the message box wrapper: words for buttons, icon and modality become a style number,
 * answers come back as lower-case words, and unknown words give a plain box. It also covers how
 * scripted answers are handed out, caption and text passing unchanged, the version and banner, and
 * ReleaseConsole run in child processes. The fixture resets the headless host, so each test starts
 * with no recorded boxes and no queued answers.
 */
#include "toolkit/platform/message_boxes.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "host/headless/script.h"

namespace rp = revarovid::platform;

namespace {

class MessageBoxesTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(1024, 768); }
};

TEST_F(MessageBoxesTest, WordsMakeTheStyle) {
  const struct {
    const char* buttons;
    const char* icon;
    const char* modality;
    uint32_t style;
  } cases[] = {
      {"OK", "X", "SYSTEM", 0 + 16 + 4096},
      {"ok/cancel", "?", "application", 1 + 32 + 8192},
      {"Abort/Retry/Ignore", "!", "", 2 + 48},
      {"YES/NO/CANCEL", "i", "System", 3 + 64 + 4096},
      {"yes/no", "?", "system", 4 + 32 + 4096},
      {"RETRY/CANCEL", "I", "APPLICATION", 5 + 64 + 8192},
      {"MAYBE", "*", "", 0},
      {"", "", "", 0},
      {"YES NO", "x ", "TASK", 0},
      {"OK/", "!!", "SYSTEMS", 0},
  };
  for (const auto& c : cases) {
    headless::ClearMessageBoxes();
    headless::AnswerMessageBox(1);
    rp::AskBox("Caption", "Text", c.buttons, c.icon, c.modality);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u) << c.buttons;
    EXPECT_EQ(headless::MessageBoxes()[0].style, c.style) << c.buttons << " " << c.icon << " " << c.modality;
  }
}

TEST_F(MessageBoxesTest, AnswersBecomeWords) {
  const struct {
    int32_t answer;
    const char* word;
  } cases[] = {{1, "ok"},    {2, "cancel"}, {3, "abort"}, {4, "retry"}, {5, "ignore"},
               {6, "yes"},   {7, "no"},     {0, ""},      {10, ""},     {-1, ""}};
  for (const auto& c : cases) {
    headless::AnswerMessageBox(c.answer);
    EXPECT_EQ(rp::AskBox("Q", "?", "ABORT/RETRY/IGNORE", "", ""), c.word) << c.answer;
  }
}

TEST_F(MessageBoxesTest, UnknownWordsGiveAPlainOkBoxAnsweredOk) {
  for (const char* word : {"MAYBE", "*", ""}) {
    headless::ClearMessageBoxes();
    // No answer is queued here, and the plain box still gives "ok".
    EXPECT_EQ(rp::AskBox("Error", "plain", word, word, word), "ok") << word;
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].style, 0u);
  }
}

TEST_F(MessageBoxesTest, AnAnswerGoesToTheFirstBoxThatOffersIt) {
  // An unexpected OK box does not eat the Yes queued for the question after it.
  headless::AnswerMessageBox(6);
  headless::AnswerMessageBox(1);
  // The queue holds 6 then 1. This OK box skips the 6 it does not offer and takes 1, leaving 6 for
  // the yes/no question. The two later OK boxes find the queue empty and still record 1.
  EXPECT_EQ(rp::AskBox("Error", "informs", "OK", "!", ""), "ok");
  EXPECT_EQ(rp::AskBox("Quit", "sure?", "YES/NO", "?", ""), "yes");
  EXPECT_EQ(rp::AskBox("Error", "informs", "OK", "!", ""), "ok");
  EXPECT_EQ(rp::AskBox("Error", "informs", "OK", "!", ""), "ok");
  ASSERT_EQ(headless::MessageBoxes().size(), 4u);
  EXPECT_EQ(headless::MessageBoxes()[1].answer, 6);
  EXPECT_EQ(headless::MessageBoxes()[2].answer, 1);
}

TEST_F(MessageBoxesTest, LowerCaseYesNoQuestionIsSystemModal) {
  headless::AnswerMessageBox(6);
  headless::AnswerMessageBox(7);
  EXPECT_EQ(rp::AskBox("Quit", "Sure?", "yes/no", "?", "system"), "yes");
  EXPECT_EQ(rp::AskBox("Quit", "Sure?", "yes/no", "?", "system"), "no");
  ASSERT_EQ(headless::MessageBoxes().size(), 2u);
  // The lower-case words give the same style as "yes/no", "?" and "system" in the style table.
  EXPECT_EQ(headless::MessageBoxes()[1].style, 4u + 32u + 4096u);
}

TEST_F(MessageBoxesTest, CaptionAndTextPassUnchanged) {
  const std::string greek = "\xC3\xE5\xE9\xDC \xF3\xEF\xF5";  // Windows-1253 bytes
  headless::AnswerMessageBox(1);
  rp::AskBox("Bmp Files", " Cannot open files of filetype \"gif\"" + greek, "OK", "!", "APPLICATION");
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].caption, "Bmp Files");
  // The Windows-1253 bytes reach the box unchanged, with no conversion.
  EXPECT_EQ(headless::MessageBoxes()[0].text, " Cannot open files of filetype \"gif\"" + greek);
  EXPECT_EQ(headless::MessageBoxes()[0].style, 48u + 8192u);
}

TEST_F(MessageBoxesTest, VersionAndBanner) {
  EXPECT_EQ(rp::ToolkitVersion(), "0.913");
  rp::ShowToolkitBanner();
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  const headless::ShownMessageBox& box = headless::MessageBoxes()[0];
  EXPECT_EQ(box.caption, "Orvan`s Unit");
  const std::string prefix = "Using orvanunit version 0.913";
  EXPECT_EQ(box.text.substr(0, prefix.size()), prefix);
  // The text must run at least 20 characters past the version line.
  EXPECT_GT(box.text.size(), prefix.size() + 20);  // the credits follow
  EXPECT_EQ(box.style, 4096u);
}

// Runs body in a child process with a terminal on standard output and
// returns its exit status; the parent's own descriptors stay as they are.
int InChildWithTerminal(int (*body)()) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
  const char* slave_name = ptsname(master);
  if (slave_name == nullptr) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    // O_NOCTTY keeps the slave from becoming the child's controlling terminal. 90 marks a failure
    // to attach it.
    const int slave = open(slave_name, O_RDWR | O_NOCTTY);
    if (slave < 0 || dup2(slave, STDOUT_FILENO) != STDOUT_FILENO) _exit(90);
    close(slave);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

bool IsNullDevice(int fd) {
  // Matches the descriptor's device number against /dev/null's and requires a character device.
  struct stat of_fd {}, of_null {};
  return fstat(fd, &of_fd) == 0 && stat("/dev/null", &of_null) == 0 && of_fd.st_rdev == of_null.st_rdev &&
         S_ISCHR(of_fd.st_mode);
}

TEST_F(MessageBoxesTest, ReleaseConsoleDetachesTheTerminal) {
  // Each distinct return code names the check that failed. A lambda without captures converts to
  // the plain function pointer InChildWithTerminal takes.
  const int status = InChildWithTerminal([]() {
    if (isatty(STDOUT_FILENO) != 1) return 10;
    rp::ReleaseConsole();
    if (isatty(STDOUT_FILENO) == 1) return 11;
    if (!IsNullDevice(STDOUT_FILENO)) return 12;
    if (!headless::MessageBoxes().empty()) return 13;
    return 0;
  });
  EXPECT_EQ(status, 0);
}

TEST_F(MessageBoxesTest, ReleaseConsoleThatCannotDetachSaysSo) {
  const int status = InChildWithTerminal([]() {
    // No new descriptor can be opened, so the null device cannot be reached.
    const rlimit none{0, 0};
    // A limit of 0 on open descriptors makes the attempt to reach the null device fail.
    if (setrlimit(RLIMIT_NOFILE, &none) != 0) return 20;
    rp::ReleaseConsole();
    const auto& boxes = headless::MessageBoxes();
    if (boxes.size() != 1) return 21;
    if (boxes[0].caption != "Orvan`s Graphic System Error") return 22;
    if (boxes[0].text != "Could not free console !") return 23;
    if (boxes[0].style != 48) return 24;
    return 0;
  });
  EXPECT_EQ(status, 0);
}

TEST_F(MessageBoxesTest, ReleaseConsoleWithoutATerminalDoesNothing) {
  // Forks directly, because InChildWithTerminal would put a terminal on standard output.
  const pid_t pid = fork();
  if (pid == 0) {
    const int null_fd = open("/dev/null", O_RDWR);
    // Points all three standard descriptors at the null device, so no terminal remains.
    for (int fd = 0; fd <= 2; ++fd) dup2(null_fd, fd);
    const rlimit none{0, 0};
    setrlimit(RLIMIT_NOFILE, &none);  // any attempt to open would fail and show a box
    rp::ReleaseConsole();
    // With opening blocked, an empty box list shows that ReleaseConsole made no attempt at all.
    _exit(headless::MessageBoxes().empty() ? 0 : 30);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
