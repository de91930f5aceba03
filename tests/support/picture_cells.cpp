/*
 * Drives the picture store directly for tests. It resets and fills the cell grid, counts cells a
 * load wrote outside a rectangle, snapshots everything a load leaves behind for comparison, and
 * paints made-up pictures at the load position. Those pictures are registered in the APS or the
 * BMP manner. Cells are counted from 1 on both axes.
 */
#include "tests/support/picture_cells.h"

#include "host/headless/script.h"

namespace pic = revarovid::pictures;

namespace test_support {

namespace {

// Picture cell (i, j) goes to (load x + i, load y + j), so the first cell sits one right of and
// one below the load position. With the position at (1, 1100), cell (1, 1) lands at (2, 1101).
void PaintAtLoadPosition(int32_t w, int32_t h, const CellColours& colour) {
  const int32_t lx = pic::GetLoadX();
  const int32_t ly = pic::GetLoadY();
  for (int32_t i = 1; i <= w; ++i) {
    for (int32_t j = 1; j <= h; ++j) pic::SetPictureCell(lx + i, ly + j, colour(i, j));
  }
}

}  // namespace

void ResetPictureCells(pic::Colour fill) {
  pic::ResetPictureStore();
  pic::FillPictureCells(1, 1, pic::kMemoryWidth, pic::kMemoryHeight, fill);
}

// Bounds are inclusive, and every cell of the grid is read. The count means "written by the load"
// only when the grid was filled with kUntouched beforehand.
int CellsWrittenOutside(int x1, int y1, int x2, int y2) {
  int written = 0;
  for (int x = 1; x <= pic::kMemoryWidth; ++x) {
    for (int y = 1; y <= pic::kMemoryHeight; ++y) {
      const bool inside = x >= x1 && x <= x2 && y >= y1 && y <= y2;
      if (!inside && pic::GetPictureCell(x, y) != kUntouched) ++written;
    }
  }
  return written;
}

LoadOutcome CaptureLoadOutcome() {
  LoadOutcome outcome;
  const auto& memory = pic::PictureStoreView().memory;
  outcome.cells.assign(memory.begin(), memory.end());
  // Descriptors are read for rows 1 to PictureCount in order. Two captures are equal only if the
  // same pictures were registered in the same order.
  for (int32_t row = 1; row <= pic::PictureCount(); ++row) outcome.descriptors.push_back(pic::PictureDescriptor(row));
  outcome.last_width = pic::LastWidth();
  outcome.last_height = pic::LastHeight();
  outcome.background = pic::BackgroundColour();
  outcome.pen = pic::PenColour();
  for (const headless::ShownMessageBox& box : headless::MessageBoxes()) {
    outcome.messages.push_back(box.caption);
    outcome.messages.push_back(box.text);
  }
  return outcome;
}

void LoadLikeAps(const std::string& name, int32_t w, int32_t h, const CellColours& colour) {
  const int32_t lx = pic::GetLoadX();
  const int32_t ly = pic::GetLoadY();
  PaintAtLoadPosition(w, h, colour);
  // The registered box starts at the load position itself, one cell before the first painted cell.
  // For w = h = 3 at (0, 0) it is (0, 0)-(3, 3).
  pic::RegisterPicture(name, lx, ly, lx + w, ly + h);
}

void LoadLikeBmp(const std::string& name, int32_t w, int32_t h, const CellColours& colour) {
  const int32_t lx = pic::GetLoadX();
  const int32_t ly = pic::GetLoadY();
  PaintAtLoadPosition(w, h, colour);
  // This box starts at the first painted cell: (1, 1)-(3, 3) for the same case.
  pic::RegisterPicture(name, lx + 1, ly + 1, lx + w, ly + h);
}

}  // namespace test_support
