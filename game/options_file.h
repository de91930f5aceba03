#pragma once
// "options.ini": the settings, the players' start cells and directions, names,
// colours and keys, one value per row in the order of the game's tables.
#include <cstdint>

namespace kelvo {

constexpr int32_t kOptionRowCount = 58;
constexpr const char* kOptionsFileName = "options.ini";

// Writes the current values, replacing the file atomically.
void WriteOptionsFile();
// Replaces the current values with the file's; writes the file when it cannot
// be opened. A damaged file is kept aside and replaced by a fresh one.
void ReadOptionsFile();

}  // namespace kelvo
