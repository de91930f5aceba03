/*
 * Turns the program's arguments into settings and hands them to the game. ParseCommandLine reads
 * argv once, left to right: "--window" is read apart, network options are offered to netplay next,
 * and any other option is looked up in kOptions, with its value taken from the same word or the
 * next argument. The first bad argument returns a refusal carrying a message and a pointer to
 * --help. Help becomes the usage text only after the whole line is read. ApplyCommandLine then
 * passes the settings on; a host or join game passes only the network settings, demo off and the
 * language.
 */
#include "game/command_line.h"

#include <cstring>

#include "game/demo_mode.h"
#include "game/net_game.h"
#include "game/pad_input.h"
#include "game/whole_number.h"
#include "host/screen.h"
#include "host/sound.h"

namespace kelvo {
namespace {

// The text holds "{0}" once, where Usage puts the program's name; the network options' usage is
// added after it.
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

// The name without its folders: "/usr/games/kelvo" gives "kelvo"; a missing or empty argv[0] gives
// "kelvo" too.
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
  // With program "kelvo" and complaint "unknown option '--x'", the text is "kelvo: unknown option
  // '--x'" followed by "Try 'kelvo --help' for more information."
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
    // An entry runs to the next comma or to the end, so "2,,3" and "2," both yield an empty entry,
    // which the check below refuses.
    const std::string entry = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // Only one digit from 1 to kMaxPlayers passes: "0", "5" and "12" are refused, while a repeat
    // such as "2,2" is accepted.
    if (entry.size() != 1 || entry[0] < '1' || entry[0] > '0' + kMaxPlayers) {
      complaint = "invalid player '" + entry + "' for --computer (numbers 1 to 4, such as 2,3,4)";
      return false;
    }
    // Flags are only ever set, never cleared, so several --computer options add up.
    players[entry[0] - '0'] = true;
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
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

// A number in a size or an option: at most five digits, from 0 to max.
bool ReadNumber(const std::string& digits, int32_t max, int32_t& number) {
  // Digits beyond five are refused before the range is checked, so a long string of digits cannot
  // overflow the number.
  return ReadWholeNumber(digits, 5, 0, max, number);
}

// "1280x800": true when the word has that shape, whatever the numbers.
bool LooksLikeSize(const std::string& word) {
  // "1280x800" and "0x0" pass; "x800", "1280x", "12x3x4" and "-1x2" do not. The numbers' range is
  // left to ReadWindowSize.
  const size_t x = word.find('x');
  return x != std::string::npos && x > 0 && x + 1 < word.size() &&
         word.find_first_not_of("0123456789x") == std::string::npos && word.find('x', x + 1) == std::string::npos;
}

bool ReadWindowSize(const std::string& word, host::ScreenSettings& screen, std::string& complaint) {
  const size_t x = word.find('x');
  int32_t w = 0, h = 0;
  // The shape is checked first, so x is a real position before the word is cut at it; both sides
  // must lie between 320 by 240 and 16384 by 16384.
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

// Reads --window and the size it may take; i moves past a size in the next
// word, which --window takes only when it is a size.
bool ReadWindowOption(bool has_value, const std::string& value, int argc, const char* const* argv, int& i,
                      host::ScreenSettings& screen, std::string& complaint) {
  // The window is chosen even when the size is then refused, but a refusal ends the parse anyway.
  screen.window = true;
  if (has_value) return ReadWindowSize(value, screen, complaint);
  // "--window 800x600" takes the size and skips it; in "--window --mute" the next word is left for
  // the next pass of the loop.
  if (i + 1 < argc && argv[i + 1] != nullptr && LooksLikeSize(argv[i + 1])) {
    return ReadWindowSize(argv[++i], screen, complaint);
  }
  return true;
}

// What the options of the table below are read into.
struct ParsedLine {
  CommandLine result;
  bool help = false;
};

// Reads an option's value into the parsed line; false with the complaint otherwise.
using OptionReader = bool (*)(const std::string& value, ParsedLine& parsed, std::string& complaint);

bool ReadHelp(const std::string&, ParsedLine& parsed, std::string&) {
  parsed.help = true;
  return true;
}

bool ReadDemo(const std::string&, ParsedLine& parsed, std::string&) {
  parsed.result.settings.demo = true;
  return true;
}

bool ReadScale(const std::string& value, ParsedLine& parsed, std::string& complaint) {
  host::ScreenSettings& screen = parsed.result.settings.screen;
  // ReadNumber lets 0 through, so the lower bound of 1 is checked here.
  if (!ReadNumber(value, kMaxScale, screen.scale) || screen.scale < 1) {
    complaint = "invalid scale '" + value + "' for --scale (a whole number from 1 to 8)";
    return false;
  }
  return true;
}

bool ReadLanguageOption(const std::string& value, ParsedLine& parsed, std::string& complaint) {
  parsed.result.settings.language = FindLanguage(value.c_str());
  if (parsed.result.settings.language != nullptr) return true;
  complaint = "invalid language '" + value + "' (en, or el for the game's own texts)";
  return false;
}

bool ReadMute(const std::string&, ParsedLine& parsed, std::string&) {
  parsed.result.settings.mute = true;
  return true;
}

// At most three digits: 0 to host::kMaxSoundVolume.
bool ReadVolumeOption(const std::string& value, ParsedLine& parsed, std::string& complaint) {
  if (ReadWholeNumber(value, 3, 0, host::kMaxSoundVolume, parsed.result.settings.volume)) return true;
  complaint = "invalid volume '" + value + "' for --volume (a number from 0 to " +
              std::to_string(host::kMaxSoundVolume) + ")";
  return false;
}

// "2=3": pad 2 steers player 3.
bool ReadPadPlayer(const std::string& value, ParsedLine& parsed, std::string& complaint) {
  // Exactly three characters: "2=1" passes; "10=1", "2=0" and "2-1" are refused. Pads and players
  // are single digits.
  const bool well_formed = value.size() == 3 && value[1] == '=' && value[0] >= '1' &&
                           value[0] <= '0' + host::kMaxPads && value[2] >= '1' && value[2] <= '0' + kMaxPlayers;
  if (!well_formed) {
    complaint = "invalid pad '" + value + "' for --pad (pad 1 to 8 = player 1 to 4, such as 2=1)";
    return false;
  }
  // A later --pad for the same pad replaces the earlier player.
  parsed.result.settings.pad_player[value[0] - '0'] = value[2] - '0';
  return true;
}

bool ReadComputerPlayers(const std::string& value, ParsedLine& parsed, std::string& complaint) {
  return ReadPlayerList(value, parsed.result.settings.computer, complaint);
}

bool ReadLevelOption(const std::string& value, ParsedLine& parsed, std::string& complaint) {
  if (ReadLevel(value, parsed.result.settings.level)) return true;
  complaint = "invalid level '" + value + "' (easy, normal or hard)";
  return false;
}

// The options with a plain value, or none: a value is given in the same word
// (--name=value, -xvalue) or as the next argument. --window, whose size is
// optional, and the network options are read apart.
struct OptionRow {
  const char* name;
  bool takes_value;
  OptionReader read;
};
// Names are matched exactly, after SplitOption has cut any value from the word; "-h" and "--help"
// share a reader, as do the short and long forms of -c and -l.
constexpr OptionRow kOptions[] = {
    {"-h", false, ReadHelp},
    {"--help", false, ReadHelp},
    {"--demo", false, ReadDemo},
    {"--scale", true, ReadScale},
    {"--lang", true, ReadLanguageOption},
    {"--mute", false, ReadMute},
    {"--volume", true, ReadVolumeOption},
    {"--pad", true, ReadPadPlayer},
    {"-c", true, ReadComputerPlayers},
    {"--computer", true, ReadComputerPlayers},
    {"-l", true, ReadLevelOption},
    {"--level", true, ReadLevelOption},
};

const OptionRow* FindOption(const std::string& name) {
  for (const OptionRow& row : kOptions) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

// The option's name and, when given in the same word (--name=value,
// -xvalue), its value: true then.
bool SplitOption(const std::string& arg, std::string& name, std::string& value) {
  name = arg;
  // "--scale=2" gives "--scale" and "2"; "--scale" with no "=" gives the whole word and no value.
  if (arg.rfind("--", 0) == 0) {
    const size_t equals = arg.find('=');
    if (equals == std::string::npos) return false;
    name = arg.substr(0, equals);
    value = arg.substr(equals + 1);
    return true;
  }
  // "-c2,3" gives "-c" and "2,3". "-hx" gives "-h" with the value "x", which TakeValue then
  // refuses because -h takes none.
  if (arg.size() > 2 && arg[0] == '-') {
    name = arg.substr(0, 2);
    value = arg.substr(2);
    return true;
  }
  return false;
}

// Checks the option's value against what the option takes; a value it needs
// and was not given in the same word is the next argument (i moves past it).
// False with the complaint otherwise.
bool TakeValue(const std::string& name, bool takes_value, bool has_value, int argc, const char* const* argv, int& i,
               std::string& value, std::string& complaint) {
  if (!takes_value) {
    if (!has_value) return true;
    complaint = "option '" + name + "' takes no value";
    return false;
  }
  if (has_value) return true;
  // The next argument is taken whatever it is: "--scale --mute" reads "--mute" as the scale and
  // refuses it. A value-taking option as the last word is refused.
  if (i + 1 >= argc || argv[i + 1] == nullptr) {
    complaint = "option '" + name + "' needs a value";
    return false;
  }
  value = argv[++i];
  return true;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  const std::string program = ProgramName(argc, argv);
  ParsedLine parsed;
  CommandLineSettings& settings = parsed.result.settings;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    // A null entry counts as an empty word, which is then refused as an unexpected argument.
    const std::string arg = argv[i] != nullptr ? argv[i] : "";
    // "--" ends the options; the program takes no other arguments after it.
    if (options_ended) return Refuse(program, "unexpected argument '" + arg + "'");
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    std::string name, value;
    const bool has_value = SplitOption(arg, name, value);

    std::string complaint;
    // --window comes before the table and the network options because its value is optional and
    // may be the next word, which TakeValue cannot express.
    if (name == "--window") {
      if (!ReadWindowOption(has_value, value, argc, argv, i, settings.screen, complaint)) {
        return Refuse(program, complaint);
      }
      continue;
    }
    // A negative count means the name is not a network option; a count of 1 means it takes a
    // value.
    const int32_t network_values = netplay::NetworkOptionValues(name);
    if (network_values >= 0) {
      if (!TakeValue(name, network_values == 1, has_value, argc, argv, i, value, complaint) ||
          !netplay::ReadNetworkOption(name, value, settings.network, complaint)) {
        return Refuse(program, complaint);
      }
      continue;
    }
    const OptionRow* option = FindOption(name);
    if (option == nullptr) {
      // A word without a leading dash, or a lone "-", is reported whole; a dashed word is reported
      // by its name alone, so "--foo=1" is reported as "--foo".
      if (arg.empty() || arg[0] != '-' || arg == "-") return Refuse(program, "unexpected argument '" + arg + "'");
      return Refuse(program, "unknown option '" + name + "'");
    }
    if (!TakeValue(name, option->takes_value, has_value, argc, argv, i, value, complaint) ||
        !option->read(value, parsed, complaint)) {
      return Refuse(program, complaint);
    }
  }
  std::string network_complaint;
  // With help asked for, the combined network check is skipped, so usage is shown even for a
  // combination it would refuse. Errors met earlier in the loop still refuse.
  if (!parsed.help &&
      !netplay::CheckNetworkOptions(settings.network, settings.demo, settings.computer, network_complaint)) {
    return Refuse(program, network_complaint);
  }
  if (parsed.help) {
    // The parsed settings stay in the result, but the outcome tells the caller to show the text.
    parsed.result.outcome = CommandLineOutcome::kHelp;
    parsed.result.text = Usage(program);
  }
  return parsed.result;
}

void ApplyCommandLine(const CommandLineSettings& settings) {
  // Computer players from an earlier call are cleared before the new ones are set.
  ResetComputerPlayers();
  if (settings.network.host || settings.network.join) {
    netplay::NetworkSettings network = settings.network;
    for (int32_t p = 1; p <= kMaxPlayers; ++p) {
      // A human player gets 0 and a computer player 1 plus its level, so no level ever reads as 0.
      network.local_computer[p - 1] = settings.computer[p] ? 1 + static_cast<int32_t>(settings.level) : 0;
    }
    netplay::SetNetworkSettings(network);
    SetDemoMode(false);
    SetLanguage(settings.language);
    // A network game returns here, leaving the screen, volume, mute and pad settings as they were.
    return;
  }
  // Empty network settings clear any network game set by an earlier call.
  netplay::SetNetworkSettings(netplay::NetworkSettings{});
  for (int32_t p = 1; p <= kMaxPlayers; ++p) {
    // In a demo every player is computer-steered at the chosen level; otherwise only the listed
    // players are.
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
  // Every pad from 1 to kMaxPads is assigned, not only the ones named with --pad.
  for (int32_t n = 1; n <= host::kMaxPads; ++n) GivePadToPlayer(n, settings.pad_player[n]);
}

}  // namespace kelvo
