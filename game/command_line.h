#pragma once
// The program's command line: which players the computer steers, how well,
// and the demo. Started without arguments, the program plays as always.
#include <string>

#include "game/computer_player.h"
#include "game/game_state.h"
#include "game/language.h"
#include "game/net_options.h"
#include "host/pads.h"
#include "host/screen_settings.h"
#include "host/sound.h"

namespace kelvo {

enum class CommandLineOutcome {
  kPlay,   // go on with the settings
  kHelp,   // print the usage on standard output and end with status 0
  kError,  // print the message on standard error and end with status 2
};

struct CommandLineSettings {
  // computer[p] for players 1..4; entry 0 is never used.
  bool computer[kMaxPlayers + 1] = {};
  ComputerLevel level = ComputerLevel::kNormal;
  bool demo = false;
  // Full screen or a window, and the scaling factor.
  host::ScreenSettings screen;
  // The texts' language; nullptr for the game's own.
  const LanguageTexts* language = nullptr;
  // Playing over the network: off unless --host or --join is given.
  netplay::NetworkSettings network;
  // Sound: off from the start, and the volume 0..100.
  bool mute = false;
  int32_t volume = host::kDefaultSoundVolume;
  // pad_player[n]: the player pad n steers for the run, 0 for the usual
  // order; entry 0 is never used.
  int32_t pad_player[host::kMaxPads + 1] = {};
};

struct CommandLine {
  CommandLineOutcome outcome = CommandLineOutcome::kPlay;
  CommandLineSettings settings;
  // The usage for kHelp; for kError the complaint followed by a hint, both lines ending in a newline.
  std::string text;
};

// Reads argv[1..argc-1]; argv[0] names the program in the messages.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// Hands the settings to the computer players, the demo, the texts and the
// screen and the pads: the demo steers every player; otherwise the players
// named are steered at the level given. In a network game the players named
// are this machine's, and they go to the network game instead. Sets the
// sound's volume and mute.
void ApplyCommandLine(const CommandLineSettings& settings);

}  // namespace kelvo
