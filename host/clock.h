#pragma once
#include <cstdint>

namespace host {

// Milliseconds since start, wrapping as an unsigned 32-bit value.
uint32_t TickCount();
// Sleeps; the window's picture is shown first.
void Delay(uint32_t milliseconds);

struct LocalTime {
  uint16_t year, month, day_of_week, day, hour, minute, second, millisecond;
};
LocalTime CurrentLocalTime();

}  // namespace host
