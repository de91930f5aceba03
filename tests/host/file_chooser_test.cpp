/*
 * Drives host::RunFileChooser with a probe program whose printed output, repeat count, exit status
 * and delay come from environment variables. The tests check how exit codes map to chosen,
 * cancelled or failed, and that long output reaches the path in full. They also check that a
 * chooser still running is ended once the keep-going callback returns false. host::Utf8ToCp1253 is
 * checked for characters it cannot map.
 */
#include "host/file_chooser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/code_page.h"

namespace {

// The probe program stands in for the chooser; its environment says what it
// prints and how it ends.
class FileChooserTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Unset after each test, so one test's probe settings never reach the next one.
    for (const char* name : {"KELVO_PROBE_PRINT", "KELVO_PROBE_REPEAT", "KELVO_PROBE_EXIT", "KELVO_PROBE_SLEEP_MS"}) {
      unsetenv(name);
    }
  }
  static host::FileChoice Run(host::KeepGoing keep_going = nullptr) {
    return host::RunFileChooser(KELVO_PROCESS_PROBE, {"chooser", "--file-selection"}, keep_going);
  }
};

TEST_F(FileChooserTest, ExitZeroIsAChoiceOfTheWholePrintedPath) {
  setenv("KELVO_PROBE_PRINT", "/home/player/\xce\xb5\xce\xb9\xce\xba\xcf\x8c\xce\xbd\xce\xb1 1.jpg", 1);
  host::FileChoice choice = Run();
  EXPECT_EQ(choice.outcome, host::ChooserOutcome::kChosen);
  EXPECT_EQ(choice.path, "/home/player/\xce\xb5\xce\xb9\xce\xba\xcf\x8c\xce\xbd\xce\xb1 1.jpg");
  // The chosen path keeps its UTF-8 bytes, and only the explicit conversion turns them into
  // single-byte Windows-1253 text.
  EXPECT_EQ(host::Utf8ToCp1253(choice.path), "/home/player/\xe5\xe9\xea\xfc\xed\xe1 1.jpg");

  // Far more than a pipe holds at once, and more than any fixed buffer.
  setenv("KELVO_PROBE_PRINT", "/0123456789abcdef", 1);
  setenv("KELVO_PROBE_REPEAT", "20000", 1);
  choice = Run();
  EXPECT_EQ(choice.outcome, host::ChooserOutcome::kChosen);
  // 17 bytes printed 20000 times is 340000 bytes, and all of them must end up in the path.
  EXPECT_EQ(choice.path.size(), 17u * 20000u);
}

TEST_F(FileChooserTest, ExitOneIsACancelAndOtherEndsAreFailures) {
  setenv("KELVO_PROBE_EXIT", "1", 1);
  EXPECT_EQ(Run().outcome, host::ChooserOutcome::kCancelled);
  setenv("KELVO_PROBE_EXIT", "5", 1);
  setenv("KELVO_PROBE_PRINT", "/not/a/choice", 1);
  const host::FileChoice failed = Run();
  EXPECT_EQ(failed.outcome, host::ChooserOutcome::kFailed);
  // Output printed before a failing exit is discarded, so the path stays empty.
  EXPECT_EQ(failed.path, "");
  EXPECT_EQ(host::RunFileChooser("/no/such/chooser", {"x"}, nullptr).outcome, host::ChooserOutcome::kFailed);
  // A bare program name that cannot be found fails just like an absolute path that does not exist.
  EXPECT_EQ(host::RunFileChooser("kelvo-no-such-chooser", {"x"}, nullptr).outcome, host::ChooserOutcome::kFailed);
}

// A global, because the callback takes no arguments, so the count must live outside it. Each test
// that uses it resets it first.
int checks = 0;
// Returns true on the first and second calls and false on the third.
bool StopAfterThreeChecks() { return ++checks < 3; }

TEST_F(FileChooserTest, AChooserIsEndedWhenTheWindowCanNoLongerWait) {
  setenv("KELVO_PROBE_SLEEP_MS", "60000", 1);
  setenv("KELVO_PROBE_PRINT", "/late/choice", 1);
  checks = 0;
  // The probe would sleep for a minute. Ending it counts as a cancel, and checks staying at
  // exactly 3 proves that no call is made after the first false.
  EXPECT_EQ(Run(StopAfterThreeChecks).outcome, host::ChooserOutcome::kCancelled);
  EXPECT_EQ(checks, 3);
}

TEST(CodePageTest, Utf8BecomesWindows1253WithQuestionMarksForTheRest) {
  EXPECT_EQ(host::Utf8ToCp1253("abc \xce\x91\xce\xa9 \xe2\x82\xac"), "abc \xc1\xd9 \x80");
  // Each piece with no single-byte form becomes one '?', and that includes stray or cut-short byte
  // sequences.
  EXPECT_EQ(host::Utf8ToCp1253("\xe4\xb8\xad \xff \xce"), "? ? ?");
}

}  // namespace
