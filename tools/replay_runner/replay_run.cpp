/*
 * Runs a program once on the headless backend under a replay script. Every toolkit and game module
 * is reset, the script's input steps are queued at times offset by kStartMs, and screenshots are
 * taken by a chain of clock alarms, one armed at a time. RunState is the single shared record that
 * the alarm callbacks and the exhausted handler reach, so only one run can be in progress. After
 * the program returns, the alarm and handler are cleared, and the boxes, sounds and shots come
 * back with times relative to the script's start.
 */
#include "tools/replay_runner/replay_run.h"

#include <filesystem>

#include "game/game_state.h"
#include "game/round_loop.h"
#include "host/code_page.h"
#include "toolkit/objects/object_table.h"
#include "toolkit/objects/resource_directory.h"
#include "toolkit/objects/text_memory.h"
#include "toolkit/objects/widget_drawing.h"
#include "toolkit/objects/widget_events.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/input_language.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace replay {
namespace {

// What a run in progress keeps for the clock alarm and the script's end.
struct RunState {
  std::vector<ShotResult> shots;  // in time order
  // Index of the shot the armed alarm will take; it equals shots.size() once every shot is taken.
  size_t next_shot = 0;
  ShotObserver observer = nullptr;
  // Keeps the first reason given when the scripted input ran out; later reasons are ignored.
  std::string ran_out;
};

// A function-local static, so the plain-function callbacks, which receive no context, reach the
// same state as RunScript.
RunState& Run() {
  static RunState state;
  return state;
}

// Declared ahead because TakeShot and ArmNextShot call each other.
void ArmNextShot();

void TakeShot(uint32_t) {
  RunState& run = Run();
  ShotResult& shot = run.shots[run.next_shot++];
  // A shot step without a file counts as written and only reports its time to the observer.
  shot.written = shot.path.empty() || headless::SaveScreenshot(shot.path);
  if (run.observer != nullptr) run.observer(shot);
  // Arming the next shot only after this one is taken keeps a single alarm set at a time.
  ArmNextShot();
}

void ArmNextShot() {
  const RunState& run = Run();
  // Alarm times are on the backend clock, which starts at kStartMs.
  if (run.next_shot < run.shots.size()) headless::SetClockAlarm(kStartMs + run.shots[run.next_shot].at, TakeShot);
}

void NoteRunOut(const char* reason) {
  if (Run().ran_out.empty()) Run().ran_out = reason;
}

void ResetEverything(const Script& script) {
  namespace obj = revarovid::objects;
  namespace plat = revarovid::platform;
  // The backend restarts with the script's screen size and its clock at kStartMs.
  headless::Reset(script.screen_width, script.screen_height, kStartMs);
  headless::SetKeyboardLayout(script.layout);
  headless::SetExhaustedHandler(NoteRunOut);
  plat::ResetMainWindow();
  plat::ResetDrawing();
  plat::ResetTextOutput();
  plat::ResetInputLanguage();
  plat::ResetMouseButtons();
  revarovid::pictures::ResetPictures();
  revarovid::pictures::ClearTransparentColour();
  obj::ResetObjectTable();
  obj::ResetResourceDirectory();
  // The game folder's own resources, never ones installed on the machine.
  obj::SetDataFolders(nullptr, 0);
  obj::ResetTextMemory();
  obj::ResetWidgetDrawing();
  obj::ResetWidgetEvents();
  kelvo::ResetGame();
  kelvo::ResetRoundLoop();
}

void QueueInput(const Script& script) {
  for (const Step& step : script.steps) {
    const uint32_t at = kStartMs + step.at;
    switch (step.kind) {
      case StepKind::kKey:
        headless::PressKey(at, step.key, step.caps_lock);
        break;
      case StepKind::kKeyDown:
        headless::KeyDown(at, step.key);
        break;
      case StepKind::kKeyUp:
        headless::KeyUp(at, step.key);
        break;
      case StepKind::kMove:
        headless::MoveMouse(at, step.x, step.y);
        break;
      case StepKind::kClick:
        headless::Click(at, step.x, step.y, step.button);
        break;
      case StepKind::kButtonDown:
      // The pointer moves to the step's position at the same time, before the button changes
      // state.
      case StepKind::kButtonUp:
        headless::MoveMouse(at, step.x, step.y);
        headless::MouseButton(at, step.button, step.kind == StepKind::kButtonDown);
        break;
      case StepKind::kClose:
        headless::CloseFromOutside(at);
        break;
      // Shots are not input; RunScript turns them into alarms instead.
      case StepKind::kShot:
        break;
      case StepKind::kPadPlug: headless::PlugPad(at, step.pad); break;
      case StepKind::kPadUnplug: headless::UnplugPad(at, step.pad); break;
      case StepKind::kPadPress: headless::PressPadButton(at, step.pad, step.pad_button); break;
      case StepKind::kPadDown: headless::PadButtonDown(at, step.pad, step.pad_button); break;
      case StepKind::kPadUp: headless::PadButtonUp(at, step.pad, step.pad_button); break;
      case StepKind::kPadStick: headless::MovePadStick(at, step.pad, step.x, step.y); break;
    }
  }
  // Each answer is queued for the message boxes in script order.
  for (int32_t answer : script.answers) headless::AnswerMessageBox(answer);
}

// Backslash and the three control characters become two-character escapes, so each box stays on
// one tab-separated line. Every other byte is read as code page 1253 and written as UTF-8.
void AppendEscapedUtf8(std::string& out, const std::string& cp1253) {
  for (char c : cp1253) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      host::AppendUtf8(out, host::Cp1253ToCodePoint(static_cast<uint8_t>(c)));
    }
  }
}

}  // namespace

Outcome RunScript(const Script& script, Program program, const std::string& shot_folder, ShotObserver observer) {
  ResetEverything(script);
  RunState& run = Run();
  // Clears the previous run's shots, index and run-out reason.
  run = RunState{};
  run.observer = observer;
  for (const Step& step : script.steps) {
    if (step.kind != StepKind::kShot) continue;
    std::filesystem::path path(step.file);
    // A relative file is placed under shot_folder; an empty one stays empty, so TakeShot saves
    // nothing for it.
    if (!step.file.empty() && path.is_relative()) path = std::filesystem::path(shot_folder) / path;
    run.shots.push_back({step.at, path.string(), false});
  }
  QueueInput(script);
  // Arms the first shot only after the list is complete, since ArmNextShot reads it.
  ArmNextShot();

  Outcome outcome;
  // The program runs to its end; the shot alarms and queued input fire on the virtual clock during
  // this call.
  outcome.exit_status = program();
  // Clearing the alarm and the handler stops them pointing at this run once it is over.
  headless::SetClockAlarm(0, nullptr);
  headless::SetExhaustedHandler(nullptr);
  // The data folders go back to the machine's for whatever runs next in this process.
  revarovid::objects::ResetResourceDirectory();
  // Every reported time is relative to the script's start, like the steps' own times.
  outcome.ended_at = headless::Now() - kStartMs;
  outcome.boxes = headless::MessageBoxes();
  for (auto& box : outcome.boxes) box.shown_at -= kStartMs;
  outcome.sounds = headless::PlayedSounds();
  for (auto& sound : outcome.sounds) sound.at -= kStartMs;
  outcome.shots = run.shots;
  outcome.ran_out = run.ran_out;
  return outcome;
}

std::string BoxLog(const std::vector<headless::ShownMessageBox>& boxes) {
  std::string log;
  for (const auto& box : boxes) {
    // One line per box: time, style, answer, caption and text, separated by tabs.
    log += std::to_string(box.shown_at) + "\t" + std::to_string(box.style) + "\t" + std::to_string(box.answer) + "\t";
    AppendEscapedUtf8(log, box.caption);
    log += "\t";
    AppendEscapedUtf8(log, box.text);
    log += "\n";
  }
  return log;
}

}  // namespace replay
