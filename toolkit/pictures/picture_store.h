#pragma once
// The picture store: one grid of colour cells holding every picture, the table
// of named rectangles in it, the current rectangle of the picture last looked
// up, and the load position where the next picture goes.
#include <array>
#include <cstdint>
#include <string>

#include "toolkit/platform/colour.h"

namespace revarovid::pictures {

using platform::Colour;

constexpr int32_t kMemoryWidth = 2048;   // columns, x = 1..2048
constexpr int32_t kMemoryHeight = 1224;  // rows, y = 1..1224
constexpr int32_t kMaxPictures = 100;
constexpr int32_t kDescriptorMaxLength = 128;
constexpr int32_t kDescriptorFieldCount = 15;
constexpr int32_t kStoreValueCount = 8;

struct PictureEntry {
  std::string name;        // as registered, case kept
  std::string descriptor;  // Picture(name,x,y,x2,y2)
};

struct PictureStore {
  // Cell (x, y) lives at (x - 1) * kMemoryHeight + (y - 1): all y of one x adjacent.
  std::array<Colour, static_cast<size_t>(kMemoryWidth) * kMemoryHeight> memory{};
  // Rows 1..kMaxPictures; row 0 is never used.
  std::array<PictureEntry, kMaxPictures + 1> table{};
  int32_t picture_count = 0;
  // The current rectangle, set by SelectPicture.
  int32_t x = 0, y = 0, x2 = 0, y2 = 0;
  int32_t load_x = 0, load_y = 0;
  int32_t last_width = 0, last_height = 0;
  Colour background_colour = 0;
  Colour pen_colour = 0;
  // ParseDescriptor's results, indices 1..15; index 0 is never used.
  std::array<std::string, kDescriptorFieldCount + 1> descriptor_fields{};
  std::array<int32_t, kDescriptorFieldCount + 1> descriptor_numbers{};
};

// The store as it stands, for reading; only the operations below change it.
const PictureStore& PictureStoreView();

// Puts the whole store back as it was at start: every cell black, no
// pictures, every value 0. Tests, benchmarks and fuzz targets call it;
// the program's own reset is ResetPictures.
void ResetPictureStore();

// Empties the table and zeroes the counters and the current rectangle, like
// ResetPictures, but keeps every cell: for fuzz targets and benchmarks that
// load picture after picture into a store they keep.
void ResetPictureTable();

namespace detail {
// The first cell of the grid, for the inline cell access below only; always
// the same address.
[[gnu::const]] Colour* PictureCellMemory();
inline size_t CellIndex(int64_t x, int64_t y) { return static_cast<size_t>((x - 1) * kMemoryHeight + (y - 1)); }
}  // namespace detail

// True when (x, y) is a cell of the grid.
inline bool InPictureMemory(int64_t x, int64_t y) {
  return x >= 1 && x <= kMemoryWidth && y >= 1 && y <= kMemoryHeight;
}

// Cell access. Coordinates outside the grid are skipped on write and read as
// 0 (black); the 64-bit arguments let callers add file coordinates to the
// load position without overflow.
// The address is asked for first, unconditionally, so that a loop of
// accesses can ask once.
inline Colour GetPictureCell(int64_t x, int64_t y) {
  const Colour* cells = detail::PictureCellMemory();
  return InPictureMemory(x, y) ? cells[detail::CellIndex(x, y)] : 0;
}
inline void SetPictureCell(int64_t x, int64_t y, Colour c) {
  Colour* cells = detail::PictureCellMemory();
  if (InPictureMemory(x, y)) cells[detail::CellIndex(x, y)] = c;
}

// The cells of column x (1..kMemoryWidth) for reading, row 1 first: for
// walks down a column of the grid.
inline const Colour* PictureColumn(int64_t x) { return detail::PictureCellMemory() + detail::CellIndex(x, 1); }

// One cell write of a batch.
struct CellWrite {
  int64_t x, y;
  Colour colour;
};
// Sets the cells in order, each as SetPictureCell does: for readers that
// produce many single cells.
void SetPictureCells(const CellWrite* writes, size_t count);
// Sets every cell of x1..x2 by y1..y2 (inclusive) that lies in the grid.
void FillPictureCells(int64_t x1, int64_t y1, int64_t x2, int64_t y2, Colour c);

// Block copies into the grid; cells that fall outside it are skipped.
// column[k] goes to cell (x, y + k) for k = 0..count-1.
void SetPictureColumn(int64_t x, int64_t y, const Colour* column, int64_t count);
// rows[r * pitch + c] goes to cell (x + c, y + r) for c = 0..width-1,
// r = 0..height-1: a picture stored row by row, top row first.
void SetPictureCellsFromRows(int64_t x, int64_t y, const Colour* rows, int64_t pitch, int64_t width,
                             int64_t height);

// Empties the table, zeroes the counters and the current rectangle and clears
// columns 1..512; columns 513..2048 keep their contents.
void ResetPictures();

void SetLoadPosition(int32_t x, int32_t y);
int32_t GetLoadX();
int32_t GetLoadY();

// Appends Picture(name,x,y,x2,y2) as the next row and returns the row, or 0
// when the table is full or the descriptor would be longer than
// kDescriptorMaxLength (it could not be read back); nothing changes then.
int32_t RegisterPicture(const std::string& name, int32_t x, int32_t y, int32_t x2, int32_t y2);
// The name a picture file is registered under: the characters before the
// last "."; a name without "." unchanged.
std::string StripExtension(const std::string& file_name);

// Looks the name up (the last matching row wins; "ALL" is the rectangle
// 1, 1, LastWidth, LastHeight) and sets the current rectangle. Returns the
// row, 1 for "ALL", 0 when not found (the current rectangle is kept).
int32_t SelectPicture(const std::string& name);

// Selects the picture, then answers the keyword: "X", "Y", "X2"/"MAXX",
// "Y2"/"MAXY", "SIZEX", "SIZEY", "CENTERX", "CENTERY", "CENTERX2",
// "CENTERY2", and "NUMBER" (the lookup's result: the row, 1 for "ALL", 0 when
// the name is unknown). Any other keyword answers 0.
int32_t PictureInfo(const std::string& name, const std::string& keyword);

// Paints the picture's cells black and removes its (last matching) row; the
// rows after it move down one place.
void DeletePicture(const std::string& name);

// Copies the picture's cells to (x + i, y + j) and registers them as new_name.
void CopyPicture(const std::string& name, const std::string& new_name, int32_t x, int32_t y);

// Store counters 1..8: 1 LastWidth, 2 LastHeight, 3 BackgroundColour,
// 5 PictureCount, 4 and 6..8 always 0 (6 and 7 are the offsets added to the
// load position when an APS picture is registered). Any other index is 0.
int32_t GetStoreValue(int32_t index);

std::string PicturesVersion();

// Splits text at "(", ",", "." and ")" into DescriptorFields 1..15 and their
// decimal values into DescriptorNumbers (0 where a field does not convert).
// Only the first kDescriptorMaxLength characters are read; fields after the
// 15th are ignored; an empty text leaves every field empty.
void ParseDescriptor(const std::string& text);
const std::string& DescriptorField(int32_t index);  // empty outside 1..15
int32_t DescriptorNumber(int32_t index);            // 0 outside 1..15

// The current rectangle.
int32_t CurrentX();
int32_t CurrentY();
int32_t CurrentX2();
int32_t CurrentY2();

// The values the APS readers keep between files.
int32_t LastWidth();
int32_t LastHeight();
void SetLastWidth(int32_t width);
void SetLastHeight(int32_t height);
Colour BackgroundColour();
void SetBackgroundColour(Colour colour);
Colour PenColour();
void SetPenColour(Colour colour);

int32_t PictureCount();
// Name of row 1..PictureCount; empty otherwise.
const std::string& PictureName(int32_t row);
const std::string& PictureDescriptor(int32_t row);

}  // namespace revarovid::pictures
