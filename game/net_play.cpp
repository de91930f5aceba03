/*
 * Keeps the one network-play state shared by the round, the input and the commentary. Keys and pad
 * turns become presses of this machine's own players and wait in noted until the network game
 * takes them. Every wait and every key read calls the installed serve function, so the network
 * keeps being served while the game waits.
 */
#include "game/net_play.h"

#include <algorithm>

#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"

namespace kelvo::netplay {
namespace {

namespace platform = revarovid::platform;

constexpr uint32_t kResultShownMs = 2000;
constexpr uint32_t kResultPollMs = 10;
constexpr uint32_t kPauseSliceMs = 2;

// Presses beyond one tick's worth are dropped silently.
void Note(const Press& press) {
  NetPlayState& s = NetPlay();
  if (s.noted_count < kMaxPressesPerTick) s.noted[s.noted_count++] = press;
}
}  // namespace

NetPlayState& NetPlay() {
  static NetPlayState state;
  return state;
}

bool NetworkGame() { return NetPlay().started; }

void NoteNetworkKey(const std::string& key) {
  NetPlayState& s = NetPlay();
  if (!s.started) return;
  // Every poll of the input window also takes what arrived, so that
  // acknowledgements go back at once and lost messages are sent again soon.
  if (!s.ended) s.serve(0);
  if (key == "PAUSE") return NoteNetworkPause();
  const GameState& g = Game();
  // The order of a player's four keys in PlayerKeys: Up, Down, Right, Left. Player p's keys are
  // entries 4 * (p - 1) + 1 to + 4.
  const int32_t directions[kKeysPerPlayer] = {kUp, kDown, kRight, kLeft};
  for (int32_t i = 0; i < s.own_count; ++i) {
    const int32_t p = s.own[i];
    for (int32_t k = 0; k < kKeysPerPlayer; ++k) {
      if (key == g.PlayerKeys[kKeysPerPlayer * (p - 1) + 1 + k]) {
        Note({p, directions[k]});
        break;
      }
    }
  }
}

void NoteNetworkPause() { Note({kPausePress, kPausePress}); }

void NoteNetworkPadTurn(int32_t n, int32_t direction) {
  const NetPlayState& s = NetPlay();
  if (s.started && n >= 1 && n <= s.own_count) Note({s.own[n - 1], direction});
}

void PauseGame(uint32_t ms) {
  NetPlayState& s = NetPlay();
  if (!s.started || s.ended) return platform::Delay(ms);
  const uint32_t start = platform::TickCount();
  // The time passed is read again from the clock on each pass, and unsigned subtraction survives
  // the counter wrapping. Each sleep is at most 2 ms, so the network is served at least that
  // often.
  for (uint32_t passed = 0; passed < ms; passed = platform::TickCount() - start) {
    s.serve(0);
    platform::Delay(std::min(ms - passed, kPauseSliceMs));
  }
  s.serve(0);
}

void PauseAfterNetworkRound() {
  const uint32_t start = platform::TickCount();
  while (platform::TickCount() - start < kResultShownMs && !platform::InputHasEnded()) {
    NetPlay().serve(0);
    platform::WaitForInput(kResultPollMs);
    // Escape ends the wait at once and asks the game to quit.
    if (platform::UpperCase(platform::PollKey()) == "ESCAPE") {
      Game().QuitRequested = true;
      return;
    }
  }
}

uint32_t CommentClock() {
  const NetPlayState& s = NetPlay();
  if (!s.started) return platform::TickCount();
  // For example, 150 ticks at 40 ms give 6000 ms.
  return s.ticks_run * s.tick_ms;
}

}  // namespace kelvo::netplay
