#pragma once
// A replay script: timed input for the whole program on the headless
// backend, message-box answers, and the times at which to take screenshots.
#include <cstdint>
#include <string>
#include <vector>

#include "host/display.h"

namespace replay {

enum class StepKind {
  kKey, kKeyDown, kKeyUp, kMove, kClick, kButtonDown, kButtonUp, kClose, kShot,
  kPadPlug, kPadUnplug, kPadPress, kPadDown, kPadUp, kPadStick,
};

struct Step {
  uint32_t at = 0;  // ms after the program's start
  StepKind kind = StepKind::kKey;
  uint32_t key = 0;  // virtual-key code by its place on a US keyboard
  bool caps_lock = false;
  int32_t x = 0, y = 0;
  int32_t button = 1;  // 1 left, 2 middle, 3 right
  int32_t pad = 0;     // the pad's number in the script; x and y are a stick's position
  host::display::PadButton pad_button = host::display::PadButton::kOther;
  std::string file;  // for a screenshot
};

struct Script {
  int32_t screen_width = 1024;
  int32_t screen_height = 768;
  std::string layout = "00000409";
  // Message-box answers in order, each for the first box offering it;
  // headless::kAnswerFromInput for a box answered by the keys and pad buttons
  // the script holds.
  std::vector<int32_t> answers;
  std::vector<Step> steps;  // in time order
};

// Reads a script's text. On a fault returns false with the line number and
// what is wrong in error; nothing is guessed.
bool ParseScript(const std::string& text, Script& script, std::string& error);
// Reads a script file.
bool ReadScriptFile(const std::string& path, Script& script, std::string& error);

// The virtual-key code of a key name ("A", "7", "F10", "UP ARROW", "ESCAPE",
// "0x26" ...; any letter case); 0 for a name it does not know.
uint32_t KeyCode(const std::string& name);

}  // namespace replay
