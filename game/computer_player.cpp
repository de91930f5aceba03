#include "game/computer_player.h"

#include <algorithm>
#include <string>

#include "game/play_input.h"
#include "host/random_numbers.h"

namespace kelvo {
namespace {

// How far each level looks. `room` caps the cells counted behind a move: a
// pocket at least that large is as good as open space. `reach` is how many
// steps ahead the other heads' reach is worked out (0: not at all).
struct LevelPlay {
  int32_t room;
  int32_t reach;
  bool fears_heads;      // avoids cells a head that moves earlier can take first
  bool claims_territory; // prefers moves that leave it more cells than the others
  int32_t mistake_in;    // one decision in this many is a random move that is not fatal; 0: never
};

constexpr LevelPlay kLevels[3] = {
    {24, 0, false, false, 6},   // easy: short-sighted, careless about heads, makes mistakes
    {200, 1, true, false, 0},   // normal
    {500, 16, true, true, 0},   // hard: also cuts the others off
};

// The arena with a border of blocked cells around it, as one row-major array:
// cell (x, y) is at x * kSide + y, so a search needs no bounds checks.
constexpr int32_t kSide = kArenaSize + 2;
constexpr int32_t kGridCells = kSide * kSide;
constexpr int32_t kSteps[4] = {-kSide, kSide, -1, 1};

constexpr int32_t At(int32_t x, int32_t y) { return x * kSide + y; }

struct ComputerState {
  ComputerPlayers players;
  // 1 where a head cannot go: a trail, or outside the arena. Copied from the
  // arena before the decisions of a tick, during which nothing moves.
  uint8_t blocked[kGridCells] = {};
  // A cell was seen by the current search when its mark equals the search's
  // number, so no search has to clear the grid first.
  uint32_t seen[kGridCells] = {};
  uint32_t search = 0;
  // Steps the nearest other head needs to reach a cell, and the lowest player
  // number among those that need that few; valid where reach_mark is reach_search.
  uint32_t reach_mark[kGridCells] = {};
  uint32_t reach_search = 0;
  int16_t reach_steps[kGridCells] = {};
  int8_t reach_owner[kGridCells] = {};
  int32_t queue[kGridCells];
  int16_t depth[kGridCells];
};

ComputerState& State() {
  static ComputerState state;
  return state;
}

void CopyArena() {
  ComputerState& s = State();
  const GameState& g = Game();
  std::fill(std::begin(s.blocked), std::end(s.blocked), uint8_t{1});
  for (int32_t x = 1; x <= kArenaSize; ++x) {
    const int32_t* __restrict from = &g.Arena[x][1];
    uint8_t* __restrict to = &s.blocked[At(x, 1)];
    for (int32_t y = 0; y < kArenaSize; ++y) to[y] = static_cast<uint8_t>(from[y] != 0);
  }
}

bool Inside(int32_t x, int32_t y) { return x >= 1 && x <= kArenaSize && y >= 1 && y <= kArenaSize; }

void Offset(int32_t direction, int32_t& dx, int32_t& dy) {
  dx = direction == kLeft ? -1 : direction == kRight ? 1 : 0;
  dy = direction == kUp ? -1 : direction == kDown ? 1 : 0;
}

constexpr int32_t kDirections[4] = {kUp, kDown, kLeft, kRight};

bool Living(int32_t p) {
  const GameState& g = Game();
  return p >= 1 && p <= std::min(g.CurrentPlayers, kMaxPlayers) && g.Players[p].dead == 0;
}

// A new search number; the marks are wiped only when the number wraps.
uint32_t NextSearch(uint32_t& counter, uint32_t (&marks)[kGridCells]) {
  if (++counter == 0) {
    std::fill(std::begin(marks), std::end(marks), 0u);
    counter = 1;
  }
  return counter;
}

// Breadth-first from every other living head at once, up to `steps` steps.
void MarkOthersReach(int32_t p, int32_t steps) {
  ComputerState& s = State();
  const GameState& g = Game();
  const uint32_t mark = NextSearch(s.reach_search, s.reach_mark);
  int32_t head = 0, tail = 0;
  for (int32_t h = 1; h <= kMaxPlayers; ++h) {
    if (h == p || !Living(h)) continue;
    const PlayerRecord& other = g.Players[h];
    if (!Inside(other.x, other.y)) continue;
    const int32_t cell = At(other.x, other.y);
    s.queue[tail] = cell;
    s.depth[tail++] = 0;
    s.reach_mark[cell] = mark;
    s.reach_steps[cell] = 0;
    s.reach_owner[cell] = static_cast<int8_t>(h);
  }
  while (head < tail) {
    const int32_t cell = s.queue[head];
    const int16_t d = s.depth[head++];
    if (d >= steps) continue;
    const int8_t owner = s.reach_owner[cell];
    for (int32_t step : kSteps) {
      const int32_t next = cell + step;
      if (s.blocked[next] != 0) continue;
      if (s.reach_mark[next] == mark) {
        // Reached as early by a head that moves earlier in the tick.
        if (s.reach_steps[next] == d + 1 && owner < s.reach_owner[next]) s.reach_owner[next] = owner;
        continue;
      }
      s.reach_mark[next] = mark;
      s.reach_steps[next] = static_cast<int16_t>(d + 1);
      s.reach_owner[next] = owner;
      s.queue[tail] = next;
      s.depth[tail++] = static_cast<int16_t>(d + 1);
    }
  }
}

// True when another head gets to the cell, `steps` steps away, before player p does.
bool OthersFirst(int32_t p, int32_t cell, int32_t steps) {
  const ComputerState& s = State();
  if (s.reach_mark[cell] != s.reach_search) return false;
  const int32_t theirs = s.reach_steps[cell];
  return theirs < steps || (theirs == steps && s.reach_owner[cell] < p);
}

struct Room {
  int32_t cells = 0;  // free cells reachable, up to the level's cap
  int32_t ours = 0;   // of them, those no other head reaches first
};

// Flood fill from the cell a move leads to, one step away.
Room MeasureRoom(int32_t p, int32_t start, const LevelPlay& play) {
  ComputerState& s = State();
  const uint32_t mark = NextSearch(s.search, s.seen);
  Room room;
  int32_t head = 0, tail = 0;
  s.queue[tail] = start;
  s.depth[tail++] = 1;
  s.seen[start] = mark;
  while (head < tail && room.cells < play.room) {
    const int32_t cell = s.queue[head];
    const int16_t d = s.depth[head++];
    ++room.cells;
    if (play.claims_territory && !OthersFirst(p, cell, d)) ++room.ours;
    for (int32_t step : kSteps) {
      const int32_t next = cell + step;
      if (s.blocked[next] != 0 || s.seen[next] == mark) continue;
      s.seen[next] = mark;
      s.queue[tail] = next;
      s.depth[tail++] = static_cast<int16_t>(d + 1);
    }
  }
  return room;
}

int32_t Reverse(int32_t direction) {
  switch (direction) {
    case kUp: return kDown;
    case kDown: return kUp;
    case kLeft: return kRight;
    default: return kLeft;
  }
}

bool ValidDirection(int32_t d) { return d == kUp || d == kDown || d == kLeft || d == kRight; }

}  // namespace

void SetComputerPlayer(int32_t p, bool steered, ComputerLevel level) {
  if (p < 1 || p > kMaxPlayers) return;
  ComputerPlayers& players = State().players;
  players.steered[p] = steered;
  players.level[p] = level;
}

const ComputerPlayers& ComputerPlayersView() { return State().players; }

void SetLeastRoundPlayers(int32_t count) { State().players.least_round_players = std::clamp(count, 0, kMaxPlayers); }

void ResetComputerPlayers() { State().players = ComputerPlayers{}; }

namespace {

// The decision for player p on the arena as last copied.
int32_t Decide(int32_t p) {
  const PlayerRecord& me = Game().Players[p];
  const int32_t level = std::clamp(static_cast<int32_t>(State().players.level[p]), 0, 2);
  const LevelPlay& play = kLevels[level];
  // A head with a direction no key can give keeps it: no press could change it.
  if (!ValidDirection(me.direction)) return me.direction;

  if (play.reach > 0) MarkOthersReach(p, play.reach);

  int32_t moves[3] = {me.direction, 0, 0};
  int32_t count = 1;
  for (int32_t d : kDirections) {
    if (d != me.direction && d != Reverse(me.direction)) moves[count++] = d;
  }

  constexpr int64_t kFatal = INT64_MIN / 2;
  int64_t scores[3] = {};
  int32_t survivable = 0;
  // The last search's start and what it found: a move into the same open
  // region has the same room, unless the level also weighs who gets there first.
  Room last;
  uint32_t last_search = 0;
  for (int32_t i = 0; i < 3; ++i) {
    int32_t dx = 0, dy = 0;
    Offset(moves[i], dx, dy);
    const int32_t x = me.x + dx, y = me.y + dy;
    if (!Inside(x, y) || State().blocked[At(x, y)] != 0) {
      scores[i] = kFatal;
      continue;
    }
    ++survivable;
    const int32_t cell = At(x, y);
    Room room;
    if (!play.claims_territory && last_search != 0 && State().seen[cell] == last_search) {
      room = last;
    } else {
      room = MeasureRoom(p, cell, play);
      last = room;
      last_search = State().search;
    }
    int64_t score = 4 * static_cast<int64_t>(room.cells) + room.ours;
    // Running into a cell that a head moving earlier in the tick may take
    // first is worth it only when the other ways lead into small pockets.
    if (play.fears_heads && OthersFirst(p, cell, 1)) score -= 2 * static_cast<int64_t>(play.room);
    // Going on straight is the quiet choice among equals.
    if (i == 0) score += 1;
    scores[i] = score;
  }

  if (survivable > 0 && play.mistake_in > 0 && host::Random(play.mistake_in) == 0) {
    int32_t pick = host::Random(survivable);
    for (int32_t i = 0; i < 3; ++i) {
      if (scores[i] == kFatal) continue;
      if (pick-- == 0) return moves[i];
    }
  }

  // The best score wins; equals are drawn among, so rounds differ from seed to seed.
  int64_t best = scores[0];
  for (int64_t score : scores) best = std::max(best, score);
  int32_t ties = 0;
  for (int64_t score : scores) ties += score == best;
  int32_t pick = ties > 1 ? host::Random(ties) : 0;
  for (int32_t i = 0; i < 3; ++i) {
    if (scores[i] == best && pick-- == 0) return moves[i];
  }
  return me.direction;
}

}  // namespace

void SteerComputerPlayers() {
  const ComputerPlayers& players = State().players;
  bool copied = false;
  for (int32_t p = 1; p <= kMaxPlayers; ++p) {
    if (!players.steered[p] || !Living(p)) continue;
    // A person's key for this player counted first; the turn of the tick is used.
    if (Game().Players[p].turned != 0) continue;
    if (!copied) CopyArena();
    copied = true;
    const int32_t direction = Decide(p);
    if (direction == Game().Players[p].direction) continue;
    PressPlayerKey(p, direction);
  }
}

}  // namespace kelvo
