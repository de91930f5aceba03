#pragma once
// The options screen: player names, keys, the number of players and the play
// speed, with save, revert and leave buttons.
#include <cstdint>
#include <string>

namespace kelvo {

// Builds and runs the screen until its leave button is clicked, or input has
// ended for good (then nothing is saved and nothing is asked). The input
// language is put back to what it was when the screen opened.
void RunOptionsScreen();

// The whole text as a signed decimal number: an optional sign and digits,
// nothing else. Anything else, and a number that does not fit in 32 bits, is 0.
int32_t OptionNumber(const std::string& text);

// The key name as the key-name table writes it when text names a key a player
// may steer with (letter case not counting); empty when it names none, or a
// key that can never turn a player (system keys, mouse buttons, and Escape and
// Pause, which the game keeps for itself).
std::string PlayerKeyName(const std::string& text);

}  // namespace kelvo
