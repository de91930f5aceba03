/*
 * Keeps the one game state for the whole run and fills it with the start values: the players'
 * start cells, names, colours and keys. Status rows are written only through SetDefaults;
 * RestoreDefaults fills the same values silently. The arena's place on the window is worked out
 * from the window size on every call. Cells are placed with 64-bit arithmetic and clamped to the
 * 32-bit range. ClearArena and DrawArena walk cells 1..kArenaSize on both axes, so row and column
 * 0 are never touched.
 */
#include "game/game_state.h"

#include <algorithm>

#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace kelvo {

using revarovid::platform::MakeColour;

GameState& Game() {
  static GameState state;
  return state;
}

// Assigning a fresh GameState puts every field, the arena and the comment clock included, back to
// its in-class initial value; names, keys and colours stay empty until SetDefaults runs.
void ResetGame() { Game() = GameState{}; }

namespace {

struct Start {
  const char* name;
  int32_t x, y, direction;
};
// The heads start two cells apart around the centre, each facing away from it.
constexpr Start kStarts[kMaxPlayers + 1] = {
    {"", 0, 0, 0},
    {"Doran", 66, 70, kLeft},
    {"Tiko", 74, 70, kRight},
    {"Orvan", 70, 66, kUp},
    {"4th player", 70, 74, kDown},
};

void Report(bool with_rows, const char* row) {
  if (with_rows) revarovid::platform::WriteStatusRow(row);
}

void FillDefaults(bool with_rows) {
  GameState& g = Game();
  Report(with_rows, "Clearing Arrays");
  // A default PlayerRecord zeroes every field, so kills, deaths, dead and turned restart along
  // with the positions.
  for (PlayerRecord& player : g.Players) player = PlayerRecord();
  ClearArena(0);

  Report(with_rows, "Setting Players Data");
  for (int32_t p = 1; p <= kMaxPlayers; ++p) {
    g.PlayerNames[p] = kStarts[p].name;
    g.Players[p].x = kStarts[p].x;
    g.Players[p].y = kStarts[p].y;
    g.Players[p].direction = kStarts[p].direction;
  }

  g.CurrentPlayers = kDefaultPlayers;
  g.PlayersAlive = 4;
  g.SpareOption = 1;
  g.PlaySpeed = kDefaultPlaySpeed;
  g.RoundNumber = 0;

  Report(with_rows, "Adjusting Colors");
  g.PlayerColours[1] = MakeColour(255, 0, 0);
  g.PlayerColours[2] = MakeColour(0, 255, 0);
  g.PlayerColours[3] = MakeColour(0, 0, 255);
  g.PlayerColours[4] = MakeColour(247, 247, 9);
  g.PlayerColours[5] = MakeColour(123, 0, 0);
  g.PlayerColours[6] = MakeColour(0, 123, 0);
  g.PlayerColours[7] = MakeColour(0, 0, 123);
  g.PlayerColours[8] = MakeColour(123, 123, 9);

  Report(with_rows, "Adjusting Keyboard");
  static const char* const kKeys[kPlayerKeyCount] = {
      "UP ARROW", "DOWN ARROW", "RIGHT ARROW", "LEFT ARROW",  // player 1
      "W", "S", "D", "A",                                     // player 2
      "U", "J", "K", "H",                                     // player 3
      "G", "B", "N", "V",                                     // player 4
  };
  // Key k goes to entry k, so player 2's Up key "W" lands at 4 * 2 - 3 = 5.
  for (int32_t k = 1; k <= kPlayerKeyCount; ++k) g.PlayerKeys[k] = kKeys[k - 1];
}

}  // namespace

std::string VersionCaption() { return std::string("Kelvo ") + kKelvoVersion; }

void SetDefaults() { FillDefaults(true); }

void DefaultStartCell(int32_t p, int32_t& x, int32_t& y) {
  if (p < 1 || p > kMaxPlayers) return;
  x = kStarts[p].x;
  y = kStarts[p].y;
}

void RestoreDefaults() { FillDefaults(false); }

void ResetScores() {
  for (int32_t p = 1; p <= kMaxPlayers; ++p) {
    Game().Players[p].kills = 0;
    Game().Players[p].deaths = 0;
  }
}

void ClearArena(int32_t player) {
  GameState& g = Game();
  for (int32_t x = 1; x <= kArenaSize; ++x) {
    for (int32_t y = 1; y <= kArenaSize; ++y) {
      // With player 0 the first test clears every cell; otherwise only the cells holding that
      // player's number are cleared.
      if (player == 0 || g.Arena[x][y] == player) g.Arena[x][y] = 0;
    }
  }
}

// Example: an 800-pixel-wide window gives (800 - 700) / 2 = 50; a 600-pixel window gives -50.
int32_t ArenaLeft() { return (revarovid::platform::WindowWidth() - kArenaSize * kCellSize) / 2; }

int32_t ArenaTop() { return (revarovid::platform::WindowHeight() - kArenaSize * kCellSize) / 2; }

namespace {

// A cell from the options file may lie anywhere in the 32-bit range; its
// screen position is worked out in 64 bits and kept off the window.
int32_t ClampToScreen(int64_t position) {
  return static_cast<int32_t>(std::clamp<int64_t>(position, INT32_MIN, INT32_MAX));
}

}  // namespace

// Cell x spans (x - 1) * 5 to x * 5 pixels from the arena's left, so this is its right edge; x =
// 140 gives ArenaLeft() + 700.
int32_t HeadAnchorX(int32_t x) { return ClampToScreen(ArenaLeft() + int64_t{kCellSize} * x); }

int32_t HeadAnchorY(int32_t y) { return ClampToScreen(ArenaTop() + int64_t{kCellSize} * y); }

void DrawCell(int32_t x, int32_t y, Colour border, Colour fill) {
  // The products are taken in 64 bits so that a far-off x or y cannot overflow before the clamp.
  const int64_t left = ArenaLeft() + int64_t{kCellSize} * (int64_t{x} - 1);
  const int64_t top = ArenaTop() + int64_t{kCellSize} * (int64_t{y} - 1);
  revarovid::platform::DrawBox(ClampToScreen(left), ClampToScreen(top), ClampToScreen(left + kCellSize),
                               ClampToScreen(top + kCellSize), border, fill);
}

void DrawArena() {
  GameState& g = Game();
  const int32_t ox = ArenaLeft();
  const int32_t oy = ArenaTop();
  // The frame runs to the mirrored corner; when the leftover width is odd, the floor in ArenaLeft
  // makes it one pixel wider than 700.
  revarovid::platform::DrawBox(ox, oy, revarovid::platform::WindowWidth() - ox,
                               revarovid::platform::WindowHeight() - oy, MakeColour(255, 0, 0),
                               MakeColour(55, 0, 0));
  for (int32_t x = 1; x <= kArenaSize; ++x) {
    for (int32_t y = 1; y <= kArenaSize; ++y) {
      const int32_t owner = g.Arena[x][y];
      // Only owners 1..4 are drawn, with one colour for both border and fill.
      if (owner >= 1 && owner <= kMaxPlayers) DrawCell(x, y, g.PlayerColours[owner], g.PlayerColours[owner]);
    }
  }
}

}  // namespace kelvo
