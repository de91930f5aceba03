#pragma once
// The picture store's cells as tests prepare and check them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/pictures/picture_store.h"

namespace test_support {

// A colour no test file holds: cells filled with it show what a load wrote.
constexpr revarovid::pictures::Colour kUntouched = 0x00ABCDEF;

// Puts the store back as at start, then fills the whole grid.
void ResetPictureCells(revarovid::pictures::Colour fill);

// How many cells outside [x1, x2] x [y1, y2] no longer hold kUntouched.
int CellsWrittenOutside(int x1, int y1, int x2, int y2);

// What a load leaves behind: every cell, the table, the values kept between
// files and the messages shown.
struct LoadOutcome {
  std::vector<revarovid::pictures::Colour> cells;
  std::vector<std::string> descriptors;
  int32_t last_width = 0, last_height = 0;
  revarovid::pictures::Colour background = 0, pen = 0;
  std::vector<std::string> messages;  // caption, then text
  bool operator==(const LoadOutcome&) const = default;
};
LoadOutcome CaptureLoadOutcome();

// The colour of a picture's cell (i, j), both counted from 1.
using CellColours = std::function<revarovid::pictures::Colour(int32_t i, int32_t j)>;

// Paints w x h cells right of and below the load position and registers them
// as the APS loader does.
void LoadLikeAps(const std::string& name, int32_t w, int32_t h, const CellColours& colour);
// The same, registered as the BMP and JPEG loaders do: without the first
// column and row.
void LoadLikeBmp(const std::string& name, int32_t w, int32_t h, const CellColours& colour);

}  // namespace test_support
