#include "host/message_box.h"

#include "host/display.h"
#include "host/messages.h"
#include "host/text_render.h"

namespace host {

int32_t MessageBox(const std::string& caption, const std::string& text, uint32_t style) {
  // What the program drew before asking must be visible behind the box.
  if (DisplayedWindow() != kNoWindow) FlushWindow(DisplayedWindow());
  return display::ShowMessageBox(caption, text, Cp1253ToUtf8(caption), Cp1253ToUtf8(text), style);
}

}  // namespace host
