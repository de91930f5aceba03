#pragma once
// The table of on-screen objects (windows, layers, buttons, check boxes, text
// boxes, labels, comments, progress bars, icons) and the object map that says
// which objects occupy which window columns, for finding the object under the
// pointer. Objects are addressed by name; inside the toolkit by their index.
#include <array>
#include <cstdint>
#include <string>

namespace revarovid::objects {

constexpr int32_t kMaxObjects = 250;    // records 1..250
constexpr int32_t kMapColumns = 2048;   // object map columns x = 1..2048
constexpr int32_t kMapDepths = 100;     // depths d = 1..100 per column
constexpr int32_t kIconFieldCount = 15;

// Numeric types, derived from the type word when an object is created.
constexpr int32_t kTypeData = 0;  // "DATA" and any unknown word: kept, never drawn
constexpr int32_t kTypeWindow = 1;
constexpr int32_t kTypeLayer = 2;
constexpr int32_t kTypeTextBox = 3;
constexpr int32_t kTypeComment = 4;
constexpr int32_t kTypeLabel = 5;
constexpr int32_t kTypeProgressBar = 6;
constexpr int32_t kTypeCheckBoxLarge = 7;  // "CHECKBOXL"
constexpr int32_t kTypeCheckBox = 8;
constexpr int32_t kTypeButton = 9;
constexpr int32_t kTypeCaptionButton = 10;  // "BUTTONC"
constexpr int32_t kTypeButtonLarge = 11;    // "BUTTONL"
constexpr int32_t kTypeIcon = 12;
constexpr int32_t kTypePasswordBox = 13;  // "TEXTBOX-PASSWORD"
constexpr int32_t kTypePictureButton = 14;  // "BUTTONAPS"

struct ObjectRecord {
  std::string name;
  std::string type;   // the type word as given, any letter case
  std::string value;  // content, caption or state digit "1".."4"
  std::string sound;  // kept for the caller; nothing plays it
  std::string cursor;  // kept for the caller; cursors are chosen by type
  std::string extra1;  // caption of a BUTTONC, picture base of a BUTTONAPS, picture of an ICON
  std::string owning_window;  // name of the WINDOW it belongs to; "no" or empty for none
  std::string icon_caption;
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int32_t extra2 = 0;  // a WINDOW's 1 while it is the active window
  int32_t type_code = kTypeData;
};

struct ObjectTable {
  // Records 1..object_count are in use; record 0 stays empty and stands for
  // "no object".
  std::array<ObjectRecord, kMaxObjects + 1> records{};
  int32_t object_count = 0;
  // map[x][d] for x = 1..2048, d = 1..100: the object at depth d of column x,
  // or 0; map[x][kMapDepths + 1] is the highest depth ever used in column x.
  std::array<std::array<int32_t, kMapDepths + 2>, kMapColumns + 1> map{};
  int32_t map_depth = 0;  // highest depth used anywhere
  std::string program_directory;  // ends in "/"
  // The last icon specification parse, fields 1..15.
  std::array<std::string, kIconFieldCount + 1> icon_fields{};
  std::array<int32_t, kIconFieldCount + 1> icon_numbers{};
};

const ObjectTable& ObjectTableView();
// Everything back to the empty table and map, as at program start; the
// picture store, the mouse and the text memory are not touched.
void ResetObjectTable();

// Appends an object and places it in the object map; returns its index. The
// extent is completed by type (text and picture sizes); x1 = x2 = -1 centres
// it on the window. Only columns 1..2048 of it enter the map. When the table
// is full nothing changes, a status row says so and the result is 0.
int32_t CreateObject(const std::string& name, const std::string& type, const std::string& value,
                     const std::string& owning_window, const std::string& sound, const std::string& cursor,
                     int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The numeric type of a type word (any letter case); 0 for unknown words.
int32_t TypeCodeOf(const std::string& type_word);

// The index of the last object of that name (any letter case), or -1.
int32_t FindObject(const std::string& name);
std::string ObjectValue(const std::string& name);
// "X" width, "Y" height, "X1", "Y1", "X2", "Y2" that edge; -1 for any other
// keyword or an unknown name.
int32_t ObjectMeasure(const std::string& name, const std::string& keyword);
// "X1", "Y1", "X2", "Y2", "EXTRA2" take number; "NAME", "TYPE", "VALUE",
// "SOUND", "CURSOR", "EXTRA1", "OWNINGWINDOW" take text. Neither the numeric
// type nor the object map follows.
void SetObjectAttribute(const std::string& name, const std::string& keyword, const std::string& text,
                        int32_t number);

// Empties the last object whose NAME (key "NAME" or anything else) or
// OWNINGWINDOW (key "OWNINGWINDOW") equals value and takes it out of the map.
// The record keeps its place and is never reused. False when none matches.
bool RemoveObject(const std::string& value, const std::string& key);

// Copies records from..from+count (count + 1 of them; count 0 means the object
// count) onto to..to+count: texts and X1, Y1, X2, Y2, EXTRA2. Ranges that
// leave records 1..250 are refused with a status row.
void copy_object_memory(int32_t from, int32_t to, int32_t count);

// One status row per object: NAME TYPE VALUE.
void ListObjects();
// Draws the object map as red strokes, 7 pixels per depth, and writes the
// object count, the map depth and the resource directory.
void ShowObjectMap();

// Splits an icon specification such as "caption(picture)" at "(", ")", ","
// and "." into fields 1..15 and their decimal values.
void ParseIconSpecification(const std::string& text);
const std::string& IconField(int32_t index);  // empty outside 1..15
int32_t IconNumber(int32_t index);            // 0 outside 1..15

int32_t ObjectCount();
// The record at index; an empty record for 0 and any index outside the table.
const ObjectRecord& Object(int32_t index);
// Object map cell (x, d); 0 outside columns 1..2048 and depths 1..100.
int32_t MapCell(int32_t x, int32_t d);
// Highest depth used in column x; 0 outside 1..2048.
int32_t ColumnDepth(int32_t x);
int32_t MapDepth();

// The directory current at the last InitObjects (or the last remember), ending in "/".
const std::string& ProgramDirectory();
// Takes the current directory as the program directory and returns it.
const std::string& RememberProgramDirectory();

// Writers the widget event loop uses on the object it handles; an index
// outside 1..ObjectCount changes nothing.
void SetObjectValue(int32_t index, const std::string& value);
void SetObjectExtra2(int32_t index, int32_t extra2);

}  // namespace revarovid::objects
