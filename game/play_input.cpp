#include "game/play_input.h"

#include "game/game_state.h"
#include "game/net_play.h"
#include "host/pads.h"
#include "host/sound.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"

namespace kelvo {

static_assert(host::kPadTurnUp == kUp && host::kPadTurnDown == kDown && host::kPadTurnLeft == kLeft &&
              host::kPadTurnRight == kRight);

namespace {

using revarovid::platform::InputHasEnded;
using revarovid::platform::PollKey;
using revarovid::platform::UpperCase;
using revarovid::platform::WaitKey;

// Keys queued around a pause must not count as turns.
constexpr int32_t kPollsThrownAway = 10;

void ThrowAwayPolls() {
  for (int32_t i = 0; i < kPollsThrownAway; ++i) PollKey();
}

// Freezes the game until Pause is pressed again; every other key is ignored.
// When no key can come any more (the window was closed from outside), the
// game leaves through its quit path instead.
void Pause() {
  GameState& g = Game();
  ThrowAwayPolls();
  host::PlaySound("pause_on");
  g.LastKey = "WAITING FOR PAUSE!";
  do {
    g.LastKey = UpperCase(WaitKey());
  } while (g.LastKey != "PAUSE" && !InputHasEnded());
  if (g.LastKey != "PAUSE") {
    g.QuitRequested = true;
    g.LastKey = "ESCAPE";
    return;
  }
  host::PlaySound("pause_off");
  ThrowAwayPolls();
  // The pads' turns given during the pause turn nobody either.
  host::ForgetPadTurns();
  // Matches no key name, so the key that ended the pause turns nobody.
  g.LastKey = "DONE PAUSE";
}

}  // namespace

void ReadPlayInput() {
  GameState& g = Game();
  g.LastKey = UpperCase(PollKey());
  if (g.LastKey == "ESCAPE") g.QuitRequested = true;
  // In a network game keys count for a later tick, on every machine.
  if (netplay::NetworkGame()) {
    netplay::NoteNetworkKey(g.LastKey);
    return ApplyPadTurns();
  }
  if (g.LastKey == "PAUSE") Pause();

  ApplyTurnKey(g.LastKey);
  ApplyPadTurns();
}

void ApplyTurnKey(const std::string& key) {
  GameState& g = Game();
  // Every player is looked at, playing or not. A reversal is refused without
  // using up the player's turn for the tick.
  bool any_turned = false;
  for (int32_t p = 1; p <= kMaxPlayers; ++p) {
    PlayerRecord& player = g.Players[p];
    if (player.turned != 0 || player.dead != 0) continue;
    const std::string* keys = &g.PlayerKeys[kKeysPerPlayer * (p - 1) + 1];
    const int32_t before = player.direction;
    player.turned = 1;
    if (key == keys[0] && player.direction != kDown) {
      player.direction = kUp;
    } else if (key == keys[1] && player.direction != kUp) {
      player.direction = kDown;
    } else if (key == keys[2] && player.direction != kLeft) {
      player.direction = kRight;
    } else if (key == keys[3] && player.direction != kRight) {
      player.direction = kLeft;
    } else {
      player.turned = 0;
    }
    if (player.turned != 0 && player.direction != before) any_turned = true;
  }
  // Players turning by one shared key are heard as one turn.
  if (any_turned) host::PlaySound("turn");
}

void PressPlayerKey(int32_t p, int32_t direction) {
  if (p < 1 || p > kMaxPlayers) return;
  const int32_t slot = direction == kUp ? 0 : direction == kDown ? 1 : direction == kRight ? 2 : 3;
  const std::string& key = Game().PlayerKeys[kKeysPerPlayer * (p - 1) + 1 + slot];
  if (!key.empty()) ApplyTurnKey(key);
}

void ApplyPadTurns() {
  for (int32_t p = 1; p <= kMaxPlayers; ++p) {
    const int32_t direction = host::TakePadTurn(p);
    if (direction == 0) continue;
    if (netplay::NetworkGame()) {
      netplay::NoteNetworkPadTurn(p, direction);
    } else {
      PressPlayerKey(p, direction);
    }
  }
}

}  // namespace kelvo
