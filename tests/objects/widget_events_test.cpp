/*
 * Tests drive the widget event loop through a headless host. Each test creates on-screen objects
 * and queues timed mouse moves, clicks and key presses. It then runs WidgetStep passes until input
 * ends and checks object values, hovered and focused names, cursor images and window pixels. The
 * suite setup writes the game files once into a scratch folder, and each test's SetUp opens a
 * fresh window, drains its messages and resets the object table, drawing, events, text memory and
 * input language. Tests that need a second scripted round reopen the window and call
 * ResetWidgetStep before queuing more input.
 */
#include "toolkit/objects/widget_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/cursor_file.h"
#include "host/headless/script.h"
#include "host/messages.h"
#include "host/surface.h"
#include "tests/objects/solid_pictures.h"
#include "tests/support/picture_cells.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/status_rows.h"
#include "tests/support/test_window.h"
#include "toolkit/objects/cursor_table.h"
#include "toolkit/objects/object_table.h"
#include "toolkit/objects/resource_directory.h"
#include "toolkit/objects/text_memory.h"
#include "toolkit/objects/widget_drawing.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/input_language.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "tools/asset_generator/game_files.h"

namespace ro = revarovid::objects;
namespace rp = revarovid::platform;
namespace pic = revarovid::pictures;

namespace {

// Window size passed to every OpenFreshWindow call here; the corner-dot checks read pixels a few
// steps in from this bottom-right corner.
constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 480;
// SetUp fills the whole window with this, and tests count black pixels inside a caption button's
// area to recognise its plain look.
constexpr host::Pixel kBlack = 0;
// Expected at the marked pixel once the pointer leaves a button: the button face drawn again over
// the marker.
const host::Pixel kFace = rp::MakeColour(192, 192, 192);
const host::Pixel kHoverCaption = rp::MakeColour(255, 230, 23);
// Written by Mark; finding it still on screen in a later pass shows that nothing redrew that pixel
// in between.
const host::Pixel kMarker = rp::MakeColour(255, 0, 255);
using host::kVkEscape;
using host::kVkReturn;
using host::kVkSpace;
using host::kVkTab;
using host::kVkF1;

// The hover test expects a pixel written by Mark through the main window surface to be read back
// here.
host::Pixel At(int32_t x, int32_t y) { return headless::WindowPixel(x, y); }
void Mark(int32_t x, int32_t y) { host::SetPixel(rp::MainWindowSurface(), x, y, kMarker); }

// Counts reports from the headless script that its input is used up; SetUp zeroes it, and
// RunWhileScripted stops once it is non-zero.
int exhausted_scripts = 0;
void NoteExhaustedScript(const char*) { ++exhausted_scripts; }

// The pixels of one colour in a rectangle of the window at the moment the
// program first waits with nothing more to come.
struct LookAtRest {
  // Inclusive corners: for example 102..142 by 102..121 spans 41 × 20 = 820 pixels.
  int32_t x1, y1, x2, y2;
  host::Pixel colour;
  // -1 means not yet measured, so only the first exhaustion is counted.
  int32_t count = -1;
};
// Global because the exhausted handler is a plain function taking only a string; each case assigns
// it before running.
LookAtRest look_at_rest{};
// Also counts the exhaustion, like NoteExhaustedScript. It measures the rectangle only once, when
// count is still -1, so the result shows the window the first time the program waits with no input
// left.
void CountLookAtRest(const char*) {
  ++exhausted_scripts;
  if (look_at_rest.count >= 0) return;
  look_at_rest.count = 0;
  for (int32_t y = look_at_rest.y1; y <= look_at_rest.y2; ++y) {
    for (int32_t x = look_at_rest.x1; x <= look_at_rest.x2; ++x) {
      look_at_rest.count += headless::WindowPixel(x, y) == look_at_rest.colour ? 1 : 0;
    }
  }
}

class WidgetEventsTest : public ::testing::Test {
 protected:
  // The game's own files, with the cursors, written once for all tests.
  static void SetUpTestSuite() {
    folder_ = std::make_unique<test_support::ScratchFolder>();
    ASSERT_TRUE(folder_->Make("widget_events_test"));
    ASSERT_TRUE(test_support::OpenFreshWindow());
    pic::ResetPictureStore();
    pic::ResetPictureDrawing();
    std::string error;
    ASSERT_TRUE(kelvo::assets::WriteGameFiles(folder_->Path().string(), error)) << error;
  }
  static void TearDownTestSuite() { folder_.reset(); }

  // Also calls OpenFreshWindow, so each test starts from a 640 × 480 window whose exhaustion
  // reports go to NoteExhaustedScript.
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.width = kWidth, .height = kHeight, .on_exhausted = NoteExhaustedScript}));
    exhausted_scripts = 0;
    // Opening the window leaves messages of its own in the queue.
    host::Message spare;
    // Drains until PeekMessage finds nothing, so the scripted input is the first thing the passes
    // see.
    while (host::PeekMessage(spare, host::kNoWindow, true)) {
    }
    rp::ResetMouseButtons();
    test_support::ResetPictureCells(0);
    pic::ClearTransparentColour();
    ro::ResetObjectTable();
    ro::ResetWidgetDrawing();
    ro::ResetWidgetEvents();
    ro::ResetTextMemory();
    rp::SetInputLanguage("english");
    rp::SetTextCursor(0, 0);
    rp::SetTextColour(rp::MakeColour(255, 255, 255));
    const std::string resources = (folder_->Path() / kelvo::assets::kResourceFolder).string();
    // Points resource lookup at the resource subfolder written by the suite setup;
    // FindResourceDirectory must follow so the cursors and pictures are found.
    ro::SetDataFolders(&resources, 1);
    ro::FindResourceDirectory();
    // Set again after the directory search, so later text output starts at 0,0.
    rp::SetTextCursor(0, 0);
    host::FillRectangle(rp::MainWindowSurface(), 0, 0, kWidth, kHeight, kBlack);
    // Solid 12 × 12 pictures for buttons and check boxes. Blue is 60 times the digit, so "chks3"
    // comes out as (40, 40, 180), the colour the check box test expects for the checked look.
    for (const char* name : {"btns1", "btns2", "btns3", "chks1", "chks2", "chks3"}) {
      pictures_.Add(name, 12, 12, rp::MakeColour(40, name[3] == 's' ? 40 : 90, 60 * (name[4] - '0')));
    }
  }
  void TearDown() override {
    ro::ResetResourceDirectory();
    ro::ResetTextMemory();
    rp::SetInputLanguage("english");
  }

  // Times are relative to the headless clock, so a script is read in order of these offsets.
  static uint32_t Soon(uint32_t ms) { return headless::Now() + ms; }
  // Creates and draws the object, then returns its table index. x2 and y2 default to 0 for objects
  // sized by their own content.
  static int32_t Make(const std::string& name, const std::string& type, const std::string& value, int32_t x1,
                      int32_t y1, int32_t x2 = 0, int32_t y2 = 0) {
    const int32_t i = ro::CreateObject(name, type, value, "", "", "", x1, y1, x2, y2);
    ro::DrawObject(i);
    return i;
  }
  // Runs passes until no input can arrive; each pass runs after_pass.
  static int32_t RunUntilInputEnds(const std::function<void()>& after_pass = nullptr) {
    int32_t passes = 0;
    while (ro::WidgetStep()) {
      if (after_pass) after_pass();
      if (++passes > 100000) {
        ADD_FAILURE() << "the passes do not wait for input";
        break;
      }
    }
    return passes;
  }
  // With keyboard navigation on, passes over empty space only poll: run them
  // until the script is used up and a little longer.
  static void RunWhileScripted(const std::function<void()>& after_pass = nullptr) {
    for (int32_t extra = 0; extra < 20 && exhausted_scripts == 0;) {
      if (!ro::WidgetStep()) break;
      if (after_pass) after_pass();
      if (headless::PendingInput() == 0) ++extra;
    }
  }
  // Compares size, hot spot and every ARGB value with the cursor file; returns false when the file
  // cannot be read.
  static bool CursorShows(const char* name) {
    host::CursorImage expected;
    if (!host::ReadCursorFile(ro::CursorFile(name), expected)) return false;
    const host::CursorImage& shown = headless::CursorImage();
    return headless::CursorKind() == host::CursorKind::kImage && shown.width == expected.width &&
           shown.height == expected.height && shown.hot_x == expected.hot_x && shown.hot_y == expected.hot_y &&
           shown.argb == expected.argb;
  }
  // Inclusive on both corners, like LookAtRest.
  static int32_t CountIn(int32_t x1, int32_t y1, int32_t x2, int32_t y2, host::Pixel colour) {
    int32_t n = 0;
    for (int32_t y = y1; y <= y2; ++y) {
      for (int32_t x = x1; x <= x2; ++x) n += At(x, y) == colour ? 1 : 0;
    }
    return n;
  }

  // Static so the game files are written once and shared by every test in the suite.
  static std::unique_ptr<test_support::ScratchFolder> folder_;
  objects_test::SolidPictures pictures_;
};

std::unique_ptr<test_support::ScratchFolder> WidgetEventsTest::folder_;

// The hover test tells the cursors apart by image, so ARROW and SELECT must not have the same
// pixels.
TEST_F(WidgetEventsTest, TheCursorsOfTheGameDifferFromEachOther) {
  host::CursorImage arrow, select;
  ASSERT_TRUE(host::ReadCursorFile(ro::CursorFile("ARROW"), arrow));
  ASSERT_TRUE(host::ReadCursorFile(ro::CursorFile("SELECT"), select));
  EXPECT_NE(arrow.argb, select.argb);
}

TEST_F(WidgetEventsTest, TheHoverLookIsDrawnOnceWhileThePointerRestsAndTheArrowComesBackOnLeaving) {
  Make("go", "BUTTONC", "Go", 100, 100);
  // Pointer onto the button at 10 ms, idle keys from 20 to 60 ms, then away at 100 ms with one
  // last key so a pass sees the leave.
  headless::MoveMouse(Soon(10), 110, 110);
  // Keys nobody reads keep the passes going while the pointer rests.
  for (uint32_t k = 0; k < 5; ++k) headless::PressKey(Soon(20 + 10 * k), 'X');
  headless::MoveMouse(Soon(100), 400, 400);
  headless::PressKey(Soon(110), 'X');
  bool marked = false, kept_while_resting = false;
  // The first pass with "go" hovered checks the hover look and marks a pixel. Later passes while
  // it is still hovered must find the mark untouched, which shows the look is not redrawn every
  // pass.
  RunUntilInputEnds([&] {
    if (ro::HoveredName() == "go" && !marked) {
      EXPECT_GT(CountIn(102, 102, 142, 121, kHoverCaption), 2);
      EXPECT_TRUE(CursorShows("SELECT"));
      Mark(103, 103);
      marked = true;
    } else if (marked && ro::HoveredName() == "go") {
      kept_while_resting = At(103, 103) == kMarker;
    }
  });
  EXPECT_TRUE(marked);
  EXPECT_TRUE(kept_while_resting);
  // Left: drawn plain again, arrow cursor.
  EXPECT_EQ(ro::HoveredName(), "");
  EXPECT_EQ(At(103, 103), kFace);
  EXPECT_EQ(CountIn(102, 102, 142, 121, kHoverCaption), 0);
  EXPECT_GT(CountIn(102, 102, 142, 121, kBlack), 2);
  EXPECT_TRUE(CursorShows("ARROW"));
  // Hovering and leaving do not press the button.
  EXPECT_EQ(ro::ObjectValue("go"), "1");
}

// The pointer moves onto the object once and rests there, with no further
// input: the hover look is there while the program waits for the next message.
TEST_F(WidgetEventsTest, ThePointerComingToRestShowsTheHoverLookWhileThePassWaits) {
  // Each case gives the object and the rectangle and colour of its hover look: the yellow caption
  // for a button, blue text for a text box.
  const struct {
    const char* type;
    const char* value;
    int32_t x2;
    LookAtRest look;
  } cases[] = {
      {"BUTTONC", "Go", 0, {102, 102, 142, 121, kHoverCaption}},
      {"TEXTBOX", "Doran", 200, {101, 101, 199, 125, rp::MakeColour(0, 0, 255)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // SetUp is called again per case so the second case starts from a reset table and window.
    SetUp();
    // Replaced after SetUp, which installs NoteExhaustedScript with the fresh window.
    headless::SetExhaustedHandler(CountLookAtRest);
    Make("rest", c.type, c.value, 100, 100, c.x2);
    // Copying the case also resets count to its default of -1, so this case measures afresh.
    look_at_rest = c.look;
    headless::MoveMouse(Soon(10), 110, 110);
    RunUntilInputEnds();
    EXPECT_EQ(ro::HoveredName(), "rest");
    EXPECT_GT(look_at_rest.count, 2);
  }
}

// The click at 300,300 hits no object. The later move onto the check box still gives a hover, but
// the value stays "1" and nothing takes focus.
TEST_F(WidgetEventsTest, AClickOnEmptySpaceIsSwallowed) {
  Make("check", "CHECKBOX", "1", 100, 100);
  headless::Click(Soon(10), 300, 300);
  headless::MoveMouse(Soon(50), 105, 105);
  headless::PressKey(Soon(60), 'X');
  headless::PressKey(Soon(70), 'X');
  RunUntilInputEnds();
  EXPECT_EQ(ro::HoveredName(), "check");
  EXPECT_EQ(ro::ObjectValue("check"), "1");
  EXPECT_EQ(ro::FocusedName(), "");
}

TEST_F(WidgetEventsTest, ACheckBoxTogglesOnEveryClick) {
  Make("check", "CHECKBOX", "1", 100, 100);
  // Three clicks 100 ms apart; each must show up as its own change of value.
  for (uint32_t k = 0; k < 3; ++k) headless::Click(Soon(10 + 100 * k), 105, 105);
  std::vector<std::string> values = {"1"};
  RunUntilInputEnds([&] {
    if (ro::ObjectValue("check") != values.back()) values.push_back(ro::ObjectValue("check"));
  });
  // Values alternate "1" and "3", so three clicks end in "3".
  EXPECT_EQ(values, (std::vector<std::string>{"1", "3", "1", "3"}));
  EXPECT_EQ(At(101, 101), rp::MakeColour(40, 40, 180));  // "chks3", the checked look
  EXPECT_EQ(ro::FocusedName(), "check");
}

TEST_F(WidgetEventsTest, ACaptionButtonEndsInFourUntilReArmed) {
  Make("go", "BUTTONC", "Go", 100, 100);
  headless::Click(Soon(10), 110, 110);
  RunUntilInputEnds();
  EXPECT_EQ(ro::ObjectValue("go"), "4");
  // Drawn plain after passing through the pressed look.
  EXPECT_EQ(At(120, 100), rp::MakeColour(255, 255, 255));
  EXPECT_GT(CountIn(102, 102, 142, 121, kBlack), 2);

  // A fresh window gives a new script, and ResetWidgetStep lets passes run again after the first
  // script ended them.
  ASSERT_TRUE(test_support::OpenFreshWindow({.width = kWidth, .height = kHeight, .on_exhausted = NoteExhaustedScript}));
  ro::ResetWidgetStep();
  // A second click without re-arming passes through "3" and ends in "4" again.
  headless::Click(Soon(10), 110, 110);
  RunUntilInputEnds();
  EXPECT_EQ(ro::ObjectValue("go"), "4");

  // State 0 re-arms a button to "1", state 1 makes it "4" and state 2 makes it "3".
  ro::SetButtonState("go", 0);
  EXPECT_EQ(ro::ObjectValue("go"), "1");
  ro::SetButtonState("go", 1);
  EXPECT_EQ(ro::ObjectValue("go"), "4");
  ro::SetButtonState("go", 2);
  EXPECT_EQ(ro::ObjectValue("go"), "3");
  Make("check", "CHECKBOX", "1", 300, 100);
  // A check box does not take "4" from state 1; it stays "1".
  ro::SetButtonState("check", 1);
  EXPECT_EQ(ro::ObjectValue("check"), "1");
  Make("layer", "LAYER", "1", 300, 300, 310, 310);
  // A layer given state 1 becomes "3".
  ro::SetButtonState("layer", 1);
  EXPECT_EQ(ro::ObjectValue("layer"), "3");
  // An unknown name is expected to pass without effect on the objects.
  ro::SetButtonState("nobody", 0);
}

// Runs the passes, re-arming "go" whenever it ends in "4" as the menus do;
// counts its clicks and the changes of "check".
void CountClicks(int32_t& go_clicks, int32_t& check_changes) {
  std::string check = ro::ObjectValue("check");
  go_clicks = check_changes = 0;
  int32_t passes = 0;
  // WidgetStep runs before the pass counter grows, so the loop ends at once when input is over.
  while (ro::WidgetStep() && ++passes < 100000) {
    if (ro::ObjectValue("go") == "4") {
      ++go_clicks;
      ro::SetButtonState("go", 0);
    }
    if (ro::ObjectValue("check") != check) {
      check = ro::ObjectValue("check");
      ++check_changes;
    }
  }
}

TEST_F(WidgetEventsTest, EveryOneOfASeriesOfClicksTakesEffectOnce) {
  Make("go", "BUTTONC", "Go", 100, 100);
  Make("check", "CHECKBOX", "1", 300, 100);
  // Clicks on the caption button, the pointer moving a little between them;
  // then on the check box in quick succession (its click draws at once).
  uint32_t t = 10;
  // Six clicks 150 ms apart, each one pixel further right; then five check box clicks 30 ms apart,
  // from 910 ms to 1030 ms.
  for (int32_t k = 0; k < 6; ++k, t += 150) headless::Click(Soon(t), 110 + k, 110);
  for (int32_t k = 0; k < 5; ++k, t += 30) headless::Click(Soon(t), 305, 105);
  int32_t go_clicks = 0, check_changes = 0;
  CountClicks(go_clicks, check_changes);
  EXPECT_EQ(go_clicks, 6);
  EXPECT_EQ(check_changes, 5);
}

TEST_F(WidgetEventsTest, EveryOneOfASeriesOfClicksTakesEffectOnceWhileThePointerTravels) {
  Make("go", "BUTTONC", "Go", 100, 100);
  Make("check", "CHECKBOX", "1", 300, 100);
  // Each click comes after the caption button's pressed look is over.
  uint32_t t = 10;
  // Check box at t, then caption button at t + 150, with t advancing 300 ms a round.
  for (int32_t k = 0; k < 5; ++k, t += 300) {
    headless::Click(Soon(t), 305, 105);
    headless::Click(Soon(t + 150), 115 + k, 105);
  }
  int32_t go_clicks = 0, check_changes = 0;
  CountClicks(go_clicks, check_changes);
  EXPECT_EQ(go_clicks, 5);
  EXPECT_EQ(check_changes, 5);
}

TEST_F(WidgetEventsTest, ClicksOnTwoButtonsDuringThePressedLookKeepTheirPlaces) {
  Make("go", "BUTTONC", "Go", 100, 100);
  Make("check", "CHECKBOX", "1", 300, 100);
  // The check box is clicked while the caption button still shows its
  // pressed look, and the other way round.
  for (uint32_t k = 0; k < 5; ++k) {
    // Clicks alternate 60 ms apart, closer than the caption button's pressed look.
    headless::Click(Soon(10 + 120 * k), 305, 105);
    headless::Click(Soon(70 + 120 * k), 115, 105);
  }
  int32_t go_clicks = 0, check_changes = 0;
  CountClicks(go_clicks, check_changes);
  EXPECT_EQ(go_clicks, 5);
  EXPECT_EQ(check_changes, 5);
}

TEST_F(WidgetEventsTest, EveryOneOfAQuickSeriesOfClicksOnOneButtonTakesEffectOnce) {
  Make("go", "BUTTONC", "Go", 100, 100);
  // Faster than the pressed look: the clicks wait in the queue meanwhile.
  for (uint32_t k = 0; k < 4; ++k) headless::Click(Soon(10 + 40 * k), 112, 112);
  int32_t go_clicks = 0, check_changes = 0;
  CountClicks(go_clicks, check_changes);
  EXPECT_EQ(go_clicks, 4);
}

TEST_F(WidgetEventsTest, ATextBoxIsEditedWithTypedKeys) {
  Make("name", "TEXTBOX", "", 50, 50, 250);
  // The click focuses the box, then the typed letters are stored in lower case and Return ends the
  // edit.
  headless::Click(Soon(10), 60, 55);
  for (uint32_t k = 0; k < 3; ++k) headless::PressKey(Soon(50 + 10 * k), 'A' + k);
  headless::PressKey(Soon(100), kVkReturn);
  bool hover_look = false;
  RunUntilInputEnds([&] {
    // Back under the resting pointer after the edit: the text in blue.
    if (ro::ObjectValue("name") == "abc" && ro::HoveredName() == "name") {
      hover_look = CountIn(54, 54, 100, 54 + rp::TextHeight("A"), rp::MakeColour(0, 0, 255)) > 2;
    }
  });
  EXPECT_TRUE(hover_look);
  EXPECT_EQ(ro::ObjectValue("name"), "abc");
  EXPECT_EQ(ro::FocusedName(), "name");
}

TEST_F(WidgetEventsTest, ACompletionIsOfferedAfterTheFourthCharacterAndAcceptedWithEnter) {
  // Puts "Doran" into text memory, so typing its first four letters can bring up the completion.
  ro::TextMemory("ADD", "Doran");
  Make("name", "TEXTBOX", "", 50, 50, 250);
  headless::Click(Soon(10), 60, 55);
  // Two Returns are queued after the letters; the value ends as the remembered word in lower case.
  const uint32_t keys[] = {'D', 'O', 'R', 'A', kVkReturn, kVkReturn};
  for (uint32_t k = 0; k < 6; ++k) headless::PressKey(Soon(50 + 10 * k), keys[k]);
  RunUntilInputEnds();
  EXPECT_EQ(ro::ObjectValue("name"), "doran");
}

TEST_F(WidgetEventsTest, EscapeRestoresTheInitialText) {
  Make("name", "TEXTBOX", "start", 50, 50, 250);
  headless::Click(Soon(10), 60, 55);
  // One typed letter, then Escape, which must bring back the value the box had when the edit
  // began.
  headless::PressKey(Soon(50), 'X');
  headless::PressKey(Soon(60), kVkEscape);
  RunUntilInputEnds();
  EXPECT_EQ(ro::ObjectValue("name"), "start");
}

TEST_F(WidgetEventsTest, F1SwitchesATextBoxToGreekLetters) {
  Make("name", "TEXTBOX", "", 50, 50, 250);
  headless::Click(Soon(10), 60, 55);
  // F1 switches the input language before the letters are typed, and the language stays switched
  // after the edit.
  headless::PressKey(Soon(50), kVkF1);
  headless::PressKey(Soon(60), 'A');
  headless::PressKey(Soon(70), 'B');
  headless::PressKey(Soon(80), kVkReturn);
  RunUntilInputEnds();
  EXPECT_EQ(ro::ObjectValue("name"), "\xE1\xE2");  // alpha, beta in Windows-1253
  EXPECT_EQ(rp::UpperCase(rp::InputLanguage()), "GREEK");
}

TEST_F(WidgetEventsTest, APasswordBoxIsShownAsStarsAfterItsEdit) {
  Make("secret", "TEXTBOX-PASSWORD", "", 50, 50, 250);
  headless::Click(Soon(10), 60, 55);
  headless::PressKey(Soon(50), 'A');
  headless::PressKey(Soon(60), 'B');
  headless::PressKey(Soon(70), kVkReturn);
  // The pointer leaves and a key follows, so the box is drawn without its hover or edit look.
  headless::MoveMouse(Soon(100), 400, 400);
  headless::PressKey(Soon(110), 'X');
  RunUntilInputEnds();
  EXPECT_EQ(ro::ObjectValue("secret"), "ab");
  // The region 40..259 by 40..89 around the box is saved, then compared with a direct
  // DrawPasswordBox of the same text on a cleared window.
  std::vector<host::Pixel> shown;
  for (int32_t y = 40; y < 90; ++y) {
    for (int32_t x = 40; x < 260; ++x) shown.push_back(At(x, y));
  }
  host::FillRectangle(rp::MainWindowSurface(), 0, 0, kWidth, kHeight, kBlack);
  ro::DrawPasswordBox("ab", 50, 50, 250, 0);
  std::vector<host::Pixel> expected;
  for (int32_t y = 40; y < 90; ++y) {
    for (int32_t x = 40; x < 260; ++x) expected.push_back(At(x, y));
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(WidgetEventsTest, AutomaticAdvanceMovesToTheNextTextBoxAndStopsAfterOneRound) {
  Make("first", "TEXTBOX", "", 50, 50, 250);
  Make("label", "LABEL", "Between", 50, 100);
  Make("second", "TEXTBOX", "", 50, 150, 250);
  // With auto advance on, Return moves the focus to the next text box in the table, skipping the
  // label.
  ro::SetAutoAdvance(1);
  headless::Click(Soon(10), 60, 55);
  headless::PressKey(Soon(50), 'A');
  headless::PressKey(Soon(60), kVkReturn);
  RunUntilInputEnds();
  EXPECT_EQ(ro::ObjectValue("first"), "a");
  EXPECT_EQ(ro::FocusedName(), "second");
  EXPECT_EQ(ro::HoveredName(), "second");
  // The text cursor ends one pixel inside the second box's top-left corner at 50,150.
  EXPECT_EQ(rp::CursorX(), 51);
  EXPECT_EQ(rp::CursorY(), 151);

  // No further text box, only a button: the advance goes once round and
  // stops where it began.
  ro::ResetObjectTable();
  ro::ResetWidgetStep();
  ro::SetAutoAdvance(1);
  ASSERT_TRUE(test_support::OpenFreshWindow({.width = kWidth, .height = kHeight, .on_exhausted = NoteExhaustedScript}));
  Make("only", "TEXTBOX-PASSWORD", "", 50, 50, 250);
  Make("go", "BUTTONC", "Go", 50, 100);
  headless::Click(Soon(10), 60, 55);
  headless::PressKey(Soon(50), 'B');
  headless::PressKey(Soon(60), kVkReturn);
  RunUntilInputEnds();
  EXPECT_EQ(ro::ObjectValue("only"), "b");
  EXPECT_EQ(ro::FocusedName(), "only");
}

TEST_F(WidgetEventsTest, AClickOnAWindowActivatesIt) {
  // Two windows side by side; the click lands inside "main".
  Make("main", "WINDOW", "Main", 50, 50, 300, 200);
  Make("other", "WINDOW", "Other", 350, 50, 600, 200);
  headless::Click(Soon(10), 100, 100);
  headless::PressKey(Soon(20), 'X');
  RunUntilInputEnds();
  EXPECT_EQ(ro::ActiveWindow(), "main");
  // Object 1 is "main", the first object made; extra2 holds 1 for the active window.
  EXPECT_EQ(ro::Object(1).extra2, 1);
  EXPECT_EQ(ro::FocusedName(), "main");
  // The corner dot shows a colour after activation; it is checked again for the second window
  // below.
  EXPECT_EQ(At(kWidth - 5, kHeight - 5), rp::MakeColour(255, 57, 240));

  ASSERT_TRUE(test_support::OpenFreshWindow({.width = kWidth, .height = kHeight, .on_exhausted = NoteExhaustedScript}));
  ro::ResetWidgetStep();
  headless::Click(Soon(10), 400, 100);
  headless::PressKey(Soon(20), 'X');
  RunUntilInputEnds();
  EXPECT_EQ(ro::ActiveWindow(), "other");
  // Activating "other" clears the flag on "main" and sets it on "other".
  EXPECT_EQ(ro::Object(1).extra2, 0);
  EXPECT_EQ(ro::Object(2).extra2, 1);
  EXPECT_EQ(At(kWidth - 6, kHeight - 6), rp::MakeColour(252, 255, 39));
}

TEST_F(WidgetEventsTest, AButtonOverAWindowIsHoveredBeforeTheWindow) {
  Make("main", "WINDOW", "Main", 50, 50, 400, 300);
  Make("go", "BUTTONC", "Go", 100, 100);
  headless::MoveMouse(Soon(10), 110, 110);
  headless::PressKey(Soon(20), 'X');
  RunUntilInputEnds();
  EXPECT_EQ(ro::HoveredName(), "go");
  // Two objects cover 110,110. At depth 2 that point hits object 1, while 300,110, inside the
  // window only, hits nothing.
  EXPECT_EQ(ro::ObjectsAtPoint(110, 110), 2);
  EXPECT_EQ(ro::HitAtDepth(2, 110, 110), 1);
  EXPECT_EQ(ro::HitAtDepth(2, 300, 110), 0);

  // A second round where the pointer rests on the window alone, so the window itself is hovered.
  ASSERT_TRUE(test_support::OpenFreshWindow({.width = kWidth, .height = kHeight, .on_exhausted = NoteExhaustedScript}));
  headless::MoveMouse(Soon(10), 300, 250);
  headless::PressKey(Soon(20), 'X');
  RunUntilInputEnds();
  EXPECT_EQ(ro::HoveredName(), "main");
}

TEST_F(WidgetEventsTest, ObjectsPastTheMapsColumnsAreHoveredInsideIt) {
  // A 2200-wide window, so objects can lie past x 2048.
  ASSERT_TRUE(test_support::OpenFreshWindow(
      {.width = 2200, .height = 200, .screen_width = 2200, .screen_height = 300, .on_exhausted = NoteExhaustedScript}));
  ro::CreateObject("left", "TEXTBOX", "", "", "", "", -10, 10, 30, 0);
  ro::CreateObject("right", "TEXTBOX", "", "", "", "", 2040, 10, 2100, 0);
  const struct {
    int32_t x;
    const char* hovered;
  } cases[] = {{-5, ""}, {0, ""}, {1, "left"}, {30, "left"}, {31, ""}, {2040, "right"}, {2048, "right"}, {2049, ""}, {2090, ""}};
  for (const auto& c : cases) {
    headless::MoveMouse(Soon(10), c.x, 15);
    headless::PressKey(Soon(20), 'X');
    RunUntilInputEnds();
    EXPECT_EQ(ro::HoveredName(), c.hovered) << c.x;
    // A fresh window per case gives each move its own script.
    ASSERT_TRUE(test_support::OpenFreshWindow(
        {.width = 2200, .height = 200, .screen_width = 2200, .screen_height = 300, .on_exhausted = NoteExhaustedScript}));
  }
  // After removal nothing is hovered at 2045, so no stale entry remains for "right".
  ASSERT_TRUE(ro::RemoveObject("right", "NAME"));
  headless::MoveMouse(Soon(10), 2045, 15);
  headless::PressKey(Soon(20), 'X');
  RunUntilInputEnds();
  EXPECT_EQ(ro::HoveredName(), "");
}

TEST_F(WidgetEventsTest, AnObjectAtTheHundredthDepthIsHovered) {
  // kMapDepths - 1 objects stacked over the same small area at column 15, so "top", made last,
  // falls at the deepest level.
  for (int32_t k = 1; k < ro::kMapDepths; ++k) {
    ro::CreateObject("under" + std::to_string(k), "DATA", "", "", "", "", 10, 0, 20, 5);
  }
  ro::CreateObject("top", "DATA", "", "", "", "", 10, 40, 20, 60);
  // The deepest level at column 15 holds object 100, the last one made.
  ASSERT_EQ(ro::MapCell(15, ro::kMapDepths), 100);
  headless::MoveMouse(Soon(10), 15, 50);
  headless::PressKey(Soon(20), 'X');
  RunUntilInputEnds();
  EXPECT_EQ(ro::HoveredName(), "top");
  EXPECT_EQ(ro::ObjectsAtPoint(15, 50), 1);
  EXPECT_EQ(ro::HitAtDepth(ro::kMapDepths, 15, 50), 1);
  // One past the deepest level hits nothing.
  EXPECT_EQ(ro::HitAtDepth(ro::kMapDepths + 1, 15, 50), 0);
}

TEST_F(WidgetEventsTest, LabelsAndCommentsNeverChangeAndLayersAndIconsToggle) {
  pictures_.Add("face", 10, 10, rp::MakeColour(0, 200, 0));
  Make("label", "LABEL", "Label", 50, 50);
  Make("comment", "COMMENT", "Comment", 50, 100);
  Make("layer", "LAYER", "1", 300, 50, 400, 90);
  // The picture is queried before the icon names it in its value.
  pic::PictureInfo("face", "sizex");
  Make("icon", "ICON", "Me(face)", 300, 150);
  for (uint32_t k = 0; k < 2; ++k) {
    // Each round clicks the label, the comment, the layer and the icon in turn, 20 ms apart.
    headless::Click(Soon(10 + 100 * k), 55, 55);
    headless::Click(Soon(30 + 100 * k), 55, 105);
    headless::Click(Soon(50 + 100 * k), 350, 60);
    headless::Click(Soon(70 + 100 * k), 303, 153);
  }
  std::vector<std::string> layer = {"1"}, icon = {"1"};
  RunUntilInputEnds([&] {
    if (ro::ObjectValue("layer") != layer.back()) layer.push_back(ro::ObjectValue("layer"));
    if (ro::ObjectValue("icon") != icon.back()) icon.push_back(ro::ObjectValue("icon"));
  });
  EXPECT_EQ(ro::ObjectValue("label"), "Label");
  EXPECT_EQ(ro::ObjectValue("comment"), "Comment");
  // Layers and icons alternate "1" and "4", unlike the "1"/"3" of check boxes.
  EXPECT_EQ(layer, (std::vector<std::string>{"1", "4", "1"}));
  EXPECT_EQ(icon, (std::vector<std::string>{"1", "4", "1"}));
}

TEST_F(WidgetEventsTest, TabAndSpaceMoveAndPressWithKeyboardNavigationOn) {
  Make("title", "LABEL", "Title", 50, 20);
  Make("one", "BUTTONC", "One", 50, 100);
  Make("two", "BUTTONC", "Two", 50, 150);
  // With navigation on, passes over empty space only poll, so the run ends through
  // RunWhileScripted.
  ro::SetKeyboardNavigation(1);
  EXPECT_EQ(ro::KeyboardNavigation(), 1);
  headless::PressKey(Soon(10), kVkTab);
  headless::PressKey(Soon(20), kVkTab);
  headless::PressKey(Soon(30), kVkSpace);
  std::vector<std::string> focus = {""};
  RunWhileScripted([&] {
    if (ro::FocusedName() != focus.back()) focus.push_back(ro::FocusedName());
  });
  // The label is skipped: the first Tab focuses "one", the second "two", and Space presses "two".
  EXPECT_EQ(focus, (std::vector<std::string>{"", "one", "two"}));
  EXPECT_EQ(ro::ObjectValue("one"), "1");
  EXPECT_EQ(ro::ObjectValue("two"), "4");
  // The mark: odd columns on the top edge, even columns on the row above the bottom.
  ro::FocusNext();
  EXPECT_EQ(ro::FocusedName(), "one");
  EXPECT_EQ(At(51, 100), rp::MakeColour(255, 255, 50));
  EXPECT_EQ(At(52, 122), rp::MakeColour(255, 255, 50));

  ASSERT_TRUE(test_support::OpenFreshWindow({.width = kWidth, .height = kHeight, .on_exhausted = NoteExhaustedScript}));
  exhausted_scripts = 0;
  // With hover cleared, Return presses the focused "one".
  ro::ResetHover();
  headless::PressKey(Soon(10), kVkReturn);
  RunWhileScripted();
  EXPECT_EQ(ro::ObjectValue("one"), "4");
}

// The pointer rests on "one", yet the navigation keys act on focus and end up pressing "two".
TEST_F(WidgetEventsTest, NavigationKeysCountWhileThePointerRestsOnAnObject) {
  Make("one", "BUTTONC", "One", 50, 100);
  Make("two", "BUTTONC", "Two", 50, 150);
  ro::SetKeyboardNavigation(1);
  headless::MoveMouse(Soon(10), 60, 110);
  // Each key comes while a pass waits for a mouse message over "one".
  headless::PressKey(Soon(100), kVkTab);
  headless::PressKey(Soon(200), kVkTab);
  headless::PressKey(Soon(300), kVkSpace);
  RunUntilInputEnds();
  EXPECT_EQ(ro::HoveredName(), "two");  // the click made it the hovered object
  EXPECT_EQ(ro::FocusedName(), "two");
  EXPECT_EQ(ro::ObjectValue("two"), "4");
  EXPECT_EQ(ro::ObjectValue("one"), "1");
}

// Space and Return before any Tab find no focused object and do nothing, not even a status row.
TEST_F(WidgetEventsTest, SpaceWithNavigationOnBeforeAnyTabDoesNothing) {
  Make("one", "BUTTONC", "One", 50, 100);
  ro::SetKeyboardNavigation(1);
  headless::PressKey(Soon(10), kVkSpace);
  headless::PressKey(Soon(20), kVkReturn);
  RunWhileScripted();
  EXPECT_EQ(ro::ObjectValue("one"), "1");
  EXPECT_EQ(ro::FocusedName(), "");
  EXPECT_EQ(rp::TextCursorY(), 0);  // no status row either
}

TEST_F(WidgetEventsTest, FocusNextSkipsWhatCannotTakeTheFocusAndStopsAfterOneRound) {
  // Returns 0 for an empty table.
  EXPECT_EQ(ro::FocusNext(), 0);  // an empty table
  Make("a", "LABEL", "A", 10, 10);
  Make("b", "COMMENT", "B", 10, 40);
  // None of these types can take focus. FocusNext must return 0 and leave every pixel as it was.
  Make("c", "PROGRESSBAR", "5", 10, 70, 100);
  Make("d", "LAYER", "1", 10, 100, 50, 120);
  Make("e", "DATA", "", 10, 130, 50, 140);
  Make("f", "WINDOW", "F", 200, 10, 300, 100);
  Make("g", "slider", "", 200, 200, 250, 220);
  const std::vector<host::Pixel> before = [] {
    std::vector<host::Pixel> p;
    for (int32_t y = 0; y < kHeight; ++y) {
      for (int32_t x = 0; x < kWidth; ++x) p.push_back(At(x, y));
    }
    return p;
  }();
  EXPECT_EQ(ro::FocusNext(), 0);
  EXPECT_EQ(ro::FocusedName(), "");
  int32_t changed = 0;
  for (int32_t y = 0, k = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x, ++k) changed += At(x, y) != before[static_cast<size_t>(k)] ? 1 : 0;
  }
  EXPECT_EQ(changed, 0);
  // Runs with nothing focused; the test only shows the call returns.
  ro::DrawFocusMark();  // nothing focused: nothing drawn

  Make("box", "TEXTBOX", "", 10, 300, 100);
  Make("h", "LABEL", "H", 10, 400);
  // The text box is the eighth object made, and a second call goes once round the table and comes
  // back to it.
  EXPECT_EQ(ro::FocusNext(), 8);
  EXPECT_EQ(ro::FocusNext(), 8);  // once round and back to itself
  EXPECT_EQ(ro::FocusedName(), "box");
}

TEST_F(WidgetEventsTest, ClickObjectClicksByNameInTheNextPass) {
  Make("go", "BUTTONC", "Go", 100, 100);
  // An empty name queues no click.
  ro::ClickObject("");
  EXPECT_EQ(ro::WidgetEventsView().click_request, 0);
  // An unknown name writes the status row message and queues no click.
  ro::ClickObject("nobody");
  EXPECT_TRUE(test_support::StatusRowShows(0, "REACHES END+1 PROBLEM!!"));
  EXPECT_EQ(ro::WidgetEventsView().click_request, 0);
  // Names match regardless of case. The object is hovered at once, and the next pass clicks it and
  // clears the request.
  ro::ClickObject("GO");
  EXPECT_EQ(ro::HoveredName(), "go");
  EXPECT_TRUE(ro::WidgetStep());
  EXPECT_EQ(ro::ObjectValue("go"), "4");
  EXPECT_EQ(ro::WidgetEventsView().click_request, 0);
  EXPECT_EQ(ro::FocusedName(), "go");
}

TEST_F(WidgetEventsTest, PressedMouseButtonReportsTheFirstButtonPressed) {
  // Each round holds one button down and polls up to 20 times. The answer must come before the
  // script runs out, so exhausted_scripts stays 0.
  for (int32_t button : {3, 2, 1}) {
    headless::MouseButton(Soon(10), button, true);
    for (uint32_t k = 0; k < 4; ++k) headless::PressKey(Soon(20 + 10 * k), 'X');
    int32_t pressed = 0;
    for (int32_t asks = 0; asks < 20 && pressed == 0; ++asks) pressed = ro::PressedMouseButton();
    EXPECT_EQ(pressed, button);
    EXPECT_EQ(exhausted_scripts, 0);
    ASSERT_TRUE(test_support::OpenFreshWindow({.width = kWidth, .height = kHeight, .on_exhausted = NoteExhaustedScript}));
  }
  // CornerDot paints a 2 × 2 dot 5 and 6 pixels in from the bottom-right corner. The pixels 4 and
  // 7 pixels in stay black.
  ro::CornerDot(rp::MakeColour(1, 2, 3));
  for (int32_t dx : {5, 6}) {
    for (int32_t dy : {5, 6}) EXPECT_EQ(At(kWidth - dx, kHeight - dy), rp::MakeColour(1, 2, 3));
  }
  EXPECT_EQ(At(kWidth - 7, kHeight - 5), kBlack);
  EXPECT_EQ(At(kWidth - 4, kHeight - 5), kBlack);
}

TEST_F(WidgetEventsTest, OnceInputHasEndedAPassReturnsAtOnce) {
  Make("go", "BUTTONC", "Go", 100, 100);
  headless::MoveMouse(Soon(10), 110, 110);
  RunUntilInputEnds();
  // Once input ends, further passes return false at once without a second exhaustion report.
  EXPECT_EQ(exhausted_scripts, 1);
  for (int32_t k = 0; k < 3; ++k) EXPECT_FALSE(ro::WidgetStep());
  EXPECT_EQ(exhausted_scripts, 1);

  ASSERT_TRUE(test_support::OpenFreshWindow({.width = kWidth, .height = kHeight, .on_exhausted = NoteExhaustedScript}));
  // A close from outside also ends input, so the following pass returns false.
  headless::CloseFromOutside(Soon(10));
  headless::PressKey(Soon(20), 'X');
  RunUntilInputEnds();
  EXPECT_FALSE(ro::WidgetStep());
}

}  // namespace
