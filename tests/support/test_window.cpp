/*
 * Resets the headless backend and the toolkit's window and drawing state, then opens the main
 * window as a WindowSetup describes.
 */
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace rp = revarovid::platform;

namespace test_support {

bool OpenFreshWindow(const WindowSetup& setup) {
  headless::Reset(setup.screen_width, setup.screen_height, setup.start_ms);
  if (setup.on_exhausted != nullptr) headless::SetExhaustedHandler(setup.on_exhausted);
  if (setup.no_display) headless::RemoveDisplay();
  rp::ResetMainWindow();
  rp::ResetDrawing();
  // Without reset_text, the text output state from before this call is left as it was.
  if (setup.reset_text) {
    rp::ResetTextOutput();
  }
  return rp::OpenMainWindow(setup.name, setup.width, setup.height, 0);
}

// ADD_FAILURE records a nonfatal failure and returns, so the test keeps running.
void FailOnExhaustedScript(const char* reason) { ADD_FAILURE() << reason; }

}  // namespace test_support
