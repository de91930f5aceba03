#include "game/options_screen.h"

#include <array>
#include <string>

#include "game/game_state.h"
#include "game/language.h"
#include "game/options_file.h"
#include "game/pad_input.h"
#include "host/file_paths.h"
#include "host/file_replace.h"
#include "host/file_system.h"
#include "host/message_box.h"
#include "toolkit/objects/object_table.h"
#include "toolkit/objects/widget_drawing.h"
#include "toolkit/objects/widget_events.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/input_language.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace kelvo {
namespace {

namespace objects = revarovid::objects;
namespace platform = revarovid::platform;

constexpr int32_t kKeyCodeCount = 256;

// The buttons in the order of a player's keys, as the column captions name them.
constexpr const char* kButtonWords[kKeysPerPlayer] = {"Up", "Down", "Right", "Left"};

// What the screen keeps between passes: the key boxes' texts as they stood
// after the last build, save or revert, to tell an edited box from an untouched one.
struct OptionsScreenState {
  std::array<std::string, kPlayerKeyCount + 1> key_box_baseline{};
};

OptionsScreenState& State() {
  static OptionsScreenState state;
  return state;
}

std::string PlayerBox(int32_t p) { return "Player" + std::to_string(p); }

// Key k (1..16) is player (k + 3) div 4's button (k - 1) mod 4.
std::string KeyBox(int32_t k) { return PlayerBox((k + 3) / 4) + kButtonWords[(k - 1) % 4]; }

void CreateCaption(const std::string& name, const std::string& text, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  objects::CreateObject(name, "comment", text, "no", "", "", x1, y1, x2, y2);
}

void CreateTextBox(const std::string& name, const std::string& text, int32_t x1, int32_t y1, int32_t x2) {
  objects::CreateObject(name, "textbox", text, "no", "", "", x1, y1, x2, 67);
}

void BuildScreen() {
  const GameState& g = Game();
  for (int32_t p = 1; p <= kMaxPlayers; ++p) {
    const int32_t row = 30 * (p - 1);
    CreateCaption(PlayerBox(p) + "comnt", Texts().player_caption + std::to_string(p), 31, 95 + row, 304, 77);
    CreateTextBox(PlayerBox(p), g.PlayerNames[p], 184, 90 + row, 374);
    std::string left_of = PlayerBox(p);
    const int32_t key_x2[kKeysPerPlayer] = {500, 650, 800, 950};
    for (int32_t b = 0; b < kKeysPerPlayer; ++b) {
      const int32_t k = 4 * p - 3 + b;
      CreateTextBox(KeyBox(k), g.PlayerKeys[k], objects::ObjectMeasure(left_of, "x2") + 35, 90 + row, key_x2[b]);
      left_of = KeyBox(k);
    }
  }
  CreateCaption("CurrentPlayercomnt", Texts().players_caption, 31, 215, 304, 77);
  CreateTextBox("CurrentPlayers", platform::NumberText(g.CurrentPlayers), 184, 210, 374);
  CreateCaption("PlaySpeedcomnt", Texts().speed_caption, 11, 245, 304, 77);
  CreateTextBox("PlaySpeed", platform::NumberText(g.PlaySpeed), 184, 240, 374);
  CreateCaption("PlayersUP", "Button Up", objects::ObjectMeasure("Player1Up", "x1"), 60, 0, 0);
  CreateCaption("PlayersDOWN", "Button Down", objects::ObjectMeasure("Player1Down", "x1"), 60, 0, 0);
  CreateCaption("PlayersRIGHT", "Button Right", objects::ObjectMeasure("Player1Right", "x1"), 60, 0, 0);
  CreateCaption("PlayersLEFT", "Button Left", objects::ObjectMeasure("Player1Left", "x1"), 60, 0, 0);
  objects::CreateObject("SaveOptions", "buttonc", Texts().save_button, "no", "", "", 31, 300, 134, 67);
  objects::CreateObject("DeleteOptions", "buttonc", Texts().revert_button, "no", "", "", 134, 300, 260, 67);
  objects::CreateObject("QuitOptions", "buttonc", Texts().leave_button, "no", "", "", 265, 300, 374, 67);
}

void RememberKeyBoxes() {
  for (int32_t k = 1; k <= kPlayerKeyCount; ++k) State().key_box_baseline[k] = objects::ObjectValue(KeyBox(k));
}

void SetBoxText(const std::string& name, const std::string& text) {
  objects::SetObjectAttribute(name, "VALUE", text, 0);
}

// Key boxes edited since the screen was built, saved or reverted become the
// players' keys when they name a usable key; the others keep theirs. Returns
// the refused ones, one row each, empty when none.
std::string ApplyKeyBoxes() {
  GameState& g = Game();
  std::string refused;
  for (int32_t k = 1; k <= kPlayerKeyCount; ++k) {
    const std::string box = KeyBox(k);
    const std::string text = objects::ObjectValue(box);
    if (text == State().key_box_baseline[k]) continue;
    const std::string name = PlayerKeyName(text);
    if (name.empty()) {
      refused += "\n" + g.PlayerNames[(k + 3) / 4] + " (player " + std::to_string((k + 3) / 4) + "), button " +
                 kButtonWords[(k - 1) % 4] + ": \"" + text + "\", keeps \"" + g.PlayerKeys[k] + "\"";
    } else {
      g.PlayerKeys[k] = name;
    }
    // The box shows the key the player now has.
    SetBoxText(box, g.PlayerKeys[k]);
  }
  return refused;
}

void Save() {
  GameState& g = Game();
  for (int32_t p = 1; p <= kMaxPlayers; ++p) g.PlayerNames[p] = objects::ObjectValue(PlayerBox(p));
  const int32_t players = OptionNumber(objects::ObjectValue("CurrentPlayers"));
  g.CurrentPlayers = PlayerCountInBounds(players) ? players : kDefaultPlayers;
  const int32_t speed = OptionNumber(objects::ObjectValue("PlaySpeed"));
  g.PlaySpeed = PlaySpeedInBounds(speed) ? speed : kDefaultPlaySpeed;
  const std::string refused = ApplyKeyBoxes();
  RememberKeyBoxes();
  WriteOptionsFile();
  if (!refused.empty()) {
    host::MessageBox(" ", "These keys cannot steer a player and were not saved; the old keys are kept:" + refused,
                     host::kWarningStyle);
  }
}

// Removes the options file the reader reads. A missing file is no error; a
// file that may not be removed is kept, and false is returned.
bool DeleteOptionsFile() {
  const std::string path = host::ResolvePathIgnoringCase(kOptionsFileName);
  const host::PathKind kind = host::NameKindOf(path);
  if (kind == host::PathKind::kNothing) return true;
  if (kind == host::PathKind::kUnknown || !host::FileMayBeWritten(path)) return false;
  return host::RemoveFile(path);
}

// Every box shows the value in effect; only edits from now on count.
void ShowValuesInBoxes() {
  const GameState& g = Game();
  for (int32_t p = 1; p <= kMaxPlayers; ++p) SetBoxText(PlayerBox(p), g.PlayerNames[p]);
  for (int32_t k = 1; k <= kPlayerKeyCount; ++k) SetBoxText(KeyBox(k), g.PlayerKeys[k]);
  SetBoxText("CurrentPlayers", platform::NumberText(g.CurrentPlayers));
  SetBoxText("PlaySpeed", platform::NumberText(g.PlaySpeed));
  RememberKeyBoxes();
}

void Revert() {
  bool reverted = false;
  if (host::MessageBox(VersionCaption(), "Are you sure you want to revert to default options?", host::kQuestionStyle) ==
      host::kAnswerYes) {
    if (DeleteOptionsFile()) {
      RestoreDefaults();
      reverted = true;
    } else {
      host::MessageBox(" ", "Could not delete options.ini! The file is kept and the options stay as they are.. ",
                       host::kWarningStyle);
    }
  }
  ReadOptionsFile();
  // What the screen shows is what is in effect, so a save keeps the defaults.
  if (reverted) ShowValuesInBoxes();
}

}  // namespace

int32_t OptionNumber(const std::string& text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return 0;
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > int64_t{INT32_MAX} + 1) return 0;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  return value > INT32_MAX ? 0 : static_cast<int32_t>(value);
}

std::string PlayerKeyName(const std::string& text) {
  if (text.empty()) return std::string();
  const std::string upper = platform::UpperCase(text);
  for (int32_t code = 0; code < kKeyCodeCount; ++code) {
    const std::string name = platform::KeyTableName(code);
    if (name.empty() || name != upper) continue;
    // System keys never reach the game as key presses, mouse buttons are no
    // keys, and Escape and Pause belong to the game.
    static const char* const kRefused[] = {"ALT",          "F10",    "LEFT MOUSE", "RIGHT MOUSE",
                                           "MIDDLE MOUSE", "ESCAPE", "PAUSE"};
    for (const char* refused : kRefused) {
      if (name == refused) return std::string();
    }
    return name;
  }
  return std::string();
}

void RunOptionsScreen() {
  const std::string language = platform::InputLanguage();
  platform::ClearWindow();
  objects::InitObjects(0);
  objects::SetLabelColour(platform::MakeColour(255, 255, 255), "comment");
  BuildScreen();
  RememberKeyBoxes();

  for (;;) {
    objects::DrawAllObjects();
    OfferPadNavigation();
    ShowPadFocus();
    // Closed from outside: left as by the leave button, nothing saved or asked.
    if (!objects::WidgetStep()) break;
    if (objects::ObjectValue("DeleteOptions") == "4") {
      objects::SetButtonState("DeleteOptions", 0);
      Revert();
    }
    if (objects::ObjectValue("SaveOptions") == "4") {
      objects::SetButtonState("SaveOptions", 0);
      Save();
    }
    if (objects::ObjectValue("QuitOptions") == "4") break;
    objects::WaitForWidgetInput();
  }
  platform::SetInputLanguage(language);
}

}  // namespace kelvo
