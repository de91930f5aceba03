#include "game/command_line.h"

#include <cstring>

#include "game/demo_mode.h"
#include "game/net_game.h"
#include "game/pad_input.h"
#include "host/sound.h"

namespace kelvo {
namespace {

constexpr const char* kUsage =
    "Usage: {0} [OPTION]...\n"
    "A light-trail game for one to four players who share one keyboard.\n"
    "\n"
    "  -c, --computer LIST   the computer steers these players (numbers 1 to 4,\n"
    "                        separated by commas, such as 2,3,4)\n"
    "  -l, --level LEVEL     how well the computer plays: easy, normal (the\n"
    "                        default) or hard\n"
    "      --demo            the computer steers every player, without the menu;\n"
    "                        any key or click ends the demo\n"
    "      --window[=WxH]    play in a window of 1024x768 pixels, or W x H,\n"
    "                        instead of the whole screen (Alt+Enter switches)\n"
    "      --scale N         show each pixel as N x N (1 to 8; 1 turns the\n"
    "                        scaling off); by default large screens scale\n"
    "      --lang LANGUAGE   the language of the commentary and the options\n"
    "                        screen: en for English, el for the game's own Greek\n"
    "      --mute            start with the sound off (Alt+M turns it on and off)\n"
    "      --volume N        the sound's volume, 0 to 100 (default 70)\n"
    "      --pad N=P         game pad N (1 to 8, numbered as plugged in) steers\n"
    "                        player P (1 to 4); may be given for several pads\n"
    "  -h, --help            show this help and end\n"
    "\n"
    "Names, colours, keys, the number of players and the speed come from\n"
    "options.ini as usual; nothing of the above is written there.\n";

std::string ProgramName(int argc, const char* const* argv) {
  if (argc < 1 || argv[0] == nullptr || argv[0][0] == '\0') return "kelvo";
  const char* slash = std::strrchr(argv[0], '/');
  return slash != nullptr ? slash + 1 : argv[0];
}

std::string Usage(const std::string& program) {
  std::string usage = kUsage;
  const std::string slot = "{0}";
  usage.replace(usage.find(slot), slot.size(), program);
  return usage + netplay::kNetworkUsage;
}

CommandLine Refuse(const std::string& program, const std::string& complaint) {
  CommandLine result;
  result.outcome = CommandLineOutcome::kError;
  result.text = program + ": " + complaint + "\nTry '" + program + " --help' for more information.\n";
  return result;
}

// "2,3,4": each number 1..4, no empty entries; false with the complaint otherwise.
bool ReadPlayerList(const std::string& list, bool (&players)[kMaxPlayers + 1], std::string& complaint) {
  if (list.empty()) {
    complaint = "no players given to --computer (numbers 1 to 4, such as 2,3,4)";
    return false;
  }
  size_t start = 0;
  for (;;) {
    const size_t comma = list.find(',', start);
    const std::string entry = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (entry.size() != 1 || entry[0] < '1' || entry[0] > '0' + kMaxPlayers) {
      complaint = "invalid player '" + entry + "' for --computer (numbers 1 to 4, such as 2,3,4)";
      return false;
    }
    players[entry[0] - '0'] = true;
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

// A whole number 0..100 in plain digits.
bool ReadVolume(const std::string& word, int32_t& volume) {
  if (word.empty() || word.size() > 3 || word.find_first_not_of("0123456789") != std::string::npos) return false;
  const int32_t number = std::stoi(word);
  if (number > 100) return false;
  volume = number;
  return true;
}

// "2=3": pad 2 steers player 3; false with the complaint otherwise.
bool ReadPadOption(const std::string& value, int32_t (&pad_player)[host::kMaxPads + 1], std::string& complaint) {
  const bool well_formed = value.size() == 3 && value[1] == '=' && value[0] >= '1' &&
                           value[0] <= '0' + host::kMaxPads && value[2] >= '1' && value[2] <= '0' + kMaxPlayers;
  if (!well_formed) {
    complaint = "invalid pad '" + value + "' for --pad (pad 1 to 8 = player 1 to 4, such as 2=1)";
    return false;
  }
  pad_player[value[0] - '0'] = value[2] - '0';
  return true;
}

bool ReadLevel(const std::string& word, ComputerLevel& level) {
  if (word == "easy") {
    level = ComputerLevel::kEasy;
  } else if (word == "normal") {
    level = ComputerLevel::kNormal;
  } else if (word == "hard") {
    level = ComputerLevel::kHard;
  } else {
    return false;
  }
  return true;
}

// The screen's options: --window with an optional size, --scale with a factor.
constexpr int32_t kMinWindowWidth = 320;
constexpr int32_t kMinWindowHeight = 240;
constexpr int32_t kMaxWindowSide = 16384;
constexpr int32_t kMaxScale = 8;

// A whole number from digits only, at most max; false otherwise.
bool ReadNumber(const std::string& digits, int32_t max, int32_t& number) {
  if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  number = std::stoi(digits);
  return number <= max;
}

// "1280x800": true when the word has that shape, whatever the numbers.
bool LooksLikeSize(const std::string& word) {
  const size_t x = word.find('x');
  return x != std::string::npos && x > 0 && x + 1 < word.size() &&
         word.find_first_not_of("0123456789x") == std::string::npos && word.find('x', x + 1) == std::string::npos;
}

bool ReadWindowSize(const std::string& word, host::ScreenSettings& screen, std::string& complaint) {
  const size_t x = word.find('x');
  int32_t w = 0, h = 0;
  if (!LooksLikeSize(word) || !ReadNumber(word.substr(0, x), kMaxWindowSide, w) ||
      !ReadNumber(word.substr(x + 1), kMaxWindowSide, h) || w < kMinWindowWidth || h < kMinWindowHeight) {
    complaint = "invalid window size '" + word + "' for --window (width x height, such as 1280x800, from 320x240 to "
                "16384x16384)";
    return false;
  }
  screen.window_width = w;
  screen.window_height = h;
  return true;
}

// Reads --window or --scale and the value they take; i moves past a value in
// the next word. --window takes the next word only when it is a size.
bool ReadScreenOption(const std::string& name, bool has_value, const std::string& value, int argc,
                      const char* const* argv, int& i, host::ScreenSettings& screen, std::string& complaint) {
  if (name == "--window") {
    screen.window = true;
    if (has_value) return ReadWindowSize(value, screen, complaint);
    if (i + 1 < argc && argv[i + 1] != nullptr && LooksLikeSize(argv[i + 1])) {
      return ReadWindowSize(argv[++i], screen, complaint);
    }
    return true;
  }
  std::string factor = value;
  if (!has_value) {
    if (i + 1 >= argc || argv[i + 1] == nullptr) {
      complaint = "option '--scale' needs a value";
      return false;
    }
    factor = argv[++i];
  }
  if (!ReadNumber(factor, kMaxScale, screen.scale) || screen.scale < 1) {
    complaint = "invalid scale '" + factor + "' for --scale (a whole number from 1 to 8)";
    return false;
  }
  return true;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  const std::string program = ProgramName(argc, argv);
  CommandLine result;
  bool help = false;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i] != nullptr ? argv[i] : "";
    // "--" ends the options; the program takes no other arguments after it.
    if (options_ended) return Refuse(program, "unexpected argument '" + arg + "'");
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    // The option's name and, when given in the same word, its value.
    std::string name = arg, value;
    bool has_value = false;
    if (arg.rfind("--", 0) == 0) {
      const size_t equals = arg.find('=');
      if (equals != std::string::npos) {
        name = arg.substr(0, equals);
        value = arg.substr(equals + 1);
        has_value = true;
      }
    } else if (arg.size() > 2 && arg[0] == '-') {
      name = arg.substr(0, 2);
      value = arg.substr(2);
      has_value = true;
    }

    if (name == "-h" || name == "--help" || name == "--demo") {
      if (has_value) return Refuse(program, "option '" + name + "' takes no value");
      if (name == "--demo") {
        result.settings.demo = true;
      } else {
        help = true;
      }
      continue;
    }
    if (name == "--window" || name == "--scale") {
      std::string complaint;
      if (!ReadScreenOption(name, has_value, value, argc, argv, i, result.settings.screen, complaint)) {
        return Refuse(program, complaint);
      }
      continue;
    }
    // The texts' language, given in the same word or as the next argument.
    if (name == "--lang") {
      if (!has_value) {
        if (i + 1 >= argc || argv[i + 1] == nullptr) return Refuse(program, "option '--lang' needs a value");
        value = argv[++i];
      }
      result.settings.language = FindLanguage(value.c_str());
      if (result.settings.language == nullptr) {
        return Refuse(program, "invalid language '" + value + "' (en, or el for the game's own texts)");
      }
      continue;
    }

    // The network options.
    const int32_t network_values = netplay::NetworkOptionValues(name);
    if (network_values >= 0) {
      if (network_values == 0 && has_value) return Refuse(program, "option '" + name + "' takes no value");
      if (network_values == 1 && !has_value) {
        if (i + 1 >= argc || argv[i + 1] == nullptr) return Refuse(program, "option '" + name + "' needs a value");
        value = argv[++i];
      }
      std::string complaint;
      if (!netplay::ReadNetworkOption(name, value, result.settings.network, complaint)) return Refuse(program, complaint);
      continue;
    }

    // Sound: off from the start, and the volume given in the same word or as the next argument.
    if (name == "--mute") {
      if (has_value) return Refuse(program, "option '--mute' takes no value");
      result.settings.mute = true;
      continue;
    }
    if (name == "--volume") {
      if (!has_value) {
        if (i + 1 >= argc || argv[i + 1] == nullptr) return Refuse(program, "option '--volume' needs a value");
        value = argv[++i];
      }
      if (!ReadVolume(value, result.settings.volume)) {
        return Refuse(program, "invalid volume '" + value + "' for --volume (a number from 0 to 100)");
      }
      continue;
    }

    // A game pad's player for the run, given in the same word or as the next argument.
    if (name == "--pad") {
      if (!has_value) {
        if (i + 1 >= argc || argv[i + 1] == nullptr) return Refuse(program, "option '--pad' needs a value");
        value = argv[++i];
      }
      std::string complaint;
      if (!ReadPadOption(value, result.settings.pad_player, complaint)) return Refuse(program, complaint);
      continue;
    }

    const bool computer = name == "-c" || name == "--computer";
    const bool level = name == "-l" || name == "--level";
    if (!computer && !level) {
      if (arg.empty() || arg[0] != '-' || arg == "-") return Refuse(program, "unexpected argument '" + arg + "'");
      return Refuse(program, "unknown option '" + name + "'");
    }
    if (!has_value) {
      if (i + 1 >= argc || argv[i + 1] == nullptr) return Refuse(program, "option '" + name + "' needs a value");
      value = argv[++i];
    }
    if (computer) {
      std::string complaint;
      if (!ReadPlayerList(value, result.settings.computer, complaint)) return Refuse(program, complaint);
    } else if (!ReadLevel(value, result.settings.level)) {
      return Refuse(program, "invalid level '" + value + "' (easy, normal or hard)");
    }
  }
  std::string network_complaint;
  if (!help && !netplay::CheckNetworkOptions(result.settings.network, result.settings.demo, result.settings.computer,
                                             network_complaint)) {
    return Refuse(program, network_complaint);
  }
  if (help) {
    result.outcome = CommandLineOutcome::kHelp;
    result.text = Usage(program);
  }
  return result;
}

void ApplyCommandLine(const CommandLineSettings& settings) {
  ResetComputerPlayers();
  if (settings.network.host || settings.network.join) {
    netplay::NetworkSettings network = settings.network;
    for (int32_t p = 1; p <= kMaxPlayers; ++p) {
      network.local_computer[p - 1] = settings.computer[p] ? 1 + static_cast<int32_t>(settings.level) : 0;
    }
    netplay::SetNetworkSettings(network);
    SetDemoMode(false);
    SetLanguage(settings.language);
    return;
  }
  netplay::SetNetworkSettings(netplay::NetworkSettings{});
  for (int32_t p = 1; p <= kMaxPlayers; ++p) {
    if (settings.demo || settings.computer[p]) SetComputerPlayer(p, true, settings.level);
    // A player named for the computer takes part even beyond the options'
    // count; the demo plays the players the options name.
    if (settings.computer[p]) SetLeastRoundPlayers(p);
  }
  SetDemoMode(settings.demo);
  host::SetScreenSettings(settings.screen);
  SetLanguage(settings.language);
  host::SetSoundVolume(settings.volume);
  host::SetSoundMuted(settings.mute);
  for (int32_t n = 1; n <= host::kMaxPads; ++n) GivePadToPlayer(n, settings.pad_player[n]);
}

}  // namespace kelvo
