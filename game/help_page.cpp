#include "game/help_page.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "game/computer_player.h"
#include "game/game_state.h"
#include "game/options_file.h"
#include "host/file_paths.h"
#include "host/file_system.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace kelvo {
namespace {

namespace platform = revarovid::platform;

// One row of the page: what to press or type, and what it does.
struct HelpRow {
  const char* what;
  const char* does;
};

constexpr HelpRow kKeyRows[] = {
    {"Pause/Break", "freezes the round; press it again to go on"},
    {"Escape", "asks whether to quit the game"},
    {"F1 (options screen)", "switches a text box between Latin and Greek letters"},
};

// The command line's options, one row each: a new option is one more row.
constexpr HelpRow kCommandLineRows[] = {
    {"--computer 2,3,4", "the computer steers these players"},
    {"--level easy|normal|hard", "how well the computer steers them"},
    {"--demo", "the computer steers everyone; any key or click ends it"},
    {"--lang en", "the commentary and the options screen in English"},
    {"--pad 1=2", "game pad 1 steers player 2 for the run"},
    // The page is full to its foot line with four players: the network
    // game's five options are left to the terminal's list.
    {"--help", "every option, the network game's too, on the terminal"},
};

// The page's box and its columns on a window of at least 800 x 600.
constexpr int32_t kPageWidth = 740, kPageHeight = 520;
constexpr int32_t kMargin = 20, kSecondColumn = 230;
constexpr int32_t kFootLift = 40;  // the foot line's top above the window's bottom edge

constexpr platform::Colour kRed = 0x000000FF, kDarkRed = 0x00000037;
constexpr platform::Colour kWhite = 0x00FFFFFF, kLightGrey = 0x00C8C8C8, kGrey = 0x00A0A0A0;

// Reads the options file the way the rounds will, when there is one; without
// one the values in memory (the defaults) stand, and nothing is written.
void ReadOptionsFileIfThere() {
  const host::PathKind kind = host::PathKindOf(host::ResolvePathIgnoringCase(kOptionsFileName));
  if (kind != host::PathKind::kNothing && kind != host::PathKind::kUnknown) ReadOptionsFile();
}

std::string KeysOf(int32_t p) {
  const GameState& g = Game();
  std::string keys;
  for (int32_t b = 0; b < kKeysPerPlayer; ++b) {
    if (b > 0) keys += ", ";
    keys += g.PlayerKeys[4 * p - 3 + b];
  }
  if (ComputerPlayersView().steered[p]) keys += "  (the computer)";
  return keys;
}

// Writes the rows at y, in two columns, and gives the y below them.
int32_t WriteRows(const HelpRow* rows, size_t count, int32_t x, int32_t y, int32_t line) {
  for (size_t i = 0; i < count; ++i) {
    platform::SetTextColour(kWhite);
    platform::WriteText(x, y, rows[i].what);
    platform::SetTextColour(kLightGrey);
    platform::WriteText(x + kSecondColumn, y, rows[i].does);
    y += line;
  }
  return y;
}

void DrawPage() {
  const GameState& g = Game();
  const int32_t line = platform::TextHeight("A") + 6;
  const int32_t left = std::max(0, (platform::WindowWidth() - kPageWidth) / 2);
  const int32_t top = std::max(0, (platform::WindowHeight() - kPageHeight) / 2);
  const int32_t x = left + kMargin;
  platform::ClearWindow();
  platform::DrawBox(left, top, left + kPageWidth, top + kPageHeight, kRed, kDarkRed);

  int32_t y = top + kMargin;
  platform::SetTextColour(kWhite);
  platform::WriteText(x, y, "How to play");
  y += line;
  platform::WriteText(x, y, "Each player steers a growing trail with four keys. Whoever runs into a wall or");
  y += line;
  platform::WriteText(x, y, "a trail is out; the last one left wins the round, and any key starts the next.");
  y += 2 * line;

  const HelpRow heading = {"Player", "Up, Down, Right, Left"};
  y = WriteRows(&heading, 1, x, y, line);
  const int32_t players = std::clamp(g.CurrentPlayers, 1, kMaxPlayers);
  for (int32_t p = 1; p <= players; ++p) {
    platform::SetTextColour(g.PlayerColours[p]);
    platform::WriteText(x, y, g.PlayerNames[p]);
    platform::SetTextColour(kLightGrey);
    platform::WriteText(x + kSecondColumn, y, KeysOf(p));
    y += line;
  }
  y += line;
  y = WriteRows(kKeyRows, std::size(kKeyRows), x, y, line);
  y += line;
  platform::SetTextColour(kWhite);
  platform::WriteText(x, y, "Started from a command line, kelvo also takes:");
  y += line;
  y = WriteRows(kCommandLineRows, std::size(kCommandLineRows), x, y, line);

  platform::SetTextColour(kGrey);
  platform::WriteText(x, top + kPageHeight - kMargin - line, "Any key or click goes back to the menu.");
}

// True for a key or a press of any mouse button; system keys never count.
bool KeyOrClickArrived() {
  if (platform::LastKeyCode() != platform::kNoEvent) return true;
  for (int32_t button = 1; button <= 3; ++button) {
    if (platform::MouseButtonState(button) == 1) return true;
  }
  return false;
}

}  // namespace

void DrawHelpFootLine() {
  const platform::Colour colour = platform::TextColour();
  const int32_t width = platform::TextWidth(kHelpFootLine);
  platform::SetTextColour(kGrey);
  platform::WriteText((platform::WindowWidth() - width) / 2, platform::WindowHeight() - kFootLift, kHelpFootLine);
  platform::SetTextColour(colour);
}

void RunHelpPage() {
  const platform::Colour colour = platform::TextColour();
  ReadOptionsFileIfThere();
  DrawPage();
  platform::SetTextColour(colour);

  platform::ForgetLastKey();
  platform::ResetMouseButtons();
  while (!platform::InputHasEnded()) {
    platform::TakeOneMessage();
    if (KeyOrClickArrived()) break;
  }
  // The key or click is the page's: the screen beneath does not see it.
  platform::ForgetLastKey();
  platform::ResetMouseButtons();
}

}  // namespace kelvo
