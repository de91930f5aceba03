/*
 * Keeps every picture in one shared PictureStore reached only through Store(). Each table row
 * holds a name and its Picture(name,x,y,x2,y2) text. SelectPicture parses that text back through
 * ParseDescriptor to set the current rectangle, which PictureInfo, DeletePicture and CopyPicture
 * then read, so each of them selects first. Block writes clip their ranges to the grid before
 * touching memory, so they copy whole spans without checking each cell. Name lookups ignore case
 * and take the last matching row.
 */
#include "toolkit/pictures/picture_store.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "toolkit/platform/field_number.h"
#include "toolkit/platform/main_window.h"

namespace revarovid::pictures {

namespace {

PictureStore& Store() {
  // A function-local static is built on first use, and every function in this file shares the same
  // instance.
  static PictureStore store;
  return store;
}

// ResetPictures zeroes only this many leading columns of the grid.
constexpr int32_t kResetColumns = 512;

std::string DescriptorText(const std::string& name, int32_t x, int32_t y, int32_t x2, int32_t y2) {
  // The output is split by ParseDescriptor into field 1 "Picture", field 2 the name and fields
  // 3..6 the four numbers.
  return "Picture(" + name + "," + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x2) + "," +
         std::to_string(y2) + ")";
}

// The last row whose name matches, 0 when none does.
int32_t FindRow(const std::string& upper_name) {
  PictureStore& s = Store();
  // Walking from the highest row down makes a later registration of the same name win over earlier
  // ones.
  for (int32_t row = s.picture_count; row >= 1; --row) {
    if (platform::UpperCase(s.table[row].name) == upper_name) return row;
  }
  return 0;
}

// Copies rows x columns colours, row-major from source (rows pitch apart),
// into grid columns starting at column (columns kMemoryHeight apart).
void CopyBand(const Colour* source, int64_t pitch, int64_t rows, Colour* column, int64_t columns) {
  // i is shared with the scalar loop below, which finishes the columns left over by the groups of
  // four, or does all of them without SSE2.
  int64_t i = 0;
#if defined(__SSE2__)
  // Four rows of four colours at a time, turned into four columns of four cells.
  const int64_t rows_by_four = rows & ~int64_t{3};
  for (; i + 4 <= columns; i += 4) {
    Colour* cells = column + i * kMemoryHeight;
    for (int64_t r = 0; r < rows_by_four; r += 4) {
      const Colour* s = source + r * pitch + i;
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + pitch));
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 2 * pitch));
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 3 * pitch));
      const __m128i ab_low = _mm_unpacklo_epi32(a, b);
      const __m128i ab_high = _mm_unpackhi_epi32(a, b);
      const __m128i cd_low = _mm_unpacklo_epi32(c, d);
      const __m128i cd_high = _mm_unpackhi_epi32(c, d);
      Colour* t = cells + r;
      // After the two unpack stages, this vector holds element 0 of a, b, c and d, which is column
      // i for rows r..r+3; the next three stores hold columns i+1..i+3.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(t), _mm_unpacklo_epi64(ab_low, cd_low));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(t + kMemoryHeight), _mm_unpackhi_epi64(ab_low, cd_low));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(t + 2 * kMemoryHeight), _mm_unpacklo_epi64(ab_high, cd_high));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(t + 3 * kMemoryHeight), _mm_unpackhi_epi64(ab_high, cd_high));
    }
    for (int64_t r = rows_by_four; r < rows; ++r) {
      for (int64_t k = 0; k < 4; ++k) cells[k * kMemoryHeight + r] = source[r * pitch + i + k];
    }
  }
#endif
  for (; i < columns; ++i) {
    Colour* cells = column + i * kMemoryHeight;
    for (int64_t r = 0; r < rows; ++r) cells[r] = source[r * pitch + i];
  }
}

}  // namespace

Colour* detail::PictureCellMemory() { return Store().memory.data(); }

const PictureStore& PictureStoreView() { return Store(); }

void ResetPictureStore() {
  PictureStore& s = Store();
  ResetPictures();
  // Unlike ResetPictures, this clears every column, including 513..2048.
  std::fill(s.memory.begin(), s.memory.end(), 0);
  s.pen_colour = 0;
  // Starting at 0 also clears the unused index 0.
  for (int32_t k = 0; k <= kDescriptorFieldCount; ++k) {
    s.descriptor_fields[k].clear();
    s.descriptor_numbers[k] = 0;
  }
}

void SetPictureCells(const CellWrite* writes, size_t count) {
  Colour* cells = Store().memory.data();
  for (size_t n = 0; n < count; ++n) {
    const CellWrite& w = writes[n];
    // Writes outside the grid are dropped; when two writes hit the same cell, the later one wins.
    if (InPictureMemory(w.x, w.y)) cells[detail::CellIndex(w.x, w.y)] = w.colour;
  }
}

void SetPictureColumn(int64_t x, int64_t y, const Colour* column, int64_t count) {
  if (x < 1 || x > kMemoryWidth) return;
  // Cells k = first..last land inside the grid.
  const int64_t first = std::max<int64_t>(0, 1 - y);
  // For example, y = -2 and count = 10 give first = 3 and last = 9, so column[3..9] lands in cells
  // 1..7.
  const int64_t last = std::min<int64_t>(count - 1, kMemoryHeight - y);
  if (first > last) return;
  // A single memcpy works because the cells of one column are adjacent in memory.
  std::memcpy(Store().memory.data() + detail::CellIndex(x, y + first), column + first,
              static_cast<size_t>(last - first + 1) * sizeof(Colour));
}

void SetPictureCellsFromRows(int64_t x, int64_t y, const Colour* rows, int64_t pitch, int64_t width,
                             int64_t height) {
  // Source columns c1..c2 and rows r1..r2 that land inside the grid.
  const int64_t c1 = std::max<int64_t>(0, 1 - x);
  // For example, x = -1 gives c1 = 2, so source column 2 lands on grid column 1.
  const int64_t c2 = std::min<int64_t>(width - 1, kMemoryWidth - x);
  const int64_t r1 = std::max<int64_t>(0, 1 - y);
  const int64_t r2 = std::min<int64_t>(height - 1, kMemoryHeight - y);
  if (c1 > c2 || r1 > r2) return;
  Colour* memory = Store().memory.data();
  // The source runs by rows, the grid by columns: take a band of rows at a
  // time, so each row is read in order and each column gets a whole cache
  // line of adjacent cells.
  constexpr int64_t kBand = 16;
  for (int64_t band = r1; band <= r2; band += kBand) {
    const int64_t count = std::min(kBand, r2 - band + 1);
    // Each band starts at source row band, column c1, and at the grid cell (x + c1, y + band); the
    // last band may hold fewer than kBand rows.
    CopyBand(rows + band * pitch + c1, pitch, count, memory + detail::CellIndex(x + c1, y + band), c2 - c1 + 1);
  }
}

void FillPictureCells(int64_t x1, int64_t y1, int64_t x2, int64_t y2, Colour c) {
  x1 = std::max<int64_t>(x1, 1);
  y1 = std::max<int64_t>(y1, 1);
  x2 = std::min<int64_t>(x2, kMemoryWidth);
  y2 = std::min<int64_t>(y2, kMemoryHeight);
  // Inverted or fully clamped ranges write nothing.
  if (x1 > x2 || y1 > y2) return;
  PictureStore& s = Store();
  for (int64_t x = x1; x <= x2; ++x) {
    Colour* column = s.memory.data() + (x - 1) * kMemoryHeight;
    // The y1-1..y2-1 span of one column is contiguous, so one fill covers it.
    std::fill(column + (y1 - 1), column + y2, c);
  }
}

void ResetPictureTable() {
  PictureStore& s = Store();
  // Cells, pen colour and the parsed descriptor fields are left as they are.
  s.x = s.y = s.x2 = s.y2 = 0;
  s.load_x = s.load_y = 0;
  s.last_width = s.last_height = 0;
  s.background_colour = 0;
  s.picture_count = 0;
  for (PictureEntry& entry : s.table) {
    entry.name.clear();
    entry.descriptor.clear();
  }
}

void ResetPictures() {
  ResetPictureTable();
  PictureStore& s = Store();
  // Because the grid is stored column by column, the first 512 * kMemoryHeight entries are exactly
  // columns 1..512.
  std::fill(s.memory.begin(), s.memory.begin() + static_cast<size_t>(kResetColumns) * kMemoryHeight, 0);
}

void SetLoadPosition(int32_t x, int32_t y) {
  Store().load_x = x;
  Store().load_y = y;
}

int32_t GetLoadX() { return Store().load_x; }
int32_t GetLoadY() { return Store().load_y; }

std::string StripExtension(const std::string& file_name) {
  const size_t dot = file_name.rfind('.');
  // rfind takes the last dot, so "a.b.png" gives "a.b".
  return dot == std::string::npos ? file_name : file_name.substr(0, dot);
}

int32_t RegisterPicture(const std::string& name, int32_t x, int32_t y, int32_t x2, int32_t y2) {
  PictureStore& s = Store();
  if (s.picture_count >= kMaxPictures) return 0;
  std::string descriptor = DescriptorText(name, x, y, x2, y2);
  // Both checks run before anything changes, so a refused registration leaves the table untouched.
  if (static_cast<int32_t>(descriptor.size()) > kDescriptorMaxLength) return 0;
  ++s.picture_count;
  s.table[s.picture_count].name = name;
  s.table[s.picture_count].descriptor = std::move(descriptor);
  return s.picture_count;
}

int32_t SelectPicture(const std::string& name) {
  PictureStore& s = Store();
  const std::string upper = platform::UpperCase(name);
  // "ALL" is tested before the lookup, so it never reaches a row named "ALL" in any letter case.
  if (upper == "ALL") {
    s.x = 1;
    s.y = 1;
    s.x2 = s.last_width;
    s.y2 = s.last_height;
    return 1;
  }
  const int32_t row = FindRow(upper);
  if (row == 0) return 0;
  ParseDescriptor(s.table[row].descriptor);
  // Fields 3..6 are x, y, x2 and y2, because fields 1 and 2 hold "Picture" and the name.
  s.x = s.descriptor_numbers[3];
  s.y = s.descriptor_numbers[4];
  // Registered corners are exclusive of the cells walked; 64-bit keeps the
  // most negative value from wrapping.
  s.x2 = static_cast<int32_t>(std::max<int64_t>(int64_t{s.descriptor_numbers[5]} - 1, INT32_MIN));
  // For example, a registered y2 of 20 becomes 19; a value already at INT32_MIN stays INT32_MIN.
  s.y2 = static_cast<int32_t>(std::max<int64_t>(int64_t{s.descriptor_numbers[6]} - 1, INT32_MIN));
  return row;
}

int32_t PictureInfo(const std::string& name, const std::string& keyword) {
  // When the name is unknown, the answers come from the rectangle selected before, and NUMBER
  // answers 0.
  const int32_t row = SelectPicture(name);
  const PictureStore& s = Store();
  // 64-bit arithmetic, then the low 32 bits: the answers of extreme
  // rectangles wrap instead of overflowing.
  const int64_t x = s.x, y = s.y, x2 = s.x2, y2 = s.y2;
  // For example, window width 800, x = 0 and x2 = 99 give 400 - 49 - 0 = 351; integer division
  // truncates toward zero.
  const int64_t centre_x = platform::WindowWidth() / 2 - (x2 - x) / 2 - x;
  const int64_t centre_y = platform::WindowHeight() / 2 - (y2 - y) / 2 - y;
  const std::string word = platform::UpperCase(keyword);
  int64_t answer = 0;
  if (word == "MAXX" || word == "X2") {
    answer = x2;
  } else if (word == "MAXY" || word == "Y2") {
    answer = y2;
  } else if (word == "SIZEX") {
    answer = x2 - x;
  } else if (word == "SIZEY") {
    answer = y2 - y;
  } else if (word == "X") {
    answer = x;
  } else if (word == "Y") {
    answer = y;
  } else if (word == "CENTERX") {
    answer = centre_x;
  } else if (word == "CENTERY") {
    answer = centre_y;
  } else if (word == "CENTERX2") {
    answer = centre_x + x2;
  } else if (word == "CENTERY2") {
    answer = centre_y + y2;
  } else if (word == "NUMBER") {
    answer = row;
  }
  // The casts keep the low 32 bits of the 64-bit answer and reinterpret them as signed.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(answer)));
}

void DeletePicture(const std::string& name) {
  if (SelectPicture(name) == 0) return;
  PictureStore& s = Store();
  // The +1 on each corner blackens the same cells x+1..x2+1 that the rest of the toolkit treats as
  // the picture.
  FillPictureCells(int64_t{s.x} + 1, int64_t{s.y} + 1, int64_t{s.x2} + 1, int64_t{s.y2} + 1, 0);
  // For "ALL", SelectPicture answers 1 without a row, so this lookup decides whether any row goes;
  // the cells are blackened either way.
  const int32_t row = FindRow(platform::UpperCase(name));
  if (row == 0) return;
  for (int32_t r = row; r < s.picture_count; ++r) s.table[r] = std::move(s.table[r + 1]);
  // The vacated last row is reset so no stale name or descriptor stays beyond picture_count.
  s.table[s.picture_count] = PictureEntry{};
  --s.picture_count;
}

void CopyPicture(const std::string& name, const std::string& new_name, int32_t x, int32_t y) {
  // Copying an unknown name would copy whatever was selected before under
  // the new name; it does nothing instead.
  if (SelectPicture(name) == 0) return;
  PictureStore& s = Store();
  const int64_t width = int64_t{s.x2} - s.x;
  const int64_t height = int64_t{s.y2} - s.y;
  // Only targets inside the grid are visited, so a huge rectangle costs no
  // more than the grid.
  const int64_t i_first = std::max<int64_t>(1, 1 - int64_t{x});
  // Target x + i must lie in 1..kMemoryWidth, so i is limited to 1 - x..kMemoryWidth - x as well
  // as to 1..width.
  const int64_t i_last = std::min<int64_t>(width, kMemoryWidth - int64_t{x});
  const int64_t j_first = std::max<int64_t>(1, 1 - int64_t{y});
  const int64_t j_last = std::min<int64_t>(height, kMemoryHeight - int64_t{y});
  if (i_first <= i_last && j_first <= j_last) {
    // Walk away from the overlap, as a block move does, so overlapping
    // source and target give an exact copy.
    const int64_t dx = int64_t{x} - s.x;
    const int64_t dy = int64_t{y} - s.y;
    // Columns go backwards only when the target lies to the right, and rows go backwards only when
    // the columns coincide and the target lies lower; for example, dx = 0 and dy = 3 copy from the
    // bottom row up.
    const bool columns_backwards = dx > 0;
    const bool rows_backwards = dx == 0 && dy > 0;
    for (int64_t n = 0; n <= i_last - i_first; ++n) {
      const int64_t i = columns_backwards ? i_last - n : i_first + n;
      for (int64_t m = 0; m <= j_last - j_first; ++m) {
        const int64_t j = rows_backwards ? j_last - m : j_first + m;
        // Source cells outside the grid read as 0.
        SetPictureCell(x + i, y + j, GetPictureCell(s.x + i, s.y + j));
      }
    }
  }
  // The new row registers the target cells as x+1..x+width by y+1..y+height.
  RegisterPicture(new_name, static_cast<int32_t>(int64_t{x} + 1), static_cast<int32_t>(int64_t{y} + 1),
                  static_cast<int32_t>(x + width), static_cast<int32_t>(y + height));
}

int32_t GetStoreValue(int32_t index) {
  const PictureStore& s = Store();
  switch (index) {
    case 1: return s.last_width;
    case 2: return s.last_height;
    // The colour is returned as a signed 32-bit value.
    case 3: return static_cast<int32_t>(s.background_colour);
    case 5: return s.picture_count;
    default: return 0;
  }
}

std::string PicturesVersion() { return "0.625"; }

void ParseDescriptor(const std::string& text) {
  PictureStore& s = Store();
  for (int32_t k = 1; k <= kDescriptorFieldCount; ++k) {
    s.descriptor_fields[k].clear();
    s.descriptor_numbers[k] = 0;
  }
  // Characters beyond kDescriptorMaxLength are never read, which is why RegisterPicture refuses
  // longer descriptors.
  const size_t length = std::min(text.size(), static_cast<size_t>(kDescriptorMaxLength));
  int32_t k = 1;
  for (size_t n = 0; n < length && k <= kDescriptorFieldCount; ++n) {
    const char c = text[n];
    if (c == '(' || c == ',' || c == '.' || c == ')') {
      // Each separator opens the next field, so adjacent separators leave an empty field between
      // them. "Picture(a,1,2,3,4)" fills fields 1..6, and its closing ")" only moves k to 7.
      ++k;
    } else {
      s.descriptor_fields[k].push_back(c);
    }
  }
  for (int32_t f = 1; f <= kDescriptorFieldCount; ++f) {
    // Every field is converted, including the empty ones left by the clearing loop above.
    s.descriptor_numbers[f] = platform::FieldNumber(s.descriptor_fields[f]);
  }
}

const std::string& DescriptorField(int32_t index) {
  // A static empty string keeps the returned reference valid after the call.
  static const std::string empty;
  if (index < 1 || index > kDescriptorFieldCount) return empty;
  return Store().descriptor_fields[index];
}

int32_t DescriptorNumber(int32_t index) {
  if (index < 1 || index > kDescriptorFieldCount) return 0;
  return Store().descriptor_numbers[index];
}

int32_t CurrentX() { return Store().x; }
int32_t CurrentY() { return Store().y; }
int32_t CurrentX2() { return Store().x2; }
int32_t CurrentY2() { return Store().y2; }

int32_t LastWidth() { return Store().last_width; }
int32_t LastHeight() { return Store().last_height; }
void SetLastWidth(int32_t width) { Store().last_width = width; }
void SetLastHeight(int32_t height) { Store().last_height = height; }
Colour BackgroundColour() { return Store().background_colour; }
void SetBackgroundColour(Colour colour) { Store().background_colour = colour; }
Colour PenColour() { return Store().pen_colour; }
void SetPenColour(Colour colour) { Store().pen_colour = colour; }

int32_t PictureCount() { return Store().picture_count; }

const std::string& PictureName(int32_t row) {
  static const std::string empty;
  // The range is bounded by picture_count, not by the table's size, so removed rows read as empty.
  if (row < 1 || row > Store().picture_count) return empty;
  return Store().table[row].name;
}

const std::string& PictureDescriptor(int32_t row) {
  static const std::string empty;
  if (row < 1 || row > Store().picture_count) return empty;
  return Store().table[row].descriptor;
}

}  // namespace revarovid::pictures
