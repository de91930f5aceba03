#pragma once
// Figures a benchmark reads about its own process: the clocks in
// microseconds and the memory fields of /proc/self/status.
#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench_support {

inline int64_t Micros(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// A field of /proc/self/status in kB, such as "VmRSS" or "VmHWM"; -1 when
// the field cannot be read.
inline int64_t StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::strtoll(line.c_str() + prefix.size(), nullptr, 10);
  }
  return -1;
}

}  // namespace bench_support
