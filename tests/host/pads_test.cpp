#include "host/pads.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/pad_events.h"
#include "host/messages.h"

namespace {

using host::display::InputEvent;
using host::display::InputKind;
using host::display::PadButton;

InputEvent PadEvent(InputKind kind, int32_t pad, PadButton button = PadButton::kOther) {
  InputEvent e;
  e.kind = kind;
  e.pad = pad;
  e.pad_button = button;
  return e;
}

host::PadKeys Plug(int32_t pad) { return host::TakePadEvent(PadEvent(InputKind::kPadPlugged, pad)); }
host::PadKeys Unplug(int32_t pad) { return host::TakePadEvent(PadEvent(InputKind::kPadUnplugged, pad)); }
host::PadKeys Press(int32_t pad, PadButton button) {
  return host::TakePadEvent(PadEvent(InputKind::kPadButtonDown, pad, button));
}
host::PadKeys Stick(int32_t pad, int32_t x, int32_t y) {
  InputEvent e = PadEvent(InputKind::kPadStick, pad);
  e.x = x;
  e.y = y;
  return host::TakePadEvent(e);
}

// The keys as "down 0x09", "up 0x09", with "+shift" where Shift is held.
std::vector<std::string> KeyList(const host::PadKeys& keys) {
  std::vector<std::string> list;
  for (int32_t i = 0; i < keys.count; ++i) {
    const InputEvent& k = keys.keys[i];
    char text[32];
    std::snprintf(text, sizeof text, "%s 0x%02X%s", k.kind == InputKind::kKeyDown ? "down" : "up", k.position,
                  k.shift ? "+shift" : "");
    list.push_back(text);
  }
  return list;
}

class PadsTest : public ::testing::Test {
 protected:
  void SetUp() override { host::ResetPads(); }
  void TearDown() override { host::ResetPads(); }
};

TEST_F(PadsTest, PadsSteerPlayersInTheOrderTheyArePluggedAndAFreedPlayerGoesToTheNextPad) {
  Plug(70);
  Plug(31);
  Plug(52);
  EXPECT_EQ(host::PadsPlugged(), 3);
  EXPECT_EQ(host::PadPlayer(1), 1);
  EXPECT_EQ(host::PadPlayer(2), 2);
  EXPECT_EQ(host::PadPlayer(3), 3);
  Unplug(31);
  EXPECT_EQ(host::PadPlayer(2), 0);
  EXPECT_EQ(host::PadsPlugged(), 2);
  // The same pad again, or another: the lowest free number and player.
  Plug(31);
  EXPECT_EQ(host::PadPlayer(2), 2);
  Unplug(70);
  Unplug(52);
  Plug(99);
  EXPECT_EQ(host::PadPlayer(1), 1);
  // A pad reported twice is still one pad.
  Plug(99);
  EXPECT_EQ(host::PadsPlugged(), 2);
}

TEST_F(PadsTest, AFixedPlayerIsKeptForItsPadAndTheOthersTakeTheLowestPlayersLeft) {
  host::SetPadPlayer(1, 3);
  for (int32_t id = 1; id <= 5; ++id) Plug(id);
  EXPECT_EQ(host::PadPlayer(1), 3);
  EXPECT_EQ(host::PadPlayer(2), 1);
  EXPECT_EQ(host::PadPlayer(3), 2);
  EXPECT_EQ(host::PadPlayer(4), 4);
  // More pads than players: the fifth steers nobody but is plugged in.
  EXPECT_EQ(host::PadPlayer(5), 0);
  EXPECT_EQ(host::PadsPlugged(), 5);
  // Out of range: ignored.
  host::SetPadPlayer(0, 1);
  host::SetPadPlayer(9, 1);
  host::SetPadPlayer(2, 5);
  EXPECT_EQ(host::PadPlayer(2), 1);
}

TEST_F(PadsTest, APadBeyondTheEighthIsIgnoredUntilOneGoes) {
  host::SetPadSteering(true);
  for (int32_t id = 1; id <= host::kMaxPads + 1; ++id) Plug(id);
  EXPECT_EQ(host::PadsPlugged(), host::kMaxPads);
  EXPECT_EQ(Press(host::kMaxPads + 1, PadButton::kA).count, 0);
  Unplug(3);
  // The ninth was never taken: it counts once it is plugged in again.
  EXPECT_EQ(Press(host::kMaxPads + 1, PadButton::kA).count, 0);
  Plug(host::kMaxPads + 1);
  EXPECT_EQ(host::PadsPlugged(), host::kMaxPads);
  EXPECT_EQ(host::PadPlayer(3), 3);
  EXPECT_EQ(Press(host::kMaxPads + 1, PadButton::kA).count, 2);
}

TEST_F(PadsTest, ButtonsStandForTheGamesKeysAndTheDPadMovesTheFocusOnlyWhileNotSteering) {
  Plug(5);
  EXPECT_EQ(KeyList(Press(5, PadButton::kStart)), (std::vector<std::string>{"down 0x13", "up 0x13"}));
  EXPECT_EQ(KeyList(Press(5, PadButton::kBack)), (std::vector<std::string>{"down 0x1B", "up 0x1B"}));
  EXPECT_EQ(KeyList(Press(5, PadButton::kA)), (std::vector<std::string>{"down 0x0D", "up 0x0D"}));
  EXPECT_EQ(Press(5, PadButton::kB).count, 0);
  EXPECT_EQ(Press(5, PadButton::kOther).count, 0);
  EXPECT_EQ(host::TakePadEvent(PadEvent(InputKind::kPadButtonUp, 5, PadButton::kA)).count, 0);
  const std::vector<std::string> tab{"down 0x09", "up 0x09"};
  // Up and Left are Tab too: the widgets' focus only goes on.
  for (PadButton direction : {PadButton::kDown, PadButton::kRight, PadButton::kUp, PadButton::kLeft}) {
    EXPECT_EQ(KeyList(Press(5, direction)), tab);
  }
  EXPECT_EQ(host::TakePadTurn(1), 0);

  host::SetPadSteering(true);
  EXPECT_EQ(Press(5, PadButton::kUp).count, 0);
  EXPECT_EQ(host::TakePadTurn(1), host::kPadTurnUp);
  // Start, Back and A keep their keys in the rounds.
  EXPECT_EQ(KeyList(Press(5, PadButton::kStart)), (std::vector<std::string>{"down 0x13", "up 0x13"}));
}

TEST_F(PadsTest, TheFirstTurnOfAPlayerIsKeptUntilTakenAndSteeringAnewForgetsIt) {
  Plug(1);
  Plug(2);
  Press(1, PadButton::kUp);
  EXPECT_EQ(host::TakePadTurn(1), 0) << "no turns while the pads do not steer";
  host::SetPadSteering(true);
  Press(1, PadButton::kUp);
  Press(1, PadButton::kLeft);
  Press(2, PadButton::kRight);
  EXPECT_EQ(host::TakePadTurn(1), host::kPadTurnUp);
  EXPECT_EQ(host::TakePadTurn(1), 0);
  EXPECT_EQ(host::TakePadTurn(2), host::kPadTurnRight);
  Press(2, PadButton::kDown);
  host::SetPadSteering(true);
  EXPECT_EQ(host::TakePadTurn(2), 0);
  Press(2, PadButton::kDown);
  host::ForgetPadTurns();
  EXPECT_EQ(host::TakePadTurn(2), 0);
  // An unplugged pad's press given in time stays its player's.
  Press(2, PadButton::kLeft);
  Unplug(2);
  EXPECT_EQ(host::TakePadTurn(2), host::kPadTurnLeft);
  EXPECT_EQ(host::TakePadTurn(0), 0);
  EXPECT_EQ(host::TakePadTurn(5), 0);
}

// Each row moves the stick and names the turn it gives (0 for none).
struct StickMove {
  int32_t x, y;
  int32_t turn;
};

void CheckStick(const std::vector<StickMove>& moves) {
  host::ResetPads();
  host::SetPadSteering(true);
  Plug(8);
  for (size_t i = 0; i < moves.size(); ++i) {
    Stick(8, moves[i].x, moves[i].y);
    EXPECT_EQ(host::TakePadTurn(1), moves[i].turn) << "move " << i << " to (" << moves[i].x << ", " << moves[i].y << ")";
  }
}

TEST_F(PadsTest, TheStickTurnsOnlyWhenItsDirectionChanges) {
  const int32_t up = host::kPadTurnUp, down = host::kPadTurnDown;
  // Wobbling in the dead zone.
  CheckStick({{5000, 0, 0}, {-5000, 3000, 0}, {0, -15000, 0}, {15999, 0, 0}, {0, 0, 0}});
  // Pushed up and held; back to where it still holds; into the dead zone and
  // out again; straight down.
  CheckStick({{0, -20000, up}, {1000, -32768, 0}, {0, -9000, 0}, {0, -20000, 0}, {0, -7999, 0}, {0, -20000, up},
              {0, 32767, down}});
}

TEST_F(PadsTest, AStickOnADiagonalTurnsOnceAndRollingOverTurnsAgain) {
  const int32_t up = host::kPadTurnUp, right = host::kPadTurnRight, left = host::kPadTurnLeft;
  // Resting on the upper right diagonal with a wobble: one turn, the first leader.
  CheckStick({{23000, -23100, up}, {23100, -22900, 0}, {25000, -20000, 0}, {22000, -24000, 0}});
  // Rolled from up to right: right takes over once it leads by the margin.
  CheckStick({{0, -30000, up}, {27000, -20000, 0}, {28000, -20000, right}, {30000, 0, 0}});
  // Straight across to the other side.
  CheckStick({{30000, 0, right}, {-30000, 0, left}});
}

}  // namespace
