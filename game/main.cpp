// The program's entry: opens the window, greets and waits for a key.
#include <cstdint>

#include "toolkit/platform/colour.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace platform = revarovid::platform;

int main() {
  // Without a window nobody could see or play the game; the failure has been reported.
  if (!platform::OpenMainWindow("KelvoGame", 0, 0, 0)) return 1;
  const int32_t w = platform::WindowWidth();

  platform::SelectFont("arial", "greek", 32, 0, 0, 0);
  platform::SetTextCursor(0, 200);
  platform::WriteStatusRow("Starting Kelvo v0.81");
  platform::WriteStatusRow("-------------------------");
  platform::WriteStatusRow("Loading Skin");
  // "Welcome to Kelvo" in Greek, Windows-1253.
  platform::WriteStatusRow("\xCA\xE1\xEB\xFE\xF2 \xDE\xF1\xE8\xE1\xF4\xE5 \xF3\xF4\xEF Kelvo");

  // Half a second of handling window messages (the window's first exposure
  // among them) before the rest is drawn.
  const uint32_t until = platform::TickCount() + 500;
  while (static_cast<int32_t>(until - platform::TickCount()) > 0) {
    platform::PollKey();
    platform::Delay(10);
  }

  const platform::Colour fills[4] = {platform::MakeColour(255, 0, 0), platform::MakeColour(0, 255, 0),
                                     platform::MakeColour(0, 0, 255), platform::MakeColour(247, 247, 9)};
  const platform::Colour borders[4] = {platform::MakeColour(123, 0, 0), platform::MakeColour(0, 123, 0),
                                       platform::MakeColour(0, 0, 123), platform::MakeColour(123, 123, 9)};
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t left = w / 2 - 310 + i * 160;
    platform::DrawBox(left, 420, left + 140, 480, borders[i], fills[i]);
    // The poll shows the first box at once; the rest follow within one display
    // refresh, while the key wait below is already waiting.
    if (i == 0) platform::PollKey();
  }
  platform::DrawCircle(w / 2, 580, 60, platform::MakeColour(255, 255, 255));

  platform::WaitKey();
  platform::CloseMainWindow();
  return 0;
}
