#pragma once
// The lobby of a network game: who is in, from where, the players each brings
// and the host's settings, drawn as rows of text on a cleared window.
#include <cstdint>
#include <string>
#include <vector>

#include "game/net_messages.h"

namespace kelvo::netplay {

// The rows the lobby shows. roster holds the machines so far (an empty one
// while a joining machine waits for the host's first word); me is this
// machine's number, port the host's port.
std::vector<std::string> LobbyRows(const Roster& roster, int32_t me, bool hosting, const std::string& host_name,
                                   uint16_t port, int32_t start_when);
// Clears the window and draws the rows from its top-left corner.
void DrawLobby(const std::vector<std::string>& rows);

}  // namespace kelvo::netplay
