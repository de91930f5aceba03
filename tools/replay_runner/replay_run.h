#pragma once
// Runs a whole program on the headless backend from a replay script: the
// script's input comes at its times, screenshots are written when the
// program's clock reaches theirs, and the message boxes shown are kept.
#include <cstdint>
#include <string>
#include <vector>

#include "host/headless/script.h"
#include "tools/replay_runner/replay_script.h"

namespace replay {

// The program's main function, returning its exit status.
using Program = int (*)();

// The virtual clock's reading when the program starts; script times count from it.
constexpr uint32_t kStartMs = 1000;

struct ShotResult {
  uint32_t at = 0;
  std::string path;
  // False when the program ended before the time came, or the file could not
  // be written.
  bool written = false;
};

struct Outcome {
  int exit_status = 0;
  // Every box shown, its time counted from the program's start.
  std::vector<headless::ShownMessageBox> boxes;
  // Every sound effect played, its time counted from the program's start.
  std::vector<headless::PlayedSound> sounds;
  std::vector<ShotResult> shots;
  // Why the script could not go on (the program waited for input after the
  // last line, or asked a question with no answer left); empty when it could.
  std::string ran_out;
  // The program's clock when it returned, counted from its start.
  uint32_t ended_at = 0;
};

// Called at each shot's time, after its file was written, while the program
// runs: tests read the window there.
using ShotObserver = void (*)(const ShotResult& shot);

// Resets the headless backend, the toolkit and the game, sets the screen and
// keyboard layout the script names, queues its input and answers, and runs
// program in the current directory. Relative screenshot paths are taken
// from shot_folder; a shot with an empty path writes no file and only calls
// the observer. When the script runs out, the program goes on as after a
// close from outside.
Outcome RunScript(const Script& script, Program program, const std::string& shot_folder,
                  ShotObserver observer = nullptr);

// The boxes as text, one line each: the time in ms from the start, the
// style, the answer, the caption and the text in UTF-8, separated by tabs,
// with line breaks in the text written as \n.
std::string BoxLog(const std::vector<headless::ShownMessageBox>& boxes);

}  // namespace replay
