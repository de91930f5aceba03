#include "toolkit/pictures/pixel_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "host/random_numbers.h"
#include "host/surface.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"

namespace revarovid::pictures {

namespace {

// Random reals in [0, 1) are drawn in steps of 1 / 2^kRealBits.
constexpr int32_t kRealBits = 30;

// Cells i1..i2 by j1..j2 (inclusive); empty when either range is.
struct CellBlock {
  int64_t i1 = 1, i2 = 0, j1 = 1, j2 = 0;
  bool Empty() const { return i1 > i2 || j1 > j2; }
};

// The part of a block of cells that lies in the grid. Cells outside it hold
// nothing and take no writes, so walking only this part changes nothing but
// the time a nonsensical rectangle would cost.
CellBlock InGrid(int64_t i1, int64_t j1, int64_t i2, int64_t j2) {
  return CellBlock{std::max<int64_t>(i1, 1), std::min<int64_t>(i2, kMemoryWidth), std::max<int64_t>(j1, 1),
                   std::min<int64_t>(j2, kMemoryHeight)};
}

// The picture area of the current rectangle, within the grid.
CellBlock PictureArea() {
  return InGrid(int64_t{CurrentX()} + 1, int64_t{CurrentY()} + 1, int64_t{CurrentX2()} + 1,
                int64_t{CurrentY2()} + 1);
}

template <typename Change>
void ChangeCells(const CellBlock& block, Change change) {
  for (int64_t i = block.i1; i <= block.i2; ++i) {
    for (int64_t j = block.j1; j <= block.j2; ++j) SetPictureCell(i, j, change(GetPictureCell(i, j)));
  }
}

// What one channel value becomes when scaled by factor.
uint8_t ScaledChannel(int32_t value, double factor) {
  double scaled = value * factor;
  if (std::isnan(scaled)) return 0;
  if (scaled >= 255) {
    scaled = 255;
  } else if (scaled <= 0) {
    scaled = 0;
  }
  // The default rounding mode takes halves to the even neighbour.
  return static_cast<uint8_t>(std::nearbyint(scaled));
}

using ChannelTable = std::array<uint8_t, 256>;

ChannelTable ScaleTable(bool selected, double factor) {
  ChannelTable table{};
  for (int32_t v = 0; v < 256; ++v) table[v] = selected ? ScaledChannel(v, factor) : static_cast<uint8_t>(v);
  return table;
}

uint32_t Channel(Colour c, int shift) { return (c >> shift) & 0xFF; }

Colour Inverted(Colour c) { return ~c & 0x00FFFFFF; }

// Calls swap(k) for every k in first..last where k or its mirror sum - k lies
// in 1..limit; a pair with both ends outside the grid would change nothing.
template <typename Swap>
void ForMirrorPairs(int64_t first, int64_t last, int64_t sum, int64_t limit, Swap swap) {
  const int64_t a1 = std::max<int64_t>(first, 1);
  const int64_t a2 = std::min<int64_t>(last, limit);
  for (int64_t k = a1; k <= a2; ++k) swap(k);
  const int64_t b1 = std::max<int64_t>(first, sum - limit);
  const int64_t b2 = std::min<int64_t>(last, sum - 1);
  for (int64_t k = b1; k <= b2; ++k) {
    if (k < a1 || k > a2) swap(k);
  }
}

void SwapCells(int64_t i1, int64_t j1, int64_t i2, int64_t j2) {
  const Colour first = GetPictureCell(i1, j1);
  SetPictureCell(i1, j1, GetPictureCell(i2, j2));
  SetPictureCell(i2, j2, first);
}

void MirrorColumns() {
  const int64_t x = CurrentX();
  const int64_t x2 = CurrentX2();
  const int64_t rows_first = std::max<int64_t>(int64_t{CurrentY()} + 1, 1);
  const int64_t rows_last = std::min<int64_t>(CurrentY2(), kMemoryHeight);
  const int64_t sum = x + x2 + 1;
  ForMirrorPairs(x + 1, x2 - (x2 - x) / 2, sum, kMemoryWidth, [&](int64_t i) {
    for (int64_t j = rows_first; j <= rows_last; ++j) SwapCells(i, j, sum - i, j);
  });
}

void MirrorRows() {
  const int64_t y = CurrentY();
  const int64_t y2 = CurrentY2();
  const int64_t columns_first = std::max<int64_t>(int64_t{CurrentX()} + 1, 1);
  const int64_t columns_last = std::min<int64_t>(CurrentX2(), kMemoryWidth);
  const int64_t sum = y + y2 + 1;
  for (int64_t i = columns_first; i <= columns_last; ++i) {
    ForMirrorPairs(y + 1, y2 - (y2 - y) / 2, sum, kMemoryHeight, [&](int64_t j) { SwapCells(i, j, i, sum - j); });
  }
}

// The window's points (1, 1) to (WindowWidth, WindowHeight) that the surface
// holds, as a block of pixel coordinates.
CellBlock WindowArea(host::SurfaceHandle surface, int64_t right, int64_t bottom) {
  return CellBlock{1, std::min<int64_t>(right, int64_t{host::SurfaceWidth(surface)} - 1), 1,
                   std::min<int64_t>(bottom, int64_t{host::SurfaceHeight(surface)} - 1)};
}

// A random real r = n / 2^kRealBits lies above threshold exactly when its
// step n lies above the largest step at or below threshold, so each draw is
// an integer comparison. 2^kRealBits is a power of two: scaling the
// threshold by it is exact.
struct RandomRealAbove {
  int64_t last_step_below;
  explicit RandomRealAbove(double threshold)
      : last_step_below(static_cast<int64_t>(std::floor(threshold * (int64_t{1} << kRealBits)))) {}
  bool Draw() const { return int64_t{host::RandomBits(kRealBits)} > last_step_below; }
};

// The smoothing filter works on the three channels at once: each sits in a
// 21-bit lane of a 64-bit word, room enough for the sum of three halfway
// values (at most 765) times 683, which divides by 3 exactly as
// (v * 683) >> 11 for every v up to 765.
using Lanes = uint64_t;
constexpr Lanes kLaneBytes = 0xFFull | 0xFFull << 21 | 0xFFull << 42;

Lanes Spread(Colour c) {
  return Lanes{c & 0xFF} | Lanes{(c >> 8) & 0xFF} << 21 | Lanes{(c >> 16) & 0xFF} << 42;
}

Colour Gathered(Lanes v) {
  return static_cast<Colour>((v & 0xFF) | ((v >> 21) & 0xFF) << 8 | ((v >> 42) & 0xFF) << 16);
}

Lanes Halfway(Lanes a, Lanes b) { return ((a + b) >> 1) & kLaneBytes; }

Colour SmoothedLanes(Lanes p, Lanes right, Lanes down, Lanes diagonal) {
  const Lanes sum = Halfway(p, right) + Halfway(p, down) + Halfway(p, diagonal);
  return Gathered(((sum * 683) >> 11) & kLaneBytes);
}

// Every neighbour of a point lies right of or below it, so rewriting the
// points in place, in any order that visits a point before those right of and
// below it, reads only values not yet rewritten. Column by column, each
// column is read once before it is rewritten and kept for the column left of
// it.
void SmoothPicture() {
  const CellBlock block = InGrid(int64_t{CurrentX()} + 1, int64_t{CurrentY()} + 1, int64_t{CurrentX2()} - 1,
                                 int64_t{CurrentY2()} - 1);
  if (block.Empty()) return;
  // The block's rows and the one below them.
  const size_t rows = static_cast<size_t>(block.j2 - block.j1 + 2);
  std::vector<Lanes> here(rows);
  std::vector<Lanes> right(rows);
  const auto read = [&](int64_t i, std::vector<Lanes>& column) {
    for (size_t k = 0; k < rows; ++k) column[k] = Spread(GetPictureCell(i, block.j1 + static_cast<int64_t>(k)));
  };
  read(block.i1, here);
  for (int64_t i = block.i1; i <= block.i2; ++i) {
    read(i + 1, right);
    for (size_t k = 0; k + 1 < rows; ++k) {
      SetPictureCell(i, block.j1 + static_cast<int64_t>(k), SmoothedLanes(here[k], right[k], here[k + 1], right[k + 1]));
    }
    here.swap(right);
  }
}

void SmoothWindow() {
  BeginBackBuffer();
  const host::SurfaceHandle buffer = GetBackBufferDC();
  if (buffer == host::kNoSurface) return;
  // The area's neighbours reach one further right and down; all of them lie
  // in the buffer, which is at least as large as the window.
  const CellBlock block = WindowArea(buffer, int64_t{platform::WindowWidth()} - 2,
                                     int64_t{platform::WindowHeight()} - 2);
  host::Pixel* pixels = host::SurfacePixels(buffer);
  const int64_t pitch = host::SurfaceWidth(buffer);
  const int64_t last_column = std::min<int64_t>(block.i2, pitch - 2);
  const int64_t last_row = std::min<int64_t>(block.j2, int64_t{host::SurfaceHeight(buffer)} - 2);
  if (block.i1 <= last_column && block.j1 <= last_row) {
    // Row by row, each row read once before it is rewritten, as the
    // picture's columns are.
    const size_t columns = static_cast<size_t>(last_column - block.i1 + 2);
    std::vector<Lanes> here(columns);
    std::vector<Lanes> below(columns);
    const auto read = [&](int64_t j, std::vector<Lanes>& row) {
      const host::Pixel* first = pixels + j * pitch + block.i1;
      for (size_t k = 0; k < columns; ++k) row[k] = Spread(first[k]);
    };
    read(block.j1, here);
    for (int64_t j = block.j1; j <= last_row; ++j) {
      read(j + 1, below);
      host::Pixel* row = pixels + j * pitch + block.i1;
      for (size_t k = 0; k + 1 < columns; ++k) row[k] = SmoothedLanes(here[k], here[k + 1], below[k], below[k + 1]);
      here.swap(below);
    }
  }
  EndBackBuffer();
}

}  // namespace

bool SelectEffectTarget(const std::string& target) {
  const bool found = SelectPicture(target) != 0;
  return !found || platform::UpperCase(target) == "SCREEN";
}

void ScaleChannels(const std::string& name, const std::string& channel, double percent) {
  const double factor = percent / 100;
  SelectPicture(name);
  const std::string word = platform::UpperCase(channel);
  const bool all = word == "ALL";
  const ChannelTable red = ScaleTable(all || word == "RED", factor);
  const ChannelTable green = ScaleTable(all || word == "GREEN", factor);
  const ChannelTable blue = ScaleTable(all || word == "BLUE", factor);
  ChangeCells(PictureArea(), [&](Colour c) {
    return Colour{red[Channel(c, 0)]} | Colour{green[Channel(c, 8)]} << 8 | Colour{blue[Channel(c, 16)]} << 16;
  });
}

void ReplaceColour(const std::string& name, Colour old_colour, Colour new_colour) {
  SelectPicture(name);
  ChangeCells(PictureArea(), [&](Colour c) { return c == old_colour ? new_colour : c; });
}

void InvertPicture(const std::string& name, const std::string& word) {
  SelectPicture(name);
  const std::string upper = platform::UpperCase(word);
  if (upper == "HORIZONTALY") {
    MirrorColumns();
  } else if (upper == "VERTICALY") {
    MirrorRows();
  } else if (upper == "COLOR") {
    ChangeCells(PictureArea(), Inverted);
  }
}

void BlackOutPixels(const std::string& target, int32_t percent) {
  const RandomRealAbove black((100.0 - percent) / 100);
  const bool window = SelectEffectTarget(target);
  host::Randomize();
  if (!window) {
    ChangeCells(PictureArea(), [&](Colour c) { return black.Draw() ? Colour{0} : c; });
    return;
  }
  BeginBackBuffer();
  const host::SurfaceHandle buffer = GetBackBufferDC();
  if (buffer == host::kNoSurface) return;
  // Point (WindowWidth, y) lies outside the window; the buffer may still hold
  // it, and the copy back leaves it out.
  const CellBlock block = WindowArea(buffer, platform::WindowWidth(), platform::WindowHeight());
  host::Pixel* pixels = host::SurfacePixels(buffer);
  const int64_t pitch = host::SurfaceWidth(buffer);
  for (int64_t i = block.i1; i <= block.i2; ++i) {
    for (int64_t j = block.j1; j <= block.j2; ++j) {
      if (black.Draw()) pixels[j * pitch + i] = 0;
    }
  }
  EndBackBuffer();
}

void DarkenRows(const std::string& target, int32_t gap) {
  const int64_t step = int64_t{std::max(gap, 0)} + 1;
  const bool window = SelectEffectTarget(target);
  const int32_t pen = static_cast<int32_t>(step - 1);
  platform::SetPen(pen, pen, pen);
  if (window) {
    // Rows 1, 1 + step, ... up to WindowHeight, each a line to WindowWidth.
    const int32_t right = platform::WindowWidth();
    const int32_t bottom = platform::WindowHeight();
    platform::DrawLine(1, 1, right, 1, 0);
    for (int64_t j = 1 + step; j <= bottom; j += step) {
      platform::DrawLine(1, static_cast<int32_t>(j), right, static_cast<int32_t>(j), 0);
    }
  } else {
    // Row top always, then top + step, ... while not beyond the bottom row:
    // of these, the rows in the grid, walked column by column.
    const int64_t top = int64_t{CurrentY()} + 1;
    const int64_t bottom = int64_t{CurrentY2()} + 1;
    const CellBlock block = InGrid(int64_t{CurrentX()} + 1, top, int64_t{CurrentX2()} + 1,
                                   std::max(top, bottom));
    // The first painted row in the grid.
    int64_t first = top;
    if (first < block.j1) first += (block.j1 - first + step - 1) / step * step;
    for (int64_t i = block.i1; i <= block.i2; ++i) {
      for (int64_t j = first; j <= block.j2; j += step) SetPictureCell(i, j, 0);
    }
  }
  platform::SetPen(1, 1, 1);
}

void SmoothTarget(const std::string& target) {
  if (SelectEffectTarget(target)) {
    SmoothWindow();
  } else {
    SmoothPicture();
  }
}

}  // namespace revarovid::pictures
