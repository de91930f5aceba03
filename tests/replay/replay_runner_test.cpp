/*
 * Tests the replay runner in two stages: ParseScript turning script text into a Script of timed
 * steps, and RunScript driving the StandIn program with that Script. Parsing tests check each
 * command, pad lines, trailing comments, key names and error messages that start with the line
 * number. Run tests parse text with Parse, run StandIn in a scratch folder, then check the
 * Outcome's exit status, ended_at, ran_out, shots and message boxes. They also read the written
 * PNGs back through PngPixel. The observer test shares state with its callback through the
 * function-local vector that Observed returns, and clears it before each run.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "host/headless/script.h"
#include "host/message_box.h"
#include "tests/support/scratch_folder.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/window_setup.h"
#include "tools/replay_runner/replay_run.h"
#include "tools/replay_runner/replay_script.h"

namespace {

namespace plat = revarovid::platform;

// The pixel at (x, y) of a PNG file as 0x00BBGGRR; 0xFFFFFFFF when it cannot be read.
uint32_t PngPixel(const std::string& path, int32_t x, int32_t y, int32_t* width = nullptr) {
  // The simplified libpng API needs a zeroed image with its version set before begin_read.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // A read pixel always has a zero top byte, so 0xFFFFFFFF can never collide with a real pixel
  // value.
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return 0xFFFFFFFF;
  // The format is set after begin_read so finish_read converts any source to 3 bytes per pixel,
  // and PNG_IMAGE_SIZE on the next line sizes the buffer for that format.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  // A row stride of 0 asks for tightly packed rows, which is what the index arithmetic below
  // assumes.
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) return 0xFFFFFFFF;
  if (width != nullptr) *width = static_cast<int32_t>(image.width);
  // Example: width 801, x 400, y 300 gives (300*801+400)*3 = 722100.
  const size_t at = (static_cast<size_t>(y) * image.width + static_cast<size_t>(x)) * 3;
  // Red lands in the low byte, so pure red reads 0x000000FF, matching kRed.
  return rgb[at] | (rgb[at + 1] << 8) | (rgb[at + 2] << 16);
}

// A parse failure is recorded as a non-fatal expectation carrying the parser's message, and the
// script is still returned so the test runs on.
replay::Script Parse(const std::string& text) {
  replay::Script script;
  std::string error;
  EXPECT_TRUE(replay::ParseScript(text, script, error)) << error;
  return script;
}

TEST(ReplayScriptTest, ReadsEveryCommand) {
  const replay::Script script = Parse(
      "# a comment\n"
      "screen 800 600\r\n"
      "layout 00000408\n"
      "answer yes  # the first box\n"
      "answer 7\n"
      "\n"
      "0 shot first#1.png\n"
      "100 key up arrow\n"
      "+50 caps on\n"
      "+0 key W\n"
      "200 down Shift\n"
      "200 up 0x10\n"
      "300 move 10 20\n"
      "300 click 30 40 right\n"
      "310 buttondown 1 2\n"
      "320 buttonup 1 2 middle\n"
      "400 type aB 1\n"
      "+50 close\n");
  // The comment after "answer yes", the blank line and the CRLF ending must not disturb the
  // commands around them.
  EXPECT_EQ(script.screen_width, 800);
  EXPECT_EQ(script.screen_height, 600);
  EXPECT_EQ(script.layout, "00000408");
  // "answer yes" is stored as 6, while a number is kept as written.
  EXPECT_EQ(script.answers, (std::vector<int32_t>{6, 7}));
  using K = replay::StepKind;
  struct Expected {
    uint32_t at;
    K kind;
    uint32_t key;
    bool caps;
    int32_t x, y, button;
  };
  // Worked times: "+50 caps on" yields no step but turns caps on for the steps after it, so "+0
  // key W" sits at 100+50 = 150. "type aB 1" at 400 becomes one key per character 50 ms apart (A
  // 400, B 450, space 500, 1 550). Caps is off for 'a' and on for 'B', and the on state carries
  // through space and '1'. "+50 close" counts from 550. The button defaults to 1, and right gives
  // 3 and middle gives 2.
  const Expected expected[] = {
      {0, K::kShot, 0, false, 0, 0, 1},        {100, K::kKey, 0x26, false, 0, 0, 1},
      {150, K::kKey, 'W', true, 0, 0, 1},      {200, K::kKeyDown, 0x10, true, 0, 0, 1},
      {200, K::kKeyUp, 0x10, true, 0, 0, 1},   {300, K::kMove, 0, true, 10, 20, 1},
      {300, K::kClick, 0, true, 30, 40, 3},    {310, K::kButtonDown, 0, true, 1, 2, 1},
      {320, K::kButtonUp, 0, true, 1, 2, 2},   {400, K::kKey, 'A', false, 0, 0, 1},
      {450, K::kKey, 'B', true, 0, 0, 1},       {500, K::kKey, ' ', true, 0, 0, 1},
      {550, K::kKey, '1', true, 0, 0, 1},      {600, K::kClose, 0, true, 0, 0, 1},
  };
  // The 14 steps come from 18 lines only because the setting lines and caps yield no step and type
  // expands into four.
  ASSERT_EQ(script.steps.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const replay::Step& s = script.steps[i];
    EXPECT_EQ(s.at, expected[i].at);
    EXPECT_EQ(s.kind, expected[i].kind);
    // The key and caps columns matter only for key steps, and position and button only for mouse
    // steps; the other columns are not compared.
    if (s.kind == K::kKey || s.kind == K::kKeyDown || s.kind == K::kKeyUp) {
      EXPECT_EQ(s.key, expected[i].key);
      EXPECT_EQ(s.caps_lock, expected[i].caps);
    }
    if (s.kind == K::kMove || s.kind == K::kClick || s.kind == K::kButtonDown || s.kind == K::kButtonUp) {
      EXPECT_EQ(s.x, expected[i].x);
      EXPECT_EQ(s.y, expected[i].y);
      EXPECT_EQ(s.button, expected[i].button);
    }
  }
  // A '#' glued inside a word stays part of the file name.
  EXPECT_EQ(script.steps[0].file, "first#1.png");
}

TEST(ReplayScriptTest, ReadsPadLines) {
  using host::display::PadButton;
  const replay::Script script = Parse(
      "answer pad\n"
      "answer PAD\n"
      "100 pad 1 plug\n"
      "+10 pad 2 PRESS a\n"
      "+10 pad 2 down Up\n"
      "+10 pad 2 up up\n"
      "+10 pad 1000 stick -32768 32767\n"
      "+10 pad 1 unplug\n"
      "+10 pad 1 press back\n"
      "+10 pad 1 press start\n"
      "+10 pad 1 press b\n"
      "+10 pad 1 press left\n"
      "+10 pad 1 press right\n"
      "+10 pad 1 press down\n");
  // "answer pad" is read in any letter case and becomes kAnswerFromInput.
  EXPECT_EQ(script.answers, (std::vector<int32_t>{headless::kAnswerFromInput, headless::kAnswerFromInput}));
  using K = replay::StepKind;
  const struct {
    K kind;
    int32_t pad;
    PadButton button;
  } expected[] = {{K::kPadPlug, 1, PadButton::kOther},   {K::kPadPress, 2, PadButton::kA},
                  {K::kPadDown, 2, PadButton::kUp},       {K::kPadUp, 2, PadButton::kUp},
                  {K::kPadStick, 1000, PadButton::kOther}, {K::kPadUnplug, 1, PadButton::kOther},
                  {K::kPadPress, 1, PadButton::kBack},    {K::kPadPress, 1, PadButton::kStart},
                  {K::kPadPress, 1, PadButton::kB},       {K::kPadPress, 1, PadButton::kLeft},
                  {K::kPadPress, 1, PadButton::kRight},   {K::kPadPress, 1, PadButton::kDown}};
  ASSERT_EQ(script.steps.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    // Each "+10" counts from the step before it, so step i sits at 100 + 10*i.
    EXPECT_EQ(script.steps[i].at, 100 + 10 * i);
    EXPECT_EQ(script.steps[i].kind, expected[i].kind);
    EXPECT_EQ(script.steps[i].pad, expected[i].pad);
    EXPECT_EQ(script.steps[i].pad_button, expected[i].button);
  }
  // The stick takes both axes into x and y, down to -32768 and up to 32767.
  EXPECT_EQ(script.steps[4].x, -32768);
  EXPECT_EQ(script.steps[4].y, 32767);
}

// Every field of a script, one step a line, to compare two readings.
std::string Describe(const replay::Script& script) {
  // Every field is joined into one string, so two parses compare with a single equality and any
  // difference shows in the failure text.
  std::string text = std::to_string(script.screen_width) + "x" + std::to_string(script.screen_height) + " " +
                     script.layout + " answers";
  for (int32_t a : script.answers) text += " " + std::to_string(a);
  for (const replay::Step& s : script.steps) {
    text += "\n" + std::to_string(s.at) + " " + std::to_string(static_cast<int>(s.kind)) + " key " +
            std::to_string(s.key) + (s.caps_lock ? " caps" : "") + " at " + std::to_string(s.x) + "," +
            std::to_string(s.y) + " button " + std::to_string(s.button) + " pad " + std::to_string(s.pad) + " " +
            std::to_string(static_cast<int>(s.pad_button)) + " file [" + s.file + "]";
  }
  return text;
}

// Each line is parsed bare once, then with each comment and with LF and CRLF endings, and must
// describe identically. " # key B # again" checks that text after a '#' is never read as a second
// command.
TEST(ReplayScriptTest, ACommentAfterACommandIsReadAsNothingOnEveryKindOfLine) {
  const char* lines[] = {
      "100 key A",          "100 key up arrow",    "100 down shift",       "100 up 0x10",
      "100 type hello 1",   "100 caps on",         "100 move 10 20",       "100 click 10 20 right",
      "100 buttondown 1 2", "100 buttonup 1 2",    "100 pad 1 plug",       "100 pad 2 unplug",
      "100 pad 1 press a",  "100 pad 1 down back", "100 pad 1 stick 5 -6", "100 close",
      "100 shot out.png",   "100 shot first#1.png", "+5 key B",            "screen 800 600",
      "layout 00000408",    "answer yes",          "answer pad",           "answer 7",
  };
  const char* comments[] = {" # a comment", "   # several blanks", "\t#tab", " #", " # key B # again"};
  for (const char* line : lines) {
    const std::string plain = Describe(Parse(std::string(line) + "\n"));
    for (const char* comment : comments) {
      SCOPED_TRACE(std::string(line) + comment);
      EXPECT_EQ(Describe(Parse(std::string(line) + comment + "\n")), plain);
      EXPECT_EQ(Describe(Parse(std::string(line) + comment + "\r\n")), plain);
    }
  }
  // A '#' inside a word is no comment.
  EXPECT_EQ(Parse("100 shot a#b.png # the file\n").steps.at(0).file, "a#b.png");
  // Two steps for "ab" confirm that type yields one key step per character.
  EXPECT_EQ(Parse("100 type ab\n").steps.size(), 2u);
}

// rfind(prefix, 0) == 0 is a starts-with test, so only the start of each message is fixed.
TEST(ReplayScriptTest, RefusesFaultyLinesWithTheirNumber) {
  const struct {
    std::string text;
    const char* error_start;
  } cases[] = {
      {"100 key up arrow\n50 key A\n", "line 2: the time is earlier"},
      {"100 key nokey\n", "line 1: no key is named \"nokey\""},
      {"100 key nokey   # a comment\n", "line 1: no key is named \"nokey\""},
      {"screen 800 600\n100 type a+b # a comment\n", "line 2: type cannot type the character '+'"},
      {"100 key F13\n", "line 1: no key"},
      {"100 key 0x100\n", "line 1: no key"},
      {"100 jump\n", "line 1: unknown command"},
      {"-5 key A\n", "line 1: a line starts with"},
      {"1x key A\n", "line 1: the time is not"},
      {"99999999999 key A\n", "line 1: the time is too large"},
      {"10 click 5\n", "line 1: CLICK needs x and y"},
      {"10 click 5 6 sideways\n", "line 1: a button is"},
      {"10 move 5 6 left\n", "line 1: a button is"},
      {"10 type a+b\n", "line 1: type cannot type the character '+'"},
      {"10 type\n", "line 1: type needs a text"},
      {"10 type " + std::string(1001, 'a') + "\n", "line 1: type needs a text"},
      {"10 shot\n", "line 1: shot needs a file name"},
      {"10 caps maybe\n", "line 1: caps takes on or off"},
      {"10 close now\n", "line 1: close takes nothing more"},
      {"screen 100 100\n", "line 1: screen takes"},
      {"layout 409\n", "line 1: layout takes eight hex digits"},
      {"answer perhaps\n", "line 1: answer takes"},
      {"10 pad\n", "line 1: pad needs the pad's number"},
      {"10 pad 0 plug\n", "line 1: pad needs the pad's number"},
      {"10 pad x plug\n", "line 1: pad needs the pad's number"},
      {"10 pad 1 plug in\n", "line 1: pad N plug and pad N unplug take nothing more"},
      {"10 pad 1 press x\n", "line 1: pad N takes plug"},
      {"10 pad 1 press\n", "line 1: pad N takes plug"},
      {"10 pad 1 press a b\n", "line 1: pad N takes plug"},
      {"10 pad 1 hold a\n", "line 1: pad N takes plug"},
      {"10 pad 1 stick 5\n", "line 1: pad N stick takes x and y"},
      {"10 pad 1 stick 0 40000\n", "line 1: pad N stick takes x and y"},
      {"hello\n", "line 1: a line starts with"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    replay::Script script;
    std::string error;
    EXPECT_FALSE(replay::ParseScript(c.text, script, error));
    // Example: the 1001-character type text is refused with the same message as an empty one, so
    // type's length limit lies below 1001.
    EXPECT_EQ(error.rfind(c.error_start, 0), 0u) << error;
  }
}

TEST(ReplayScriptTest, NamesKeysAsTheKeyTableDoes) {
  // Key names match regardless of case, and "0x" hex codes are accepted as given.
  EXPECT_EQ(replay::KeyCode("escape"), 0x1Bu);
  EXPECT_EQ(replay::KeyCode("PAUSE"), 0x13u);
  EXPECT_EQ(replay::KeyCode("Left Arrow"), 0x25u);
  EXPECT_EQ(replay::KeyCode("f1"), 0x70u);
  EXPECT_EQ(replay::KeyCode("F12"), 0x7Bu);
  // A letter maps to its upper-case character code.
  EXPECT_EQ(replay::KeyCode("z"), static_cast<uint32_t>('Z'));
  EXPECT_EQ(replay::KeyCode("0x6e"), 0x6Eu);
  // A code of 0 means no key, as for an empty name or F0.
  EXPECT_EQ(replay::KeyCode(""), 0u);
  EXPECT_EQ(replay::KeyCode("F0"), 0u);
}

// A stand-in for the game: red for 1000 ms, then blue; each key pressed is
// drawn as a dot in the next column of row 0, green when its name came in
// upper case (Caps Lock on), white otherwise; Q asks a question with a Greek
// caption and ends with 5 on Yes; input that ends for good ends it with 4.
int StandIn() {
  if (!plat::OpenMainWindow("StandIn", 0, 0, 0)) return 1;
  plat::FillWindow(plat::MakeColour(255, 0, 0));
  // Shots at 500 and 1000 still see red and the one at 1001 sees blue, so the runner's clock
  // passes through this Delay before the second fill.
  plat::Delay(1000);
  plat::FillWindow(plat::MakeColour(0, 0, 255));
  int32_t column = 0;
  for (;;) {
    const std::string key = plat::WaitKey();
    // The check follows WaitKey, so a close or a script with no more input ends the program with
    // 4.
    if (plat::InputHasEnded()) {
      plat::CloseMainWindow();
      return 4;
    }
    // A "No" answer continues the loop, so the program keeps waiting for keys.
    if (plat::UpperCase(key) == "Q") {
      if (host::MessageBox("\xc5\xf1\xfe\xf4\xe7\xf3\xe7", "Quit?\nReally?", 36) == host::kAnswerYes) {
        plat::CloseMainWindow();
        return 5;
      }
      continue;
    }
    // Only letters can count as upper case. The white dot for "key A" with caps off shows the
    // runner delivers a lower-case name unless caps is on.
    const bool upper = key == plat::UpperCase(key) && key != plat::LowerCase(key);
    plat::PutPixel(column++, 0, upper ? plat::MakeColour(0, 255, 0) : plat::MakeColour(255, 255, 255));
    }
}

// These follow PngPixel's 0x00BBGGRR order.
constexpr uint32_t kRed = 0x000000FF, kBlue = 0x00FF0000, kWhite = 0x00FFFFFF, kGreen = 0x0000FF00;

class ReplayRunTest : public ::testing::Test {
 protected:
  // Shot file names in the scripts are relative to this fresh folder.
  void SetUp() override {
    ASSERT_TRUE(folder_.Make("kelvo_replay"));
    ASSERT_TRUE(folder_.Enter());
  }
  replay::Outcome RunText(const std::string& text) {
    return replay::RunScript(Parse(text), StandIn, folder_.Path().string());
  }
  uint32_t Pixel(const std::string& shot, int32_t x, int32_t y) { return PngPixel(folder_.File(shot), x, y); }
  test_support::ScratchFolder folder_;
};

TEST_F(ReplayRunTest, ShotsShowTheWindowAsItWasWhenTheClockReachedTheirTimes) {
  const replay::Outcome outcome = RunText(
      "screen 800 600\n"
      "answer yes\n"
      "500 shot during_sleep.png\n"
      "1000 shot end_of_sleep.png\n"
      "1001 shot after_sleep.png\n"
      "1200 key A\n"
      "1250 shot after_one_key.png\n"
      "1300 caps on\n"
      "1300 key B\n"
      "1400 shot after_two_keys.png\n"
      "1500 key Q\n"
      "9000 shot never.png\n");
  // Exit status 5 and ended_at 1500 come from the Yes answer to the box opened by Q.
  EXPECT_EQ(outcome.exit_status, 5);
  EXPECT_EQ(outcome.ran_out, "");
  EXPECT_EQ(outcome.ended_at, 1500u);
  ASSERT_EQ(outcome.shots.size(), 6u);
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(outcome.shots[i].written) << i;
  // A shot timed after the program ended is still listed with its path, but nothing is written.
  EXPECT_FALSE(outcome.shots[5].written);
  EXPECT_EQ(outcome.shots[5].path, folder_.File("never.png"));
  EXPECT_FALSE(std::filesystem::exists(folder_.File("never.png")));

  int32_t width = 0;
  EXPECT_EQ(PngPixel(folder_.File("during_sleep.png"), 400, 300, &width), kRed);
  // The window reaches from 0 to the screen's width, both edges included.
  EXPECT_EQ(width, 801);
  EXPECT_EQ(Pixel("end_of_sleep.png", 400, 300), kRed);
  EXPECT_EQ(Pixel("after_sleep.png", 400, 300), kBlue);
  EXPECT_EQ(Pixel("after_one_key.png", 0, 0), kWhite);
  EXPECT_EQ(Pixel("after_one_key.png", 1, 0), kBlue);
  EXPECT_EQ(Pixel("after_two_keys.png", 0, 0), kWhite);
  EXPECT_EQ(Pixel("after_two_keys.png", 1, 0), kGreen);
}

TEST_F(ReplayRunTest, TheBoxLogHasEveryBoxWithItsTimeAnswerAndUtf8Texts) {
  const replay::Outcome outcome = RunText(
      "answer no\n"
      "answer yes\n"
      "1100 key Q\n"
      "+100 key Q\n");
  EXPECT_EQ(outcome.exit_status, 5);
  // Each row is time, style, answer, the caption converted to UTF-8, and the text with its newline
  // escaped. The first Q at 1100 is answered No (7), so the loop goes on to the second Q at
  // 1100+100 = 1200, answered Yes (6).
  EXPECT_EQ(replay::BoxLog(outcome.boxes),
            "1100\t36\t7\t\xce\x95\xcf\x81\xcf\x8e\xcf\x84\xce\xb7\xcf\x83\xce\xb7\tQuit?\\nReally?\n"
            "1200\t36\t6\t\xce\x95\xcf\x81\xcf\x8e\xcf\x84\xce\xb7\xcf\x83\xce\xb7\tQuit?\\nReally?\n");
}

// The box holds the key A back; Space presses the focused Yes.
TEST_F(ReplayRunTest, ABoxAnsweredFromAPadTakesItsButtonsAndHoldsOtherInputBack) {
  const replay::Outcome outcome = RunText(
      "answer pad\n"
      "answer pad\n"
      "1000 pad 4 plug\n"
      "1100 key Q\n"
      "1150 key A\n"
      "1200 pad 4 press right    # to No\n"
      "1300 pad 4 press a\n"
      "1400 key Q\n"
      "1500 pad 4 press right\n"
      "1550 pad 4 press left     # back to Yes\n"
      "1600 key space\n");
  // The first box is answered from the pad: right moves to No and a presses it. The second box's
  // right then left returns focus to Yes, and the keyboard's space presses it at 1600.
  EXPECT_EQ(outcome.exit_status, 5);
  EXPECT_EQ(outcome.ended_at, 1600u);
  ASSERT_EQ(outcome.boxes.size(), 2u);
  EXPECT_EQ(outcome.boxes[0].answer, host::kAnswerNo);
  EXPECT_EQ(outcome.boxes[0].shown_at, 1100u);
  EXPECT_EQ(outcome.boxes[1].answer, host::kAnswerYes);
}

// Running out of input, or asking a question with no queued answer, sets ran_out and ends with 4.
// A close ends with 4 and leaves ran_out empty. Steps after close never run, so the Q at 1300
// opens no box.
TEST_F(ReplayRunTest, ScriptEndsAreReportedAndTheProgramEndsAsAfterAClose) {
  const struct {
    const char* text;
    int exit_status;
    const char* ran_out;
    size_t boxes;
  } cases[] = {
      {"1200 key A\n", 4, "the program waits for input but the test script holds no more input", 0},
      {"1200 key Q\n", 4, "a message box asks a question but the test queued no answer", 1},
      {"1200 close\n", 4, "", 0},
      {"1200 close\n1300 key Q\n", 4, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const replay::Outcome outcome = RunText(c.text);
    EXPECT_EQ(outcome.exit_status, c.exit_status);
    EXPECT_EQ(outcome.ran_out, c.ran_out);
    EXPECT_EQ(outcome.boxes.size(), c.boxes);
  }
}

TEST_F(ReplayRunTest, EachRunStartsFromAFreshBackend) {
  // This run leaves a 640 x 480 screen and caps on behind.
  RunText("screen 640 480\n1200 caps on\n1200 key A\n1300 close\n");
  const replay::Outcome outcome = RunText("10 shot small.png\n1100 key A\n1150 shot late.png\n1200 close\n");
  EXPECT_EQ(outcome.ended_at, 1200u);
  int32_t width = 0;
  EXPECT_EQ(PngPixel(folder_.File("small.png"), 0, 0, &width), kRed);
  // Without a screen line the width is 1025, and the A below draws white, so neither the earlier
  // screen size nor caps carried over.
  EXPECT_EQ(width, 1025);
  ASSERT_TRUE(outcome.shots[1].written) << outcome.shots[1].path;
  EXPECT_EQ(Pixel("late.png", 0, 0), kWhite);
}

std::vector<std::pair<uint32_t, host::Pixel>>& Observed() {
  // A function-local static lets the capture-free observer record its results; each test clears it
  // before running.
  static std::vector<std::pair<uint32_t, host::Pixel>> observed;
  return observed;
}

// The pixel is read from the live window, not from any file.
void ObserveCentre(const replay::ShotResult& shot) { Observed().push_back({shot.at, headless::WindowPixel(400, 300)}); }

TEST_F(ReplayRunTest, TheObserverSeesTheLiveWindowAtEachShotWithOrWithoutAFile) {
  // ParseScript refuses a shot without a file name, so the fileless shot is built by hand. It is
  // inserted at 1100, between 500 and 1200, to keep the steps in time order.
  replay::Script script = Parse("500 shot red.png\n1200 close\n");
  replay::Step look;
  look.kind = replay::StepKind::kShot;
  look.at = 1100;
  script.steps.insert(script.steps.begin() + 1, look);
  Observed().clear();
  const replay::Outcome outcome = replay::RunScript(script, StandIn, folder_.Path().string(), ObserveCentre);
  ASSERT_EQ(outcome.shots.size(), 2u);
  // The fileless shot reports written as true, yet the folder below ends with a single entry, so
  // no file was made for it.
  EXPECT_TRUE(outcome.shots[1].written);
  EXPECT_EQ(Observed(), (std::vector<std::pair<uint32_t, host::Pixel>>{{500, kRed}, {1100, kBlue}}));
  // Counting the directory's entries this way confirms that only red.png exists.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);
}

}  // namespace
