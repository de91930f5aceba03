#include "toolkit/pictures/aps_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "host/directories.h"
#include "host/file_paths.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/message_boxes.h"

namespace revarovid::pictures {

namespace {

constexpr size_t kMaxIdLength = 39;
constexpr uint8_t kEndOfFileMark = 26;  // Ctrl-Z

// The open APS file, read whole into memory and walked from position on.
struct ApsFile {
  std::unique_ptr<uint8_t[]> bytes;
  size_t capacity = 0;
  size_t size = 0;
  size_t position = 0;
};

ApsFile aps_file;

bool ReadApsFile(const std::string& path) {
  ApsFile& f = aps_file;
  f.size = 0;
  f.position = 0;
  std::FILE* file = std::fopen(host::ResolvePathIgnoringCase(path).c_str(), "rb");
  if (file == nullptr) return false;
  size_t expected = 0;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    const long end = std::ftell(file);
    if (end > 0) expected = static_cast<size_t>(end);
  }
  std::rewind(file);
  for (;;) {
    if (f.size == f.capacity) {
      const size_t capacity = std::max({f.capacity * 2, expected + 1, size_t{65536}});
      std::unique_ptr<uint8_t[]> bigger(new uint8_t[capacity]);
      std::copy(f.bytes.get(), f.bytes.get() + f.size, bigger.get());
      f.bytes = std::move(bigger);
      f.capacity = capacity;
    }
    const size_t got = std::fread(f.bytes.get() + f.size, 1, f.capacity - f.size, file);
    f.size += got;
    if (got == 0) break;
  }
  // A read error (a folder of that name, say) counts as a file that cannot be opened.
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  if (!ok) f.size = 0;
  return ok;
}

// End of file also counts as reached when the next byte is Ctrl-Z.
bool AtEndOfFile() {
  const ApsFile& f = aps_file;
  return f.position >= f.size || f.bytes[f.position] == kEndOfFileMark;
}

void ShowApsError(const std::string& text) { platform::AskBox("Error", text, "OK", "!", "APPLICATION"); }

std::string CurrentDirectoryWithSlash() {
  std::string directory = host::CurrentDirectory();
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

int64_t LoadX() { return GetLoadX(); }
int64_t LoadY() { return GetLoadY(); }

// Runs one bracket command. Commands over the descriptor's length and empty
// ones are skipped: neither can be read back whole. "C" and "P" act in
// version "aps" only.
void ApplyBracketCommand(const uint8_t* text, size_t length, bool pixel_commands) {
  if (length == 0 || length > static_cast<size_t>(kDescriptorMaxLength)) return;
  ParseDescriptor(std::string(reinterpret_cast<const char*>(text), length));
  const std::string keyword = platform::UpperCase(DescriptorField(1));
  const int32_t a = DescriptorNumber(2), b = DescriptorNumber(3), c = DescriptorNumber(4);
  if (keyword == "BK") {
    SetBackgroundColour(platform::MakeColour(a, b, c));
  } else if (keyword == "LENGTH") {
    SetLastWidth(a);
  } else if (keyword == "WIDTH") {
    SetLastHeight(a);
    FillPictureCells(LoadX() + 1, LoadY() + 1, LoadX() + LastWidth(), LoadY() + LastHeight(),
                     BackgroundColour());
  } else if (pixel_commands && keyword == "C") {
    SetPenColour(platform::MakeColour(a, b, c));
  } else if (pixel_commands && keyword == "P") {
    SetPictureCell(LoadX() + a, LoadY() + b, PenColour());
  }
}

// Byte classes of the pixel stream.
enum ByteClass : uint8_t { kOther, kDigit, kComma, kColourLetter, kPixelLetter, kSumLetter, kEnd };

constexpr std::array<uint8_t, 256> MakeByteClasses() {
  std::array<uint8_t, 256> classes{};
  for (int b = '0'; b <= '9'; ++b) classes[b] = kDigit;
  classes[','] = kComma;
  classes['c'] = kColourLetter;
  classes['p'] = kPixelLetter;
  classes['i'] = kSumLetter;
  classes['}'] = kEnd;
  return classes;
}

constexpr std::array<uint8_t, 256> kByteClasses = MakeByteClasses();

// A place in the file's bytes, kept in registers while the stream is read.
struct StreamCursor {
  const uint8_t* at;
  const uint8_t* end;
};

constexpr uint64_t kNumberLimit = uint64_t{1} << 31;

// Arguments of a stream command. Only the first three are kept; later ones
// are read and dropped, so any number of separators is harmless. Values past
// the 32-bit range stop growing and read as the largest integer.
struct StreamArguments {
  int32_t first = 0, second = 0, third = 0;
  int32_t count = 0;
  void Close(uint64_t number) {
    const int32_t value = static_cast<int32_t>(std::min<uint64_t>(number, INT32_MAX));
    if (count == 0) {
      first = value;
    } else if (count == 1) {
      second = value;
    } else if (count == 2) {
      third = value;
    }
    count += count < 3 ? 1 : 0;
  }
};

// What ended a stream command: the next command's letter or "}" as its byte,
// or the end of the file.
constexpr int kFileEnded = -1;

// "c" and "p": runs of digits, "," between arguments, anything else ignored.
template <bool kVersion2>
int ReadDecimalArguments(StreamCursor& cursor, StreamArguments& arguments) {
  uint64_t number = 0;
  while (cursor.at < cursor.end) {
    const uint8_t b = *cursor.at++;
    const uint32_t digit = static_cast<uint32_t>(b) - '0';
    if (digit < 10) {
      if (number < kNumberLimit) number = number * 10 + digit;
    } else if (b == ',') {
      arguments.Close(number);
      number = 0;
    } else if (const uint8_t kind = kByteClasses[b]; kind >= kColourLetter && (kVersion2 || kind != kSumLetter)) {
      arguments.Close(number);
      return b;
    }
  }
  return kFileEnded;
}

// "i": every byte but the separator and the terminators adds its value.
int ReadByteSumArguments(StreamCursor& cursor, StreamArguments& arguments) {
  uint64_t number = 0;
  while (cursor.at < cursor.end) {
    const uint8_t b = *cursor.at++;
    const uint8_t kind = kByteClasses[b];
    if (kind <= kDigit) {
      number += b;
    } else if (kind == kComma) {
      arguments.Close(number);
      number = 0;
    } else {
      arguments.Close(number);
      return b;
    }
  }
  return kFileEnded;
}

// The pixel stream of "aps1" and "aps2". The end of the file ends the picture
// wherever it comes; a command it cuts off is dropped, since its last number
// may be cut short too.
template <bool kVersion2>
void ReadPixelStream() {
  ApsFile& f = aps_file;
  StreamCursor cursor{f.bytes.get() + f.position, f.bytes.get() + f.size};
  const int64_t load_x = LoadX(), load_y = LoadY();
  Colour pen = PenColour();
  int look_ahead = kFileEnded;
  for (;;) {
    int command = look_ahead;
    look_ahead = kFileEnded;
    if (command == kFileEnded) {
      if (cursor.at == cursor.end) break;
      command = *cursor.at++;
    }
    const uint8_t kind = kByteClasses[static_cast<uint8_t>(command)];
    if (kind == kEnd) break;
    if (kind == kColourLetter || kind == kPixelLetter || (kVersion2 && kind == kSumLetter)) {
      StreamArguments arguments;
      const int ending = kind == kSumLetter ? ReadByteSumArguments(cursor, arguments)
                                            : ReadDecimalArguments<kVersion2>(cursor, arguments);
      if (ending == kFileEnded) break;
      if (kind == kColourLetter) {
        pen = platform::MakeColour(arguments.first, arguments.second, arguments.third);
      } else {
        SetPictureCell(load_x + arguments.first, load_y + arguments.second, pen);
      }
      if (ending == '}') break;
      look_ahead = ending;
    }
    if (cursor.at == cursor.end || *cursor.at == kEndOfFileMark) break;
  }
  SetPenColour(pen);
  f.position = static_cast<size_t>(cursor.at - f.bytes.get());
}

// The bracketed header of "aps1" and "aps2", up to "&". Each command is
// passed with its closing "]". False when the file ends first.
bool ReadApsHeader() {
  ApsFile& f = aps_file;
  const uint8_t* bytes = f.bytes.get();
  while (f.position < f.size) {
    const uint8_t b = bytes[f.position++];
    if (b == '&') return true;
    if (b != '[') continue;
    const uint8_t* start = bytes + f.position;
    const uint8_t* close = std::find(start, bytes + f.size, static_cast<uint8_t>(']'));
    if (close == bytes + f.size) {
      f.position = f.size;
      return false;
    }
    f.position = static_cast<size_t>(close - bytes) + 1;
    ApplyBracketCommand(start, static_cast<size_t>(close - start) + 1, false);
  }
  return false;
}

// Finds the id after the lead-in and the id marker. Returns false when the
// lead-in holds "}" (the file is empty of pictures: quiet), true otherwise
// with id set; an id cut off by the end of the file is left empty, which no
// version matches.
bool ReadApsId(std::string& id) {
  ApsFile& f = aps_file;
  const uint8_t* bytes = f.bytes.get();
  id.clear();
  for (;;) {
    if (f.position >= f.size) return true;
    const uint8_t b = bytes[f.position++];
    if (b == '*') break;
    if (b == '}') return false;
  }
  const uint8_t* end = bytes + f.size;
  const uint8_t* equals = std::find(bytes + f.position, end, static_cast<uint8_t>('='));
  if (equals == end) {
    f.position = f.size;
    return true;
  }
  const uint8_t* start = equals + 1;
  const uint8_t* star = std::find(start, end, static_cast<uint8_t>('*'));
  f.position = star == end ? f.size : static_cast<size_t>(star - bytes) + 1;
  if (star == end) return true;
  // Longer ids are no version's; keep one character more than allowed so
  // the comparison fails.
  const size_t length = std::min(static_cast<size_t>(star - start), kMaxIdLength + 1);
  id.assign(reinterpret_cast<const char*>(start), length);
  return true;
}

int32_t SaturatedSum(int64_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX));
}

}  // namespace

void ReadApsVersion0() {
  ApsFile& f = aps_file;
  const uint8_t* bytes = f.bytes.get();
  // A command is the text from the last "[" (or the last "]") to the next "]".
  size_t start = f.position;
  while (f.position < f.size) {
    const uint8_t b = bytes[f.position++];
    if (b == '[') {
      start = f.position;
    } else if (b == '}') {
      return;
    } else if (b == ']') {
      ApplyBracketCommand(bytes + start, f.position - 1 - start, true);
      start = f.position;
      if (AtEndOfFile()) return;
    }
  }
}

void ReadApsVersion1() {
  if (ReadApsHeader()) ReadPixelStream<false>();
}

void ReadApsVersion2() {
  if (ReadApsHeader()) ReadPixelStream<true>();
}

void LoadApsPicture(const std::string& name) {
  const std::string directory = CurrentDirectoryWithSlash();
  const std::string file_name = name + ".aps";
  // The path is not cut at 255 characters: a longer one names a real file here, a cut one another file.
  if (!ReadApsFile(directory + file_name)) {
    ShowApsError("Could not open file " + file_name);
    ShowApsError("This error might be caused by the patch to apsfiles! (" + directory + file_name + ")");
  } else {
    std::string id;
    if (ReadApsId(id)) {
      if (id == "aps") {
        ReadApsVersion0();
      } else if (id == "aps1") {
        ReadApsVersion1();
      } else if (id == "aps2") {
        ReadApsVersion2();
      } else {
        ShowApsError("Could not open file " + file_name + ",it contains an invalid id");
      }
    }
  }
  aps_file.size = 0;
  aps_file.position = 0;
  const int64_t x = LoadX() + GetStoreValue(6);
  const int64_t y = LoadY() + GetStoreValue(7);
  RegisterPicture(name, static_cast<int32_t>(x), static_cast<int32_t>(y), SaturatedSum(x, LastWidth()),
                  SaturatedSum(y, LastHeight()));
}

}  // namespace revarovid::pictures
