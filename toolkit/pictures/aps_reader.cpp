#include "toolkit/pictures/aps_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "host/directories.h"
#include "host/file_bytes.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/message_boxes.h"

namespace revarovid::pictures {

namespace {

constexpr size_t kMaxIdLength = 39;
constexpr uint8_t kEndOfFileMark = 26;  // Ctrl-Z

// The APS bytes being read, walked from position on, and the buffer a file
// is read into.
struct ApsReaderState {
  const uint8_t* bytes = nullptr;
  size_t size = 0;
  size_t position = 0;
  std::vector<uint8_t> file_bytes;
};

ApsReaderState& Reader() {
  static ApsReaderState reader;
  return reader;
}

// End of file also counts as reached when the next byte is Ctrl-Z.
bool AtEndOfFile() {
  const ApsReaderState& f = Reader();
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
  ApsReaderState& f = Reader();
  StreamCursor cursor{f.bytes + f.position, f.bytes + f.size};
  const int64_t load_x = LoadX(), load_y = LoadY();
  Colour pen = PenColour();
  // Pixels go to the store in batches: one call per batch rather than per pixel.
  std::array<CellWrite, 256> pixels;
  size_t pending = 0;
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
        pixels[pending++] = {load_x + arguments.first, load_y + arguments.second, pen};
        if (pending == pixels.size()) {
          SetPictureCells(pixels.data(), pending);
          pending = 0;
        }
      }
      if (ending == '}') break;
      look_ahead = ending;
    }
    if (cursor.at == cursor.end || *cursor.at == kEndOfFileMark) break;
  }
  SetPictureCells(pixels.data(), pending);
  SetPenColour(pen);
  f.position = static_cast<size_t>(cursor.at - f.bytes);
}

// The bracketed header of "aps1" and "aps2", up to "&". Each command is
// passed with its closing "]". False when the file ends first.
bool ReadApsHeader() {
  ApsReaderState& f = Reader();
  const uint8_t* bytes = f.bytes;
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
  ApsReaderState& f = Reader();
  const uint8_t* bytes = f.bytes;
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

// Registered whatever the file held, also when it could not be read.
void RegisterApsPicture(const std::string& name) {
  const int64_t x = LoadX() + GetStoreValue(6);
  const int64_t y = LoadY() + GetStoreValue(7);
  RegisterPicture(name, static_cast<int32_t>(x), static_cast<int32_t>(y), SaturatedSum(x, LastWidth()),
                  SaturatedSum(y, LastHeight()));
}

}  // namespace

void ReadApsVersion0() {
  ApsReaderState& f = Reader();
  const uint8_t* bytes = f.bytes;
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

void LoadApsPictureBytes(const std::string& name, const uint8_t* data, size_t size) {
  ApsReaderState& f = Reader();
  f.bytes = data;
  f.size = data == nullptr ? 0 : size;
  f.position = 0;
  std::string id;
  if (ReadApsId(id)) {
    if (id == "aps") {
      ReadApsVersion0();
    } else if (id == "aps1") {
      ReadApsVersion1();
    } else if (id == "aps2") {
      ReadApsVersion2();
    } else {
      ShowApsError("Could not open file " + name + ".aps,it contains an invalid id");
    }
  }
  f.bytes = nullptr;
  f.size = 0;
  f.position = 0;
  RegisterApsPicture(name);
}

void LoadApsPicture(const std::string& name) {
  const std::string directory = CurrentDirectoryWithSlash();
  const std::string file_name = name + ".aps";
  std::vector<uint8_t>& bytes = Reader().file_bytes;
  // The path is not cut at 255 characters: a longer one names a real file here, a cut one another file.
  if (host::ReadFileBytes(directory + file_name, bytes, kApsMaxFileBytes)) {
    LoadApsPictureBytes(name, bytes.data(), bytes.size());
  } else {
    ShowApsError("Could not open file " + file_name);
    ShowApsError("This error might be caused by the patch to apsfiles! (" + directory + file_name + ")");
    RegisterApsPicture(name);
  }
}

}  // namespace revarovid::pictures
