/*
 * Builds the network lobby's screen as rows of text and draws them. LobbyRows turns a roster, this
 * machine's number and the hosting settings into one string per row, with one row per machine made
 * by MachineRow, and DrawLobby writes the rows down the window one fixed height apart. The caller
 * builds the rows and then draws them; nothing is kept between calls.
 */
#include "game/lobby_screen.h"

#include "toolkit/platform/colour.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace kelvo::netplay {
namespace {

namespace platform = revarovid::platform;

constexpr int32_t kLeft = 40;
constexpr int32_t kTop = 40;
constexpr int32_t kRowHeight = 26;
// Indexed by a player's computer level; 0, the empty text, marks a player steered by a person.
const char* const kLevels[] = {"", " (computer, easy)", " (computer, normal)", " (computer, hard)"};

// Machines are numbered from 0 but shown from 1, and only the players whose owner is m are listed:
// the first follows a space, the rest a comma. For example, machine 0 seen from itself gives
// "Machine 1, the host (this machine): player 1 <name>, player 3 <name> (computer, hard)".
std::string MachineRow(const Roster& r, int32_t m, int32_t me) {
  std::string row = "Machine " + std::to_string(m + 1);
  if (m == 0) row += ", the host";
  if (!r.addresses[m].empty()) row += ", " + r.addresses[m];
  if (m == me) row += " (this machine)";
  row += ":";
  const char* separator = " ";
  for (int32_t p = 1; p <= r.players; ++p) {
    if (r.owner[p] != m) continue;
    // A level outside 0..3 is shown as level 0, so kLevels is never read out of range.
    const int32_t level = r.computer[p] >= 0 && r.computer[p] <= 3 ? r.computer[p] : 0;
    row += separator + std::string("player ") + std::to_string(p) + " " + r.names[p] + kLevels[level];
    separator = ", ";
  }
  return row;
}

}  // namespace

std::vector<std::string> LobbyRows(const Roster& r, int32_t me, bool hosting, const std::string& host_name,
                                   uint16_t port, int32_t start_when) {
  std::vector<std::string> rows;
  rows.push_back("Kelvo network game");
  if (hosting) {
    rows.push_back("Open on UDP port " + std::to_string(port) + ": other machines join with  kelvo --join " +
                   "THIS-MACHINE:" + std::to_string(port));
  } else {
    rows.push_back("Joined " + host_name + ":" + std::to_string(port));
  }
  rows.push_back("");
  // A roster with no machines is what a joining machine holds until the host's first word arrives.
  if (r.machines == 0) {
    rows.push_back("Waiting for the host...");
  } else {
    rows.push_back("Speed: " + std::to_string(r.speed) + " ms a tick.  Players: " + std::to_string(r.players) +
                   " of " + std::to_string(r.seats));
    for (int32_t m = 0; m < r.machines; ++m) rows.push_back(MachineRow(r, m, me));
  }
  rows.push_back("");
  if (!hosting) {
    rows.push_back("The host starts the game.  Escape leaves.");
  } else if (r.machines < 2) {
    rows.push_back("Waiting for another machine.  Escape leaves.");
  } else if (start_when > 0) {
    rows.push_back("The game starts once " + std::to_string(start_when) +
                   " machines are in, or with Enter or a click.  Escape leaves.");
  } else {
    rows.push_back("Enter or a click starts the game.  Escape leaves.");
  }
  return rows;
}

void DrawLobby(const std::vector<std::string>& rows) {
  platform::ClearWindow();
  platform::SetTextColour(platform::MakeColour(255, 255, 255));
  int32_t y = kTop;
  for (const std::string& row : rows) {
    // An empty row is not written but still moves y down, leaving a blank gap.
    if (!row.empty()) platform::WriteText(kLeft, y, row);
    y += kRowHeight;
  }
  platform::RefreshWindow();
}

}  // namespace kelvo::netplay
