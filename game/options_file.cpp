#include "game/options_file.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "host/file_bytes.h"
#include "host/file_paths.h"
#include "host/file_replace.h"
#include "host/file_system.h"
#include "host/message_box.h"

namespace kelvo {
namespace {

const char* const kWarningCaption = " ";
// Texts longer than this are cut when read; no name or key name comes near it.
constexpr size_t kMaxTextBytes = 255;
// Bytes of a row kept while reading; the rest of a longer row is skipped.
constexpr size_t kMaxRowBytes = 4096;
// The largest file read: 58 rows of the longest kept length with their row
// ends. A larger file is no options file and counts as unreadable.
constexpr size_t kMaxFileBytes = kOptionRowCount * (kMaxRowBytes + 2);
// Player p's x is row kFirstPlayerRow + kPlayerRows * (p - 1), its y the next.
constexpr int32_t kFirstPlayerRow = 4;
constexpr int32_t kPlayerRows = 7;
// How many names for keeping damaged files are tried: .bad, .bad2 ... .bad99.
constexpr int32_t kMaxKeptFiles = 99;

enum class RowKind { kNumber, kColour, kText };

struct OptionRow {
  RowKind kind;
  int32_t* number;
  Colour* colour;
  std::string* text;
};

using OptionTable = std::array<OptionRow, kOptionRowCount>;

// The 58 rows in file order, pointing at the values they hold; the reader and
// the writer both walk it.
OptionTable OptionRows() {
  GameState& g = Game();
  OptionTable rows{};
  size_t n = 0;
  auto number = [&](int32_t& value) { rows[n++] = {RowKind::kNumber, &value, nullptr, nullptr}; };
  number(g.CurrentPlayers);
  number(g.SpareOption);
  number(g.PlaySpeed);
  for (int32_t p = 1; p <= kMaxPlayers; ++p) {
    PlayerRecord& r = g.Players[p];
    for (int32_t* field : {&r.x, &r.y, &r.spare3, &r.direction, &r.spare5, &r.dead, &r.turned}) number(*field);
  }
  for (int32_t p = 1; p <= kMaxPlayers; ++p) rows[n++] = {RowKind::kText, nullptr, nullptr, &g.PlayerNames[p]};
  // Colour 8 is not stored: it keeps its default.
  for (int32_t c = 1; c <= kPlayerColourCount - 1; ++c) {
    rows[n++] = {RowKind::kColour, nullptr, &g.PlayerColours[c], nullptr};
  }
  for (int32_t k = 1; k <= kPlayerKeyCount; ++k) rows[n++] = {RowKind::kText, nullptr, nullptr, &g.PlayerKeys[k]};
  return rows;
}

std::string FormatOptions() {
  std::string bytes;
  for (const OptionRow& row : OptionRows()) {
    switch (row.kind) {
      case RowKind::kNumber: bytes += std::to_string(*row.number); break;
      case RowKind::kColour: bytes += std::to_string(static_cast<int32_t>(*row.colour)); break;
      case RowKind::kText:
        // A line feed inside a text would split it into two rows and shift
        // every row after it.
        for (char c : *row.text) bytes += c == '\n' ? ' ' : c;
        break;
    }
    bytes += "\r\n";
  }
  return bytes;
}

// One signed decimal integer, after optional blanks, ending at a blank or at
// the row's end; whatever follows the blank is skipped.
bool ParseNumber(const std::string& row, int32_t& value) {
  size_t i = 0;
  while (i < row.size() && (row[i] == ' ' || row[i] == '\t')) ++i;
  bool negative = false;
  if (i < row.size() && (row[i] == '-' || row[i] == '+')) negative = row[i++] == '-';
  const size_t first_digit = i;
  int64_t magnitude = 0;
  while (i < row.size() && row[i] >= '0' && row[i] <= '9') {
    magnitude = magnitude * 10 + (row[i++] - '0');
    if (magnitude > int64_t{INT32_MAX} + 1) return false;
  }
  if (i == first_digit) return false;
  if (i < row.size() && row[i] != ' ' && row[i] != '\t') return false;
  const int64_t signed_value = negative ? -magnitude : magnitude;
  if (signed_value > INT32_MAX) return false;
  value = static_cast<int32_t>(signed_value);
  return true;
}

// Takes the row starting at at without its row end (LF, or CR LF) and moves
// at past it; false at the end of the bytes.
bool TakeRow(const std::vector<uint8_t>& bytes, size_t& at, std::string& row) {
  row.clear();
  if (at >= bytes.size()) return false;
  const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(at);
  const auto end = std::find(first, bytes.end(), uint8_t{'\n'});
  const size_t length = static_cast<size_t>(end - first);
  row.assign(first, first + static_cast<std::ptrdiff_t>(std::min(length, kMaxRowBytes)));
  at += length + 1;
  if (length == row.size() && !row.empty() && row.back() == '\r') row.pop_back();
  return true;
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Moves a damaged file out of the way under a name not yet used, so that
// nothing the user wrote is lost; returns the new name, empty on failure.
// A file the user made read-only stays where it is: it is not to be replaced.
std::string KeepDamagedFile(const std::string& path) {
  if (!host::FileMayBeWritten(path)) return std::string();
  for (int32_t n = 1; n <= kMaxKeptFiles; ++n) {
    const std::string kept = path + ".bad" + (n == 1 ? "" : std::to_string(n));
    if (host::NameKindOf(kept) != host::PathKind::kNothing) continue;
    return host::RenameFile(path, kept) ? kept : std::string();
  }
  return std::string();
}

void Warn(const std::string& text) { host::MessageBox(kWarningCaption, text, host::kWarningStyle); }

// A row that cannot be read: the values in memory stay, the file is kept
// aside and a fresh one is written from memory.
void ReportUnreadableRow(const std::string& path, int32_t row) {
  const std::string problem = "Could not read row " + std::to_string(row) + " of options.ini!";
  const std::string kept = KeepDamagedFile(path);
  if (kept.empty()) {
    Warn(problem + " Continuing with current options.. ");
    return;
  }
  Warn(problem + " Keeping it as " + BaseName(kept) + ", continuing with current options and creating a new one.. ");
  WriteOptionsFile();
}

// A value out of its range has been bounded: the file is kept aside and a
// fresh one is written with the bounded value.
void ReportBoundedRow(const std::string& path, int32_t row, int32_t used) {
  const std::string problem =
      "Row " + std::to_string(row) + " of options.ini is out of range! Using " + std::to_string(used) + " instead";
  const std::string kept = KeepDamagedFile(path);
  if (kept.empty()) {
    Warn(problem + ".. ");
    return;
  }
  Warn(problem + ", keeping the file as " + BaseName(kept) + " and creating a new one.. ");
  WriteOptionsFile();
}

}  // namespace

void WriteOptionsFile() {
  const std::string path = host::ResolvePathIgnoringCase(kOptionsFileName);
  if (!host::ReplaceFileAtomically(path, FormatOptions())) {
    Warn("Could not create options.ini! Continuing with default options.. ");
  }
}

void ReadOptionsFile() {
  const std::string path = host::ResolvePathIgnoringCase(kOptionsFileName);
  std::vector<uint8_t> bytes;
  if (!host::ReadFileBytes(path, bytes, kMaxFileBytes)) {
    // A file that is there but cannot be read, or is too large to be one, is
    // kept aside, not written over.
    if (host::PathKindOf(path) == host::PathKind::kFile) {
      ReportUnreadableRow(path, 1);
      return;
    }
    Warn("Could not open options.ini! Continuing with default options and creating a new one.. ");
    WriteOptionsFile();
    return;
  }
  std::array<std::string, kOptionRowCount> raw;
  int32_t rows_read = 0;
  size_t at = 0;
  while (rows_read < kOptionRowCount && TakeRow(bytes, at, raw[rows_read])) ++rows_read;

  // Nothing is taken over unless every row can be read.
  const OptionTable rows = OptionRows();
  std::array<int32_t, kOptionRowCount> numbers{};
  for (int32_t i = 0; i < kOptionRowCount; ++i) {
    if (i >= rows_read || (rows[i].kind != RowKind::kText && !ParseNumber(raw[i], numbers[i]))) {
      ReportUnreadableRow(path, i + 1);
      return;
    }
  }
  for (int32_t i = 0; i < kOptionRowCount; ++i) {
    switch (rows[i].kind) {
      case RowKind::kNumber: *rows[i].number = numbers[i]; break;
      case RowKind::kColour: *rows[i].colour = static_cast<Colour>(numbers[i]); break;
      case RowKind::kText: *rows[i].text = raw[i].substr(0, kMaxTextBytes); break;
    }
  }

  // Bounded as the options screen bounds them when it saves; the tables hold
  // four players, so no larger count may stand. A start cell outside the
  // arena would end every round at its start: the player's default one is
  // used. The first row out of range is the one reported.
  GameState& g = Game();
  int32_t bounded_row = 0, used = 0;
  for (int32_t p = kMaxPlayers; p >= 1; --p) {
    PlayerRecord& player = g.Players[p];
    if (InsideArena(player.x, player.y)) continue;
    const bool x_inside = player.x >= 1 && player.x <= kArenaSize;
    DefaultStartCell(p, player.x, player.y);
    bounded_row = kFirstPlayerRow + kPlayerRows * (p - 1) + (x_inside ? 1 : 0);
    used = x_inside ? player.y : player.x;
  }
  if (!PlaySpeedInBounds(g.PlaySpeed)) {
    g.PlaySpeed = kDefaultPlaySpeed;
    bounded_row = 3;
    used = kDefaultPlaySpeed;
  }
  if (!PlayerCountInBounds(g.CurrentPlayers)) {
    g.CurrentPlayers = kDefaultPlayers;
    bounded_row = 1;
    used = kDefaultPlayers;
  }
  if (bounded_row != 0) ReportBoundedRow(path, bounded_row, used);
}

}  // namespace kelvo
