#include "game/kelvo_program.h"

#include <cstdint>
#include <string>

#include "game/demo_mode.h"
#include "game/game_state.h"
#include "game/main_menu.h"
#include "game/net_game.h"
#include "game/round_loop.h"
#include "host/random_numbers.h"
#include "host/sound.h"
#include "toolkit/objects/cursor_table.h"
#include "toolkit/objects/skins.h"
#include "toolkit/objects/widget_drawing.h"
#include "toolkit/objects/widget_events.h"
#include "toolkit/pictures/aps_reader.h"
#include "toolkit/pictures/load_picture.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/input_language.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace kelvo {
namespace {

namespace objects = revarovid::objects;
namespace pictures = revarovid::pictures;
namespace platform = revarovid::platform;

// The effects' WAV files, beside the pictures in the game folder.
constexpr const char* kSoundFolder = "Sounds";
constexpr uint32_t kSplashMs = 4000;
constexpr uint32_t kAfterLoadingMs = 1000;
// The version row stands this far above the splash picture's bottom edge.
constexpr int32_t kVersionRowLift = 45;

// Waits like Delay, but takes the messages that come meanwhile as the message
// pump does, so that a close from outside ends the wait at once instead of
// when the time is up.
void WaitUnlessClosed(uint32_t milliseconds) {
  const uint32_t start = platform::TickCount();
  for (;;) {
    const uint32_t passed = platform::TickCount() - start;
    if (passed >= milliseconds || platform::InputHasEnded()) return;
    platform::WaitForInput(milliseconds - passed);
    // One message at a time, and none once the time is up: a look into an
    // empty queue would wait on, past the end.
    if (platform::TickCount() - start < milliseconds) platform::TakeWaitingMessage();
  }
}

void ShowSplash() {
  pictures::LoadPicture("snake3.jpg");
  const int32_t w = pictures::PictureInfo("snake3", "SIZEX");
  const int32_t h = pictures::PictureInfo("snake3", "SIZEY");
  pictures::DrawPictureCentredBuffered("snake3");
  pictures::DeletePicture("snake3");

  platform::SelectFont("arial", "greek", 32, 0, 0, 0);
  const int32_t width = platform::WindowWidth();
  const int32_t height = platform::WindowHeight();
  platform::SetTextCursor((width - w) / 2, height - (height - h) / 2 - kVersionRowLift);
  platform::WriteStatusRow(std::string("Kelvo v") + kKelvoVersion);
  // The window's first messages (its showing among them) are taken before the wait.
  objects::WidgetStep();
  WaitUnlessClosed(kSplashMs);
}

void PrepareToolkit() {
  const std::string version = std::string("Kelvo v") + kKelvoVersion;
  platform::ClearWindow();
  platform::WriteStatusRow("Starting " + version);
  platform::WriteStatusRow("-------------------------");
  pictures::ResetPictures();

  platform::WriteStatusRow("Loading Skin");
  objects::LoadSkin("skin1");
  platform::SetCursorShape(objects::CursorFile("ARROW"));

  const platform::Colour white = platform::MakeColour(255, 255, 255);
  platform::SetTextColour(white);
  objects::SetLabelColour(white, "comment");

  platform::WriteStatusRow("Current keyboard layout is: " + platform::DetectKeyboardLayout());
  platform::WriteStatusRow("Changing font for Greek Support ");
  platform::SelectFont("arial", "greek", 16, 0, 0, 0);

  pictures::ResetPictures();
  objects::InitObjects(0);
  WaitUnlessClosed(kAfterLoadingMs);
}

void PrepareGame() {
  GameState& g = Game();
  g.QuitRequested = false;
  SetDefaults();
  ResetScores();
  g.LastCommentTime = platform::TickCount();
  host::SetRandomSeed(platform::TickCount());

  // Side by side in the picture store.
  for (const char* name : {"winner", "smdanger", "smbdlost"}) {
    pictures::LoadApsPicture(name);
    pictures::SetLoadPosition(pictures::GetLoadX() + pictures::PictureInfo(name, "sizex"), pictures::GetLoadY());
  }
}

}  // namespace

int RunKelvo() {
  // Without a window nobody could see or play the game; the failure has been reported.
  if (!platform::OpenMainWindow("KelvoGame", 0, 0, 0)) return 1;
  // Without sound the game goes on silently.
  host::OpenSound(kSoundFolder);

  ShowSplash();
  PrepareToolkit();
  PrepareGame();

  // The demo's rounds follow the start-up at once; a network game's follow its lobby.
  if (netplay::NetworkRequested()) {
    if (!netplay::RunLobby()) Game().QuitRequested = true;
  } else if (!DemoRunning()) {
    RunMainMenu();
  }
  platform::SetCursorShape(objects::CursorFile("ARROW"));
  platform::MoveCursor(platform::WindowWidth(), platform::WindowHeight());

  if (!Game().QuitRequested) RunRounds();
  netplay::EndNetworkGame();

  platform::CloseMainWindow();
  host::CloseSound();
  return 0;
}

}  // namespace kelvo
