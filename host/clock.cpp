#include "host/clock.h"

#include "host/display.h"
#include "host/messages.h"

namespace host {

uint32_t TickCount() { return display::Milliseconds(); }

void Delay(uint32_t milliseconds) {
  if (DisplayedWindow() != kNoWindow) FlushWindow(DisplayedWindow());
  display::Sleep(milliseconds);
}

LocalTime CurrentLocalTime() {
  uint16_t f[8] = {};
  display::LocalDateTime(f);
  return LocalTime{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
}

}  // namespace host
