#include "host/pads.h"

#include <algorithm>
#include <iterator>

#include "host/pad_events.h"

#include "host/message_codes.h"

namespace host {
namespace {

using display::InputEvent;
using display::InputKind;
using display::PadButton;

struct Pad {
  bool plugged = false;
  int32_t id = 0;      // the backend's number for it
  int32_t player = 0;  // 0: steers nobody (more pads than players)
  int32_t stick = 0;   // the direction the stick holds, a kPadTurn* digit or 0
};

struct PadState {
  Pad pads[kMaxPads + 1];               // entry 0 is never used
  int32_t fixed_player[kMaxPads + 1] = {};  // from SetPadPlayer
  int32_t turn[kMaxPadPlayers + 1] = {};    // the first turn not yet taken
  bool steering = false;
};

PadState& State() {
  static PadState state;
  return state;
}

int32_t PadOf(int32_t id) {
  const PadState& s = State();
  for (int32_t n = 1; n <= kMaxPads; ++n) {
    if (s.pads[n].plugged && s.pads[n].id == id) return n;
  }
  return 0;
}

bool PlayerTaken(int32_t player) {
  const PadState& s = State();
  for (int32_t n = 1; n <= kMaxPads; ++n) {
    if (s.fixed_player[n] == player || (s.pads[n].plugged && s.pads[n].player == player)) return true;
  }
  return false;
}

void Plug(int32_t id) {
  PadState& s = State();
  if (PadOf(id) != 0) return;
  int32_t n = 1;
  while (n <= kMaxPads && s.pads[n].plugged) ++n;
  if (n > kMaxPads) return;
  int32_t player = s.fixed_player[n];
  for (int32_t p = 1; player == 0 && p <= kMaxPadPlayers; ++p) {
    if (!PlayerTaken(p)) player = p;
  }
  s.pads[n] = Pad{true, id, player, 0};
}

void Turn(const Pad& pad, int32_t direction) {
  PadState& s = State();
  if (!s.steering || pad.player == 0 || direction == 0) return;
  if (s.turn[pad.player] == 0) s.turn[pad.player] = direction;
}

int32_t DirectionOf(PadButton button) {
  switch (button) {
    case PadButton::kUp: return kPadTurnUp;
    case PadButton::kDown: return kPadTurnDown;
    case PadButton::kLeft: return kPadTurnLeft;
    case PadButton::kRight: return kPadTurnRight;
    default: return 0;
  }
}

// How far the stick at (x, y) leans towards a direction; 0 away from it.
int32_t Along(int32_t direction, int32_t x, int32_t y) {
  switch (direction) {
    case kPadTurnUp: return std::max(-y, 0);
    case kPadTurnDown: return std::max(y, 0);
    case kPadTurnLeft: return std::max(-x, 0);
    case kPadTurnRight: return std::max(x, 0);
    default: return 0;
  }
}

// The direction the stick holds after moving to (x, y), with the dead zone
// and hysteresis of the header.
int32_t StickDirection(int32_t held, int32_t x, int32_t y) {
  if (held != 0 && Along(held, x, y) < kStickReleaseAt) held = 0;
  int32_t best = 0;
  for (const int32_t d : {kPadTurnUp, kPadTurnDown, kPadTurnLeft, kPadTurnRight}) {
    if (best == 0 || Along(d, x, y) > Along(best, x, y)) best = d;
  }
  const int32_t lead = Along(best, x, y);
  if (lead < kStickPressAt || best == held) return held;
  if (held == 0 || lead >= Along(held, x, y) + kStickSwitchMargin) return best;
  return held;
}

void AddKey(PadKeys& keys, InputKind kind, uint32_t vk) {
  if (keys.count >= kMaxPadKeys) return;
  InputEvent& key = keys.keys[keys.count++];
  key = InputEvent{};
  key.kind = kind;
  key.position = vk;
}

void AddPress(PadKeys& keys, uint32_t vk) {
  AddKey(keys, InputKind::kKeyDown, vk);
  AddKey(keys, InputKind::kKeyUp, vk);
}

// A button going down: the keys it stands for, and the turn of a D-pad press.
void PressButton(Pad& pad, PadButton button, PadKeys& keys) {
  switch (button) {
    case PadButton::kStart: AddPress(keys, kVkPause); return;
    case PadButton::kBack: AddPress(keys, kVkEscape); return;
    case PadButton::kA: AddPress(keys, kVkReturn); return;
    default: break;
  }
  const int32_t direction = DirectionOf(button);
  if (direction == 0) return;
  if (State().steering) {
    Turn(pad, direction);
    return;
  }
  // The widgets' keyboard step knows Tab alone, forward round the ends, and
  // takes Shift+Tab as Tab; a step back there would change what Tab does. So
  // every direction is Tab: Up and Left reach every object too, going on.
  AddPress(keys, kVkTab);
}

}  // namespace

PadKeys TakePadEvent(const InputEvent& event) {
  PadState& s = State();
  PadKeys keys;
  if (event.kind == InputKind::kPadPlugged) {
    Plug(event.pad);
    return keys;
  }
  const int32_t n = PadOf(event.pad);
  if (n == 0) return keys;
  Pad& pad = s.pads[n];
  switch (event.kind) {
    case InputKind::kPadUnplugged:
      // Its player's turn already given stays: it was pressed in time.
      pad = Pad{};
      break;
    case InputKind::kPadButtonDown: PressButton(pad, event.pad_button, keys); break;
    case InputKind::kPadStick: {
      const int32_t direction = StickDirection(pad.stick, event.x, event.y);
      if (direction != pad.stick) Turn(pad, direction);
      pad.stick = direction;
      break;
    }
    default: break;
  }
  return keys;
}

void SetPadPlayer(int32_t pad, int32_t player) {
  if (pad < 1 || pad > kMaxPads || player < 0 || player > kMaxPadPlayers) return;
  State().fixed_player[pad] = player;
}

void SetPadSteering(bool on) {
  State().steering = on;
  ForgetPadTurns();
}

int32_t TakePadTurn(int32_t player) {
  if (player < 1 || player > kMaxPadPlayers) return 0;
  PadState& s = State();
  const int32_t turn = s.turn[player];
  s.turn[player] = 0;
  return turn;
}

void ForgetPadTurns() {
  PadState& s = State();
  std::fill(std::begin(s.turn), std::end(s.turn), 0);
}

int32_t PadsPlugged() {
  const PadState& s = State();
  return static_cast<int32_t>(std::count_if(std::begin(s.pads) + 1, std::end(s.pads), [](const Pad& p) { return p.plugged; }));
}

int32_t PadPlayer(int32_t pad) {
  if (pad < 1 || pad > kMaxPads) return 0;
  const Pad& p = State().pads[pad];
  return p.plugged ? p.player : 0;
}

void ResetPads() { State() = PadState{}; }

}  // namespace host
