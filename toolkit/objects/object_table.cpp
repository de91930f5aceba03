/*
 * Keeps one process-wide table of screen objects and a column map telling, for each window column,
 * which objects cover it at which depth. CreateObject appends a record, lets CompleteExtent size
 * it by its type word, centres it when x1 and x2 are both -1, and writes its index at the first
 * depth free across all its columns. RemoveObject clears those cells and blanks the record but
 * keeps object_count, so indices stay fixed. Name lookups ignore letter case and take the newest
 * record, and out-of-range reads get a static default record. Icon specifications are split into
 * numbered fields kept for IconField and IconNumber.
 */
#include "toolkit/objects/object_table.h"

#include <algorithm>

#include "host/directories.h"
#include "toolkit/objects/resource_directory.h"
#include "toolkit/objects/screen_coordinates.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/field_number.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace revarovid::objects {
namespace {

using platform::UpperCase;

// There is one table for the process, built on first use. ResetObjectTable clears it in place.
ObjectTable& Table() {
  static ObjectTable table;
  return table;
}

// Returned for any out-of-range index, so callers always get a valid reference holding a default
// record's fields.
const ObjectRecord& EmptyRecord() {
  static const ObjectRecord empty;
  return empty;
}

// The columns of x1..x2 that the map holds; empty (first > last) when none.
struct ColumnRange {
  int32_t first = 1, last = 0;
};
// Clamps to map columns 1..kMapColumns: x1 = -5, x2 = 3 gives 1..3. An object wholly left of
// column 1 gives first 1, last below 1, so no columns.
ColumnRange MapColumns(int32_t x1, int32_t x2) {
  return {std::max(x1, 1), std::min(x2, kMapColumns)};
}

// An empty current directory becomes "/".
std::string CurrentDirectoryWithSlash() {
  std::string directory = host::CurrentDirectory();
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

// Fills the extent by type from the text and picture sizes; may rewrite VALUE
// and EXTRA1 as the type wants.
void CompleteExtent(ObjectRecord& r) {
  // Type words are compared in upper case, so "label" sizes like "LABEL". Unknown types keep the
  // caller's extent.
  const std::string type = UpperCase(r.type);
  auto picture_size = [](const std::string& picture, int32_t& w, int32_t& h) {
    w = pictures::PictureInfo(picture, "SIZEX");
    h = pictures::PictureInfo(picture, "SIZEY");
  };
  int32_t w = 0, h = 0;
  if (type == "PROGRESSBAR") {
    // Only the height follows the text; the bar keeps the caller's x2.
    r.y2 = Clamp32(int64_t{r.y1} + platform::TextHeight(r.value));
  } else if (type == "ICON") {
    ParseIconSpecification(r.value);
    r.icon_caption = IconField(1);
    r.value = "1";
    r.extra1 = IconField(2);
    // Asked under the new VALUE "1": the store answers for the picture the
    // caller queried last, which callers arrange to be the icon's own.
    picture_size(r.value, w, h);
    r.x2 = Clamp32(int64_t{r.x1} + w);
    r.y2 = Clamp32(int64_t{r.y1} + h);
  } else if (type == "WINDOW") {
    r.extra2 = 0;
  } else if (type == "LABEL" || type == "COMMENT") {
    r.x2 = Clamp32(int64_t{r.x1} + platform::TextWidth(r.value));
    r.y2 = Clamp32(int64_t{r.y1} + platform::TextHeight(r.value));
  } else if (type == "TEXTBOX" || type == "TEXTBOX-PASSWORD") {
    // A text box is one text row plus 8 pixels high, and its x2 is kept as given.
    r.y2 = Clamp32(int64_t{r.y1} + 8 + platform::TextHeight("A"));
  } else if (type == "CHECKBOXL" || type == "CHECKBOX" || type == "BUTTON" || type == "BUTTONL") {
    // Each of these types takes its size from a fixed picture: chkl1, chks1, btns1 or btnl1.
    const char* picture = type == "CHECKBOXL" ? "chkl1" : type == "CHECKBOX" ? "chks1" : type == "BUTTON" ? "btns1"
                                                                                                          : "btnl1";
    picture_size(picture, w, h);
    r.x2 = Clamp32(int64_t{r.x1} + w);
    r.y2 = Clamp32(int64_t{r.y1} + h);
  } else if (type == "BUTTONC") {
    // The width is the caption width plus 20, but at least 44. A 10-wide caption gives 44, a
    // 60-wide one 80, and the height is always 23.
    const int32_t width = std::max(platform::TextWidth(r.value) + 20, 44);
    r.x2 = Clamp32(int64_t{r.x1} + width);
    r.y2 = Clamp32(int64_t{r.y1} + 23);
    r.extra1 = r.value;
    r.value = "1";
  } else if (type == "BUTTONAPS") {
    // As with BUTTONC, the caption moves to EXTRA1 and VALUE becomes "1".
    r.extra1 = r.value;
    r.value = "1";
    picture_size(r.value, w, h);
    r.x2 = Clamp32(int64_t{r.x1} + w);
    r.y2 = Clamp32(int64_t{r.y1} + h);
  }
}

// The first depth free in every map column of x1..x2, or 100 when none is.
int32_t FreeDepth(const ObjectTable& t, ColumnRange columns) {
  // Depths are tried from 1 upward, and a depth is free only when it is 0 in every column of the
  // range. An empty range therefore takes depth 1.
  for (int32_t d = 1; d < kMapDepths; ++d) {
    bool free = true;
    for (int32_t x = columns.first; x <= columns.last && free; ++x) free = t.map[x][d] == 0;
    if (free) return d;
  }
  return kMapDepths;
}

// In place: the table is too large to build a fresh one on the stack.
void ClearTable(ObjectTable& t) {
  t.records.fill(ObjectRecord{});
  t.object_count = 0;
  for (auto& column : t.map) column.fill(0);
  t.map_depth = 0;
  t.program_directory.clear();
  t.icon_fields.fill(std::string());
  t.icon_numbers.fill(0);
}

void WriteBoundsError(const std::string& operation) {
  platform::WriteStatusRow("Error Calling " + operation + " , out of object array bounds");
}

}  // namespace

const ObjectTable& ObjectTableView() { return Table(); }

void ResetObjectTable() { ClearTable(Table()); }

// A word's position in kWords is its code, from "WINDOW" 1 to "BUTTONAPS" 14; any other word gives
// kTypeData.
int32_t TypeCodeOf(const std::string& type_word) {
  static const char* const kWords[] = {"WINDOW",    "LAYER",   "TEXTBOX", "COMMENT", "LABEL",
                                       "PROGRESSBAR", "CHECKBOXL", "CHECKBOX", "BUTTON", "BUTTONC",
                                       "BUTTONL",   "ICON",    "TEXTBOX-PASSWORD", "BUTTONAPS"};
  const std::string upper = UpperCase(type_word);
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kWords)); ++i) {
    if (upper == kWords[i]) return i + 1;
  }
  return kTypeData;
}

int32_t CreateObject(const std::string& name, const std::string& type, const std::string& value,
                     const std::string& owning_window, const std::string& sound, const std::string& cursor,
                     int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ObjectTable& t = Table();
  // A full table writes the bounds error and returns 0, an index no record uses since records
  // start at 1.
  if (t.object_count >= kMaxObjects) {
    WriteBoundsError("CreateObject");
    return 0;
  }
  // Slots are only ever appended. A removed record keeps its slot, so indices held elsewhere stay
  // valid.
  const int32_t i = ++t.object_count;
  ObjectRecord& r = t.records[i];
  r = ObjectRecord{};
  r.name = name;
  r.type = type;
  r.value = value;
  r.owning_window = owning_window;
  r.sound = sound;
  r.cursor = cursor;
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
  r.type_code = TypeCodeOf(type);
  // Centring is decided before CompleteExtent, which may rewrite x2.
  const bool centred = x1 == -1 && x2 == -1;
  CompleteExtent(r);
  // A LABEL 80 wide with x1 = x2 = -1 gets x2 = 79, so w = 80. On a 640 window it then spans
  // 280..360. Types that leave x2 alone get w = 0 and sit at the window's middle.
  if (centred) {
    const int64_t w = int64_t{r.x2} - r.x1;
    const int64_t left = (int64_t{platform::WindowWidth()} - w) / 2;
    r.x1 = Clamp32(left);
    r.x2 = Clamp32(left + w);
  }
  // An object reaching past the map's columns is kept and drawn whole; only
  // its columns inside the map take part in the hit test.
  const ColumnRange columns = MapColumns(r.x1, r.x2);
  const int32_t d = FreeDepth(t, columns);
  // map_depth only grows; RemoveObject never lowers it.
  t.map_depth = std::max(t.map_depth, d);
  for (int32_t x = columns.first; x <= columns.last; ++x) {
    t.map[x][d] = i;
    // The cell past the last depth holds each column's deepest used depth, which RemoveObject uses
    // to bound its scan.
    int32_t& column_depth = t.map[x][kMapDepths + 1];
    column_depth = std::max(column_depth, d);
  }
  return i;
}

int32_t FindObject(const std::string& name) {
  const ObjectTable& t = Table();
  const std::string upper = UpperCase(name);
  // The search runs newest first, so among objects sharing a name the last created one is found.
  for (int32_t i = t.object_count; i >= 1; --i) {
    if (UpperCase(t.records[i].name) == upper) return i;
  }
  return -1;
}

// An unknown name gives index -1, and Object(-1) then yields the default record's value.
std::string ObjectValue(const std::string& name) { return Object(FindObject(name)).value; }

int32_t ObjectMeasure(const std::string& name, const std::string& keyword) {
  const int32_t i = FindObject(name);
  if (i < 1) return -1;
  const ObjectRecord& r = Table().records[i];
  const std::string word = UpperCase(keyword);
  // X and Y are the width and height, taken as 64-bit differences before Clamp32. The answer -1
  // means an unknown name or keyword, and also a real coordinate of -1.
  if (word == "X") return Clamp32(int64_t{r.x2} - r.x1);
  if (word == "Y") return Clamp32(int64_t{r.y2} - r.y1);
  if (word == "X1") return r.x1;
  if (word == "Y1") return r.y1;
  if (word == "X2") return r.x2;
  if (word == "Y2") return r.y2;
  return -1;
}

void SetObjectAttribute(const std::string& name, const std::string& keyword, const std::string& text,
                        int32_t number) {
  const int32_t i = FindObject(name);
  if (i < 1) return;
  ObjectRecord& r = Table().records[i];
  const std::string word = UpperCase(keyword);
  // Only the record changes. Moving an object here leaves its map cells where they were, and a new
  // TYPE leaves type_code as it was. The coordinate keywords and EXTRA2 read number, the others
  // text, and unknown keywords do nothing.
  if (word == "X1") r.x1 = number;
  else if (word == "Y1") r.y1 = number;
  else if (word == "X2") r.x2 = number;
  else if (word == "Y2") r.y2 = number;
  else if (word == "EXTRA2") r.extra2 = number;
  else if (word == "NAME") r.name = text;
  else if (word == "TYPE") r.type = text;
  else if (word == "VALUE") r.value = text;
  else if (word == "SOUND") r.sound = text;
  else if (word == "CURSOR") r.cursor = text;
  else if (word == "EXTRA1") r.extra1 = text;
  else if (word == "OWNINGWINDOW") r.owning_window = text;
}

bool RemoveObject(const std::string& value, const std::string& key) {
  ObjectTable& t = Table();
  // The key OWNINGWINDOW matches on the owning window and any other key on the name, both ignoring
  // case. Only the newest match is removed.
  const bool by_window = UpperCase(key) == "OWNINGWINDOW";
  const std::string upper = UpperCase(value);
  int32_t i = t.object_count;
  for (; i >= 1; --i) {
    const ObjectRecord& r = t.records[i];
    if (UpperCase(by_window ? r.owning_window : r.name) == upper) break;
  }
  if (i < 1) return false;
  ObjectRecord& r = t.records[i];
  // Map cells are cleared over the record's current columns before the record itself is blanked.
  const ColumnRange columns = MapColumns(r.x1, r.x2);
  for (int32_t x = columns.first; x <= columns.last; ++x) {
    // Clamped so the scan never reaches the column-depth cell that sits after the last depth.
    const int32_t top = std::min(t.map[x][kMapDepths + 1], kMapDepths);
    for (int32_t d = 1; d <= top; ++d) {
      if (t.map[x][d] == i) t.map[x][d] = 0;
    }
  }
  // object_count is unchanged and the slot stays, now blank.
  r = ObjectRecord{};
  return true;
}

void copy_object_memory(int32_t from, int32_t to, int32_t count) {
  ObjectTable& t = Table();
  // count 0 stands for object_count. The copy covers from..from + count, which is count + 1
  // records: from 2, to 5, count 1 copies records 2 and 3 onto 5 and 6.
  if (count == 0) count = t.object_count;
  // Both the source and the target run count + 1 records and must stay in
  // the table; 64-bit sums keep huge arguments from wrapping into range.
  if (int64_t{to} + count > kMaxObjects || int64_t{from} + count > kMaxObjects || from <= 0 || to <= 0 ||
      count <= 0) {
    WriteBoundsError("copy_object_memory");
    return;
  }
  // Overlapping ranges are copied as they stood before the copy, not from
  // records this same copy has already overwritten.
  auto copy_one = [&t, shift = to - from](int32_t j) {
    const ObjectRecord& s = t.records[j];
    ObjectRecord& d = t.records[j + shift];
    const int32_t type_code = d.type_code;
    d = s;
    // Every field is copied except type_code, which the target keeps.
    d.type_code = type_code;
  };
  // Copies toward lower indices run upward and toward higher ones downward, so each source is read
  // before it can be overwritten.
  if (to <= from) {
    for (int32_t j = from; j <= from + count; ++j) copy_one(j);
  } else {
    for (int32_t j = from + count; j >= from; --j) copy_one(j);
  }
}

// Lists every slot up to object_count, removed ones included, one status row each.
void ListObjects() {
  const ObjectTable& t = Table();
  for (int32_t i = 1; i <= t.object_count; ++i) {
    const ObjectRecord& r = t.records[i];
    platform::WriteStatusRow(r.name + " " + r.type + " " + r.value);
  }
}

void ShowObjectMap() {
  const ObjectTable& t = Table();
  const platform::Colour red = platform::MakeColour(255, 0, 0);
  for (int32_t x = 1; x <= kMapColumns; ++x) {
    for (int32_t d = 1; d <= kMapDepths; ++d) {
      // Each used cell is drawn as a red tick 7 pixels long at column x. Depth 3, for example,
      // spans rows 14 to 21.
      if (t.map[x][d] != 0) platform::DrawLine(x, (d - 1) * 7, x, d * 7, red);
    }
  }
  const int32_t h = platform::TextHeight("A");
  // The three summary lines stand one text height apart, starting 5 pixels from the top left.
  platform::WriteText(5, 5, platform::NumberText(t.object_count) + " Objects");
  platform::WriteText(5, h + 5, "Depth of map is " + platform::NumberText(t.map_depth));
  platform::WriteText(5, 2 * h + 5, "Enviroment directory " + ResourceDirectory());
}

void ParseIconSpecification(const std::string& text) {
  ObjectTable& t = Table();
  t.icon_fields.fill(std::string());
  t.icon_numbers.fill(0);
  // Separators end a field; characters past the 15th field are dropped.
  int32_t k = 1;
  for (char c : text) {
    if (c == '(' || c == ')' || c == ',' || c == '.') {
      if (++k > kIconFieldCount) break;
    } else {
      t.icon_fields[k] += c;
    }
  }
  // Every field, empty ones included, gets its number from FieldNumber.
  for (int32_t f = 1; f <= kIconFieldCount; ++f) t.icon_numbers[f] = platform::FieldNumber(t.icon_fields[f]);
}

const std::string& IconField(int32_t index) {
  // Returns a reference to the static default record's name, which stays valid after the call.
  if (index < 1 || index > kIconFieldCount) return EmptyRecord().name;
  return Table().icon_fields[index];
}

int32_t IconNumber(int32_t index) {
  if (index < 1 || index > kIconFieldCount) return 0;
  return Table().icon_numbers[index];
}

int32_t ObjectCount() { return Table().object_count; }

const ObjectRecord& Object(int32_t index) {
  const ObjectTable& t = Table();
  if (index < 1 || index > t.object_count) return EmptyRecord();
  return t.records[index];
}

int32_t MapCell(int32_t x, int32_t d) {
  if (x < 1 || x > kMapColumns || d < 1 || d > kMapDepths) return 0;
  return Table().map[x][d];
}

int32_t ColumnDepth(int32_t x) {
  if (x < 1 || x > kMapColumns) return 0;
  return Table().map[x][kMapDepths + 1];
}

int32_t MapDepth() { return Table().map_depth; }

const std::string& ProgramDirectory() { return Table().program_directory; }

// Stores the current directory with a trailing slash and returns the stored string.
const std::string& RememberProgramDirectory() {
  ObjectTable& t = Table();
  t.program_directory = CurrentDirectoryWithSlash();
  return t.program_directory;
}

void SetObjectValue(int32_t index, const std::string& value) {
  ObjectTable& t = Table();
  // Indices outside 1..object_count are ignored. A removed slot inside the range still takes the
  // value.
  if (index < 1 || index > t.object_count) return;
  t.records[index].value = value;
}

void SetObjectExtra2(int32_t index, int32_t extra2) {
  ObjectTable& t = Table();
  if (index < 1 || index > t.object_count) return;
  t.records[index].extra2 = extra2;
}

}  // namespace revarovid::objects
