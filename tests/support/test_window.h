#pragma once
// The main window on a freshly reset headless screen, as most tests start.
#include <cstdint>
#include <string>

#include "host/headless/script.h"

namespace test_support {

struct WindowSetup {
  std::string name = "KelvoGame";
  // The window's size; 0 for the default size.
  int32_t width = 0;
  int32_t height = 0;
  int32_t screen_width = 1024;
  int32_t screen_height = 768;
  // The virtual clock's time when the window opens.
  uint32_t start_ms = 1000;
  // Set after the reset, which forgets any earlier handler.
  headless::ExhaustedHandler on_exhausted = nullptr;
  // Drops the selected font and clears the text state too, before the window opens.
  bool reset_text = false;
  // The screen is taken away before the window opens, as when no display can be reached.
  bool no_display = false;
};

// Resets the headless backend and the main window's state, then opens the
// window; false when it does not open.
bool OpenFreshWindow(const WindowSetup& setup = {});

// An exhausted script fails the running test instead of aborting the program.
void FailOnExhaustedScript(const char* reason);

}  // namespace test_support
