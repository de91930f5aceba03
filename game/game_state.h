#pragma once
// The game's whole state: players, arena, settings and the running round.
// Every table is indexed from 1; entry 0 is never used.
#include <cstdint>
#include <string>

#include "toolkit/platform/colour.h"

namespace kelvo {

using revarovid::platform::Colour;

// The game's version, as the quit question's caption and the credits show it.
constexpr const char* kKelvoVersion = "0.81";
// That caption: the game's name and its version.
std::string VersionCaption();

constexpr int32_t kMaxPlayers = 4;
constexpr int32_t kKeysPerPlayer = 4;
constexpr int32_t kPlayerKeyCount = kMaxPlayers * kKeysPerPlayer;
constexpr int32_t kPlayerColourCount = 2 * kMaxPlayers;
constexpr int32_t kArenaSize = 140;
constexpr int32_t kCellSize = 5;

// The settings' bounds and defaults: a player count or a play speed outside
// its bounds, read from the options file or typed on the options screen, is
// replaced by the default.
constexpr int32_t kMinPlayers = 1, kDefaultPlayers = kMaxPlayers;
constexpr int32_t kMinPlaySpeed = 10, kMaxPlaySpeed = 1000, kDefaultPlaySpeed = 50;  // milliseconds
constexpr bool PlayerCountInBounds(int32_t players) { return players >= kMinPlayers && players <= kMaxPlayers; }
constexpr bool PlaySpeedInBounds(int32_t speed) { return speed >= kMinPlaySpeed && speed <= kMaxPlaySpeed; }

// Directions are the digits of a numeric keypad.
constexpr int32_t kUp = 8, kDown = 2, kLeft = 4, kRight = 6;

// The field order is that of the options file, which stores the first seven.
struct PlayerRecord {
  int32_t x = 0;
  int32_t y = 0;  // 1 is the top row
  int32_t spare3 = 0;
  int32_t direction = 0;
  int32_t spare5 = 0;
  int32_t dead = 0;
  int32_t turned = 0;
  int32_t kills = 0;
  int32_t deaths = 0;
};

// The game's files share this state the way the game's rules share it. Who
// writes what (everyone may read everything):
//
//   field                              written by
//   ---------------------------------  ----------------------------------------------
//   Players[].x, y, direction          game_state (SetDefaults), options_file (reading),
//                                      movement (each step), play_input (direction; the
//                                      computer players press keys through it),
//                                      round_loop (start cells put back before a reading)
//   Players[].dead                     game_state, options_file, movement, round_loop
//   Players[].kills, deaths            game_state (ResetScores), movement
//   Players[].turned                   play_input (a turn), round_loop (each tick)
//   Players[].spare3, spare5           options_file (reading), round_loop (put back)
//   PlayerNames, PlayerKeys,           game_state (SetDefaults), options_file (reading),
//     CurrentPlayers, PlaySpeed,       options_screen (saving; RestoreDefaults on revert),
//     SpareOption                      round_loop (CurrentPlayers: takes in the players
//                                      named for the computer beyond the options' count)
//   PlayerColours                      game_state (SetDefaults)
//   Arena                              game_state (ClearArena), movement (each step)
//   PlayersAlive, RoundOver,           game_state (SetDefaults), movement, round_loop
//     RoundNumber
//   QuitRequested, LastKey             play_input, round_loop, main_menu, kelvo_program,
//                                      demo_mode (QuitRequested: a key ends the demo)
//   LastCommentTime, LastCommented     commentary, kelvo_program (start-up)
//   TickStart                          round_loop
struct GameState {
  PlayerRecord Players[kMaxPlayers + 1];
  std::string PlayerNames[kMaxPlayers + 1];
  // Four per player: Up, Down, Right, Left; player p's Up key is entry 4p - 3.
  std::string PlayerKeys[kPlayerKeyCount + 1];
  // Entry p is player p's colour, entry p + 4 a darker shade that is never drawn.
  Colour PlayerColours[kPlayerColourCount + 1] = {};
  // Arena[x][y]: 0 empty, otherwise the number of the player whose trail is there.
  int32_t Arena[kArenaSize + 1][kArenaSize + 1] = {};

  int32_t CurrentPlayers = 0;
  int32_t PlaySpeed = 0;  // milliseconds
  int32_t SpareOption = 0;

  int32_t PlayersAlive = 0;
  int32_t RoundNumber = 0;
  bool RoundOver = false;
  bool QuitRequested = false;
  std::string LastKey;
  uint32_t LastCommentTime = 0;
  uint32_t TickStart = 0;
  std::string LastCommented;
};

// The single instance, living for the whole run; written by the files the
// table above names. Tests arrange single fields of it.
GameState& Game();

void SetDefaults();
// Player p's start cell as the defaults give it; x and y stay as they are for
// a p outside 1..4.
void DefaultStartCell(int32_t p, int32_t& x, int32_t& y);
inline bool InsideArena(int32_t x, int32_t y) { return x >= 1 && x <= kArenaSize && y >= 1 && y <= kArenaSize; }
// The same values without the status rows, for a screen that is showing.
void RestoreDefaults();
void ResetScores();
// Puts the whole game state back as it is when the program starts, for tools
// and tests that run the program more than once in one process.
void ResetGame();
// With 0 empties every cell, otherwise exactly the cells of that player.
void ClearArena(int32_t player);
// The cell need not lie inside the arena; it is placed by the same formula.
void DrawCell(int32_t x, int32_t y, Colour border, Colour fill);
void DrawArena();
// The arena's top-left corner on the window: the 700-pixel square is centred.
int32_t ArenaLeft();
int32_t ArenaTop();
// Where the text about a head at (x, y) is written: the lower-right corner of
// its cell. Cells far outside the arena give positions clamped to the 32-bit
// range, off the window.
int32_t HeadAnchorX(int32_t x);
int32_t HeadAnchorY(int32_t y);

}  // namespace kelvo
