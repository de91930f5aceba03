#pragma once
#include <cstdint>

namespace host {

// Milliseconds since the machine's start, wrapping as an unsigned 32-bit value.
uint32_t TickCount();
// Sleeps; the window's picture is shown first. Returns at once when no input
// can come any more (the window was closed from outside).
void Delay(uint32_t milliseconds);

struct LocalTime {
  uint16_t year, month, day_of_week, day, hour, minute, second, millisecond;
};
LocalTime CurrentLocalTime();

}  // namespace host
