/*
 * Shows a modal message box over whatever the program last drew, or falls back to standard error.
 * MessageBox converts the caption and text from Windows-1253 to UTF-8, flushes the displayed
 * window, plays an opening sound and hands the window's pixels to the display backend as the box's
 * background. A process-wide unattended flag, set through SetUnattended, lets OK-only boxes bypass
 * the display entirely.
 */
#include "host/message_box.h"

#include <cerrno>
#include <cstdio>

#include "host/code_page.h"
#include "host/display.h"
#include "host/messages.h"
#include "host/sound.h"

namespace host {
namespace {

struct MessageBoxState {
  bool unattended = false;
};

MessageBoxState& State() {
  static MessageBoxState state;
  return state;
}

void WriteToStandardError(const std::string& caption, const std::string& caption_utf8, const std::string& text_utf8) {
  // A caption that is empty or only spaces is left out, so the line shows just the program name
  // and the text.
  const bool blank = caption.find_first_not_of(' ') == std::string::npos;
  std::fprintf(stderr, "%s: %s%s%s\n", program_invocation_short_name, blank ? "" : caption_utf8.c_str(),
               blank ? "" : ": ", text_utf8.c_str());
  std::fflush(stderr);
}

}  // namespace

int32_t MessageBox(const std::string& caption, const std::string& text, uint32_t style) {
  const std::string caption_utf8 = Cp1253ToUtf8(caption);
  const std::string text_utf8 = Cp1253ToUtf8(text);
  // The low 4 bits choose the buttons, so only a 0 there is a box with OK alone; question boxes
  // are still shown when unattended.
  constexpr uint32_t kButtonBits = 0x0F;  // 0: OK alone
  if (State().unattended && (style & kButtonBits) == 0) {
    WriteToStandardError(caption, caption_utf8, text_utf8);
    return kAnswerOk;
  }
  // What the program drew before asking must be visible behind the box.
  FlushDisplayedWindow();
  const WindowHandle shown = DisplayedWindow();
  const SurfaceHandle surface = shown != kNoWindow ? WindowSurface(shown) : kNoSurface;
  PlaySound("box_open");
  const int32_t answer = display::ShowMessageBox(caption, text, caption_utf8, style, SurfacePixels(surface),
                                                 SurfaceWidth(surface), SurfaceHeight(surface));
  // A box that cannot show (no display) still tells whoever started the program.
  if (answer == kAnswerNone) WriteToStandardError(caption, caption_utf8, text_utf8);
  return answer;
}

void SetUnattended(bool unattended) { State().unattended = unattended; }

}  // namespace host
