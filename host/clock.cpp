#include "host/clock.h"

#include <algorithm>
#include <ctime>

#include "host/display.h"
#include "host/messages.h"

namespace host {

uint32_t TickCount() { return display::Milliseconds(); }

// Once the window is gone nobody waits for the picture: the program is on its
// way out and must not linger.
void Delay(uint32_t milliseconds) {
  if (InputHasEnded()) return;
  FlushDisplayedWindow();
  display::Sleep(milliseconds);
}

// The wall clock, the same for every display.
LocalTime CurrentLocalTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  LocalTime t{};
  t.year = static_cast<uint16_t>(local.tm_year + 1900);
  t.month = static_cast<uint16_t>(local.tm_mon + 1);
  t.day_of_week = static_cast<uint16_t>(local.tm_wday);
  t.day = static_cast<uint16_t>(local.tm_mday);
  t.hour = static_cast<uint16_t>(local.tm_hour);
  t.minute = static_cast<uint16_t>(local.tm_min);
  t.second = static_cast<uint16_t>(std::min(local.tm_sec, 59));  // a leap second shows as :59
  t.millisecond = static_cast<uint16_t>(now.tv_nsec / 1000000);
  return t;
}

}  // namespace host
