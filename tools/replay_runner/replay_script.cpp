/*
 * Turns a replay script's text into a Script. ParseScript splits the text into lines, strips
 * trailing comments, and sends each line either to a header setting (screen, layout, answer) or to
 * ParseTimedLine, which turns a timed command into one or more Steps. The current time and the
 * Caps Lock state carry from line to line, so relative times and later key steps depend on the
 * lines before them. Small word parsers do all the tokenizing, and any fault stops parsing with a
 * reason that names the line.
 */
#include "tools/replay_runner/replay_script.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "host/headless/script.h"

namespace replay {
namespace {

// A quick typist's pace; the program reads at most one key per pass of its loops.
constexpr uint32_t kTypingGapMs = 50;

// Folds case byte by byte through unsigned char, so bytes above 127 reach toupper as non-negative
// values; all keyword matching goes through it, which makes commands case-insensitive.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Splits off the first blank-separated word of rest; rest keeps what follows,
// without its leading blanks.
std::string TakeWord(std::string& rest) {
  // Example: a rest of "  key  up arrow" returns "key" and leaves "up arrow". A rest of only
  // blanks returns an empty word and empties rest, and callers treat that as a missing argument.
  size_t start = rest.find_first_not_of(" \t");
  if (start == std::string::npos) {
    rest.clear();
    return {};
  }
  size_t end = rest.find_first_of(" \t", start);
  std::string word = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
  size_t next = end == std::string::npos ? std::string::npos : rest.find_first_not_of(" \t", end);
  rest = next == std::string::npos ? std::string() : rest.substr(next);
  return word;
}

// The whole word must be a decimal number. from_chars takes no leading '+' or blanks, and the end
// == last check rejects trailing text, so "12ms" fails. A leading '-' is accepted and left to the
// callers' range checks.
bool ParseNumber(const std::string& word, int64_t& value) {
  if (word.empty()) return false;
  const char* first = word.data();
  const char* last = word.data() + word.size();
  auto [end, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && end == last;
}

// Coordinates must lie within ±100000 before they are narrowed to int32.
bool ParseCoordinate(const std::string& word, int32_t& value) {
  int64_t v = 0;
  if (!ParseNumber(word, v) || v < -100000 || v > 100000) return false;
  value = static_cast<int32_t>(v);
  return true;
}

// An empty word means left, so click and button lines may leave the button out.
bool ParseButton(const std::string& word, int32_t& button) {
  const std::string w = Upper(word);
  if (w.empty() || w == "LEFT") {
    button = 1;
  } else if (w == "MIDDLE") {
    button = 2;
  } else if (w == "RIGHT") {
    button = 3;
  } else {
    return false;
  }
  return true;
}

// The seven names map to fixed codes 1 to 7; otherwise a plain number from 0 to 100 is taken as it
// is. Names are compared in upper case, but the number is read from the original word.
bool ParseAnswer(const std::string& word, int32_t& answer) {
  const std::string w = Upper(word);
  if (w == "PAD") {
    answer = headless::kAnswerFromInput;
    return true;
  }
  static const struct {
    const char* name;
    int32_t value;
  } kAnswers[] = {{"OK", 1}, {"CANCEL", 2}, {"ABORT", 3}, {"RETRY", 4}, {"IGNORE", 5}, {"YES", 6}, {"NO", 7}};
  for (const auto& a : kAnswers) {
    if (w == a.name) {
      answer = a.value;
      return true;
    }
  }
  int64_t v = 0;
  if (!ParseNumber(word, v) || v < 0 || v > 100) return false;
  answer = static_cast<int32_t>(v);
  return true;
}

// The key that types a character, by its place on a US keyboard; false for a
// character no key types alone. Letters come out in the case Caps Lock gives.
bool KeyOfCharacter(char c, uint32_t& key) {
  // Lower-case letters give the same key as upper case; the caller carries the case in the step's
  // caps_lock.
  if (c >= 'a' && c <= 'z') {
    key = static_cast<uint32_t>(c - 'a' + 'A');
  } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') {
    key = static_cast<uint32_t>(c);
  } else if (c == '-') {
    key = 0xBD;
  } else if (c == '.') {
    key = 0xBE;
  } else if (c == ',') {
    key = 0xBC;
  } else {
    // Any other character, tab included, makes the whole type line fail.
    return false;
  }
  return true;
}

// "pad N plug", "pad N unplug", "pad N press|down|up BUTTON", "pad N stick X Y".
bool ParsePadLine(std::string rest, Step& step, std::string& why) {
  using host::display::PadButton;
  // The pad number is checked before the action, so a bad number is reported even when the action
  // is also wrong.
  int64_t pad = 0;
  if (!ParseNumber(TakeWord(rest), pad) || pad < 1 || pad > 1000) {
    why = "pad needs the pad's number (1 to 1000)";
    return false;
  }
  step.pad = static_cast<int32_t>(pad);
  const std::string action = Upper(TakeWord(rest));
  if (action == "PLUG" || action == "UNPLUG") {
    step.kind = action == "PLUG" ? StepKind::kPadPlug : StepKind::kPadUnplug;
    if (!rest.empty()) why = "pad N plug and pad N unplug take nothing more";
    return rest.empty();
  }
  if (action == "STICK") {
    step.kind = StepKind::kPadStick;
    int64_t x = 0, y = 0;
    // x and y are stored even when out of range, but the step is then dropped, because the caller
    // pushes it only on true.
    const bool ok = ParseNumber(TakeWord(rest), x) && ParseNumber(TakeWord(rest), y) && rest.empty() &&
                    x >= -32768 && x <= 32767 && y >= -32768 && y <= 32767;
    if (!ok) why = "pad N stick takes x and y from -32768 to 32767";
    step.x = static_cast<int32_t>(x);
    step.y = static_cast<int32_t>(y);
    return ok;
  }
  static const struct {
    const char* name;
    PadButton button;
  } kButtons[] = {{"A", PadButton::kA},       {"B", PadButton::kB},       {"BACK", PadButton::kBack},
                  {"START", PadButton::kStart}, {"UP", PadButton::kUp},     {"DOWN", PadButton::kDown},
                  {"LEFT", PadButton::kLeft},   {"RIGHT", PadButton::kRight}};
  // The kind is chosen before the action is checked: any other action gets kPadUp here, but the
  // loop below rejects it. That loop also needs a known button with nothing after it.
  step.kind = action == "PRESS" ? StepKind::kPadPress : action == "DOWN" ? StepKind::kPadDown : StepKind::kPadUp;
  const std::string button = Upper(TakeWord(rest));
  for (const auto& b : kButtons) {
    if (button == b.name && rest.empty() && (action == "PRESS" || action == "DOWN" || action == "UP")) {
      step.pad_button = b.button;
      return true;
    }
  }
  why = "pad N takes plug, unplug, stick X Y, or press, down or up with a, b, back, start, up, down, left or right";
  return false;
}

// Reads one line that starts with a time; false with a reason on a fault.
bool ParseTimedLine(const std::string& time_word, std::string rest, uint32_t& last_time, bool& caps_lock,
                    Script& script, std::string& why) {
  int64_t t = 0;
  // A time is either absolute ms after the start or "+N" for N ms after the previous line's time;
  // a bare '+' leaves an empty word and fails ParseNumber.
  const bool relative = time_word[0] == '+';
  if (!ParseNumber(relative ? time_word.substr(1) : time_word, t) || t < 0) {
    why = "the time is not a number of milliseconds";
    return false;
  }
  // Example: with last_time at 500, "+250" gives 750, and an absolute 600 on the next line is
  // rejected below as earlier.
  if (relative) t += last_time;
  // The limit is checked after a relative time is added, so a chain of '+' lines cannot get past
  // it.
  if (t > 0x7FFFFFFF - 100000) {
    why = "the time is too large";
    return false;
  }
  // Equal times are allowed, so several steps can share one moment.
  if (static_cast<uint32_t>(t) < last_time) {
    why = "the time is earlier than the line before";
    return false;
  }
  last_time = static_cast<uint32_t>(t);
  Step step;
  step.at = last_time;
  step.caps_lock = caps_lock;
  const std::string command = Upper(TakeWord(rest));
  if (command == "KEY" || command == "DOWN" || command == "UP") {
    step.kind = command == "KEY" ? StepKind::kKey : command == "DOWN" ? StepKind::kKeyDown : StepKind::kKeyUp;
    // The key name is the whole rest of the line, so two-word names such as "UP ARROW" work;
    // KeyCode gives 0 for any name it does not know.
    step.key = KeyCode(rest);
    if (step.key == 0) {
      why = "no key is named \"" + rest + "\"";
      return false;
    }
    script.steps.push_back(step);
    return true;
  }
  if (command == "TYPE") {
    // The text is everything after the command word, blanks inside included.
    if (rest.empty() || rest.size() > 1000) {
      why = "type needs a text of 1 to 1000 characters";
      return false;
    }
    for (char c : rest) {
      if (!KeyOfCharacter(c, step.key)) {
        why = std::string("type cannot type the character '") + c + "'";
        return false;
      }
      step.kind = StepKind::kKey;
      // The program names letters in the case Caps Lock gives them.
      step.caps_lock = (c >= 'A' && c <= 'Z') ? true : (c >= 'a' && c <= 'z') ? false : caps_lock;
      script.steps.push_back(step);
      // last_time follows the last character pushed, not the gap after it. Example: "1000 type ab"
      // pushes A at 1000 and B at 1050, and a following "+0" line lands at 1050.
      last_time = step.at;
      step.at += kTypingGapMs;
    }
    return true;
  }
  if (command == "CAPS") {
    const std::string w = Upper(TakeWord(rest));
    if ((w != "ON" && w != "OFF") || !rest.empty()) {
      why = "caps takes on or off";
      return false;
    }
    // Caps only sets the state for later lines and adds no step, though its time still moves
    // last_time forward.
    caps_lock = w == "ON";
    return true;
  }
  if (command == "MOVE" || command == "CLICK" || command == "BUTTONDOWN" || command == "BUTTONUP") {
    step.kind = command == "MOVE"         ? StepKind::kMove
                : command == "CLICK"      ? StepKind::kClick
                : command == "BUTTONDOWN" ? StepKind::kButtonDown
                                          : StepKind::kButtonUp;
    const std::string x = TakeWord(rest);
    const std::string y = TakeWord(rest);
    if (!ParseCoordinate(x, step.x) || !ParseCoordinate(y, step.y)) {
      why = command + " needs x and y";
      return false;
    }
    const std::string button = TakeWord(rest);
    // A move must not name a button; click and the button commands fall back to left when none is
    // given.
    if (!rest.empty() || (step.kind == StepKind::kMove && !button.empty()) || !ParseButton(button, step.button)) {
      why = "a button is left, middle or right";
      return false;
    }
    script.steps.push_back(step);
    return true;
  }
  if (command == "PAD") {
    if (!ParsePadLine(rest, step, why)) return false;
    script.steps.push_back(step);
    return true;
  }
  if (command == "CLOSE") {
    if (!rest.empty()) {
      why = "close takes nothing more";
      return false;
    }
    step.kind = StepKind::kClose;
    script.steps.push_back(step);
    return true;
  }
  if (command == "SHOT") {
    if (rest.empty()) {
      why = "shot needs a file name";
      return false;
    }
    step.kind = StepKind::kShot;
    // The file name is the rest of the line, blanks inside included.
    step.file = rest;
    script.steps.push_back(step);
    return true;
  }
  why = "unknown command \"" + command + "\"";
  return false;
}

}  // namespace

// A single letter or digit maps to its own upper-case character code.
uint32_t KeyCode(const std::string& name) {
  const std::string n = Upper(name);
  if (n.size() == 1 && ((n[0] >= 'A' && n[0] <= 'Z') || (n[0] >= '0' && n[0] <= '9'))) {
    return static_cast<uint32_t>(n[0]);
  }
  // Any name made of F and a digit is settled here: F1 gives 0x70 and F12 gives 0x7B, while F13 or
  // F1X give 0 without trying the table.
  if (n.size() >= 2 && n[0] == 'F' && std::isdigit(static_cast<unsigned char>(n[1]))) {
    int64_t f = 0;
    if (ParseNumber(n.substr(1), f) && f >= 1 && f <= 12) return static_cast<uint32_t>(0x70 + f - 1);
    return 0;
  }
  // The name has been upper-cased, so "0x26" arrives as "0X26"; raw codes from 1 to 0xFE are
  // accepted.
  if (n.size() > 2 && n[0] == '0' && n[1] == 'X') {
    uint32_t code = 0;
    auto [end, ec] = std::from_chars(n.data() + 2, n.data() + n.size(), code, 16);
    if (ec != std::errc() || end != n.data() + n.size() || code == 0 || code > 0xFE) return 0;
    return code;
  }
  static const struct {
    const char* name;
    uint32_t code;
  } kKeys[] = {{"BACKSPACE", 0x08}, {"TAB", 0x09},        {"ENTER", 0x0D},      {"SHIFT", 0x10},
               {"CTRL", 0x11},      {"ALT", 0x12},        {"PAUSE", 0x13},      {"CAPS LOCK", 0x14},
               {"ESCAPE", 0x1B},    {"SPACE", 0x20},      {"PAGE UP", 0x21},    {"PAGE DOWN", 0x22},
               {"END", 0x23},       {"HOME", 0x24},       {"LEFT ARROW", 0x25}, {"UP ARROW", 0x26},
               {"RIGHT ARROW", 0x27}, {"DOWN ARROW", 0x28}, {"INSERT", 0x2D},   {"DELETE", 0x2E}};
  // Names must match exactly after case folding, so "UP  ARROW" with two blanks is unknown.
  for (const auto& k : kKeys) {
    if (n == k.name) return k.code;
  }
  return 0;
}

bool ParseScript(const std::string& text, Script& script, std::string& error) {
  // script is reset first; after a fault it holds what was read before the faulty line.
  script = Script{};
  std::istringstream lines(text);
  std::string line;
  int32_t number = 0;
  uint32_t last_time = 0;
  bool caps_lock = false;
  while (std::getline(lines, line)) {
    ++number;
    // CRLF line ends are accepted: ReadScriptFile reads in binary mode, so the '\r' arrives here
    // and is dropped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A comment may follow a command after a blank; it goes with the blanks
    // before it, so that commands which take the rest of the line (key, type,
    // shot) end where the comment starts. A '#' inside a word stays.
    size_t comment = line.find('#');
    // Example: in "10 type a#b # note" the first '#' follows 'a' and is skipped, the second
    // follows a blank, and the line becomes "10 type a#b".
    while (comment != std::string::npos && comment > 0 && line[comment - 1] != ' ' && line[comment - 1] != '\t') {
      comment = line.find('#', comment + 1);
    }
    if (comment != std::string::npos) {
      // A '#' at the start of the line, or after nothing but blanks, empties the whole line.
      const size_t kept = line.find_last_not_of(" \t", comment == 0 ? 0 : comment - 1);
      line.erase(comment == 0 || kept == std::string::npos ? 0 : kept + 1);
    }
    std::string rest = line;
    const std::string first = TakeWord(rest);
    if (first.empty() || first[0] == '#') continue;
    std::string why;
    bool ok = true;
    // Header lines may appear anywhere: a later screen or layout replaces an earlier one, and
    // answers pile up in file order.
    if (std::isdigit(static_cast<unsigned char>(first[0])) || first[0] == '+') {
      ok = ParseTimedLine(first, rest, last_time, caps_lock, script, why);
    } else if (Upper(first) == "SCREEN") {
      const std::string w = TakeWord(rest);
      const std::string h = TakeWord(rest);
      int64_t width = 0, height = 0;
      ok = ParseNumber(w, width) && ParseNumber(h, height) && rest.empty() && width >= 320 && width <= 8192 &&
           height >= 200 && height <= 8192;
      if (ok) {
        script.screen_width = static_cast<int32_t>(width);
        script.screen_height = static_cast<int32_t>(height);
      } else {
        why = "screen takes a width and a height in pixels (320 x 200 to 8192 x 8192)";
      }
    } else if (Upper(first) == "LAYOUT") {
      const std::string layout = TakeWord(rest);
      ok = layout.size() == 8 && rest.empty() &&
           layout.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
      if (ok) {
        script.layout = Upper(layout);
      } else {
        why = "layout takes eight hex digits";
      }
    } else if (Upper(first) == "ANSWER") {
      int32_t answer = 0;
      const std::string word = TakeWord(rest);
      ok = ParseAnswer(word, answer) && rest.empty();
      if (ok) {
        script.answers.push_back(answer);
      } else {
        why = "answer takes ok, cancel, yes, no, pad or a number";
      }
    } else {
      ok = false;
      why = "a line starts with a time, screen, layout or answer";
    }
    if (!ok) {
      // Only the first faulty line is reported; counting starts at 1 and includes blank and
      // comment lines.
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
  }
  return true;
}

bool ReadScriptFile(const std::string& path, Script& script, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseScript(text.str(), script, error);
}

}  // namespace replay
