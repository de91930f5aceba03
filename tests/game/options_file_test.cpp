/*
 * Tests reading and writing options.ini through ReadOptionsFile and WriteOptionsFile, each test in
 * a fresh scratch folder with a headless window whose message boxes are recorded. The file is 58
 * rows ending in CR LF, compared against a reference copy in the test data; indexes in the code
 * start at 0, while warnings count rows from 1. A read either takes the rows into the game state,
 * bounds a few values, or, on an unreadable row, keeps memory as it was, moves the file aside as
 * options.ini.bad or the next free .badN and writes a new one. Saving passes through
 * options.ini.new, and the tests check that a killed save, a read-only file, a link or a directory
 * in the way never leave the file half written.
 */
#include "game/options_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "host/headless/script.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"

namespace fs = std::filesystem;

namespace {

using kelvo::Game;

// Every warning in these tests is expected with this caption and style.
const char* const kCaption = " ";
const uint32_t kStyle = 48;
const std::string kCannotOpen =
    "Could not open options.ini! Continuing with default options and creating a new one.. ";
const std::string kCannotCreate = "Could not create options.ini! Continuing with default options.. ";

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as empty.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // Binary mode, so row ends are written exactly as given. The stream closes at the end of the
  // statement.
  std::ofstream(path, std::ios::binary) << bytes;
}

// By index, row 0 is the player count and row 2 the speed. Rows 3 to 30 hold seven fields for each
// of players 1 to 4, starting with x and y. Rows 31 to 34 are the names, 35 to 41 colours 1 to 7,
// and 42 to 57 keys 1 to 16.
std::vector<std::string> DefaultRows() {
  const std::string bytes = ReadBytes(std::string(KELVO_TEST_DATA) + "/options_default.ini");
  std::vector<std::string> rows;
  size_t start = 0;
  // Splits on CR LF only; bytes after the last CR LF would be dropped.
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    rows.push_back(bytes.substr(start, end - start));
  }
  return rows;
}

std::string JoinRows(const std::vector<std::string>& rows, const char* end = "\r\n") {
  std::string bytes;
  // Every row gets its end, the last one included. Passing "\n" gives a file with line feeds
  // alone.
  for (const std::string& row : rows) bytes += row + end;
  return bytes;
}

class OptionsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from a fresh window, default settings and an empty scratch folder made
    // current, so relative names such as "options.ini" land there.
    ASSERT_TRUE(test_support::OpenFreshWindow());
    kelvo::SetDefaults();
    ASSERT_TRUE(folder_.Make("kelvo_options"));
    ASSERT_TRUE(folder_.Enter());
  }
  // Memory that differs from the defaults in a few places.
  void ChangeMemory() {
    Game().PlayerNames[1] = "Memory";
    Game().CurrentPlayers = 2;
    Game().Players[3].y = 12;
  }
  void ExpectMemoryUnchanged() {
    // Besides the three values ChangeMemory set, key 16 must keep its default "V". It comes from
    // the last row, so this shows nothing of a damaged file was taken.
    EXPECT_EQ(Game().PlayerNames[1], "Memory");
    EXPECT_EQ(Game().CurrentPlayers, 2);
    EXPECT_EQ(Game().Players[3].y, 12);
    EXPECT_EQ(Game().PlayerKeys[16], "V");
  }
  void ExpectOneWarning(const std::string& text) {
    // Exactly one box, its text compared whole.
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].caption, kCaption);
    EXPECT_EQ(headless::MessageBoxes()[0].style, kStyle);
    EXPECT_EQ(headless::MessageBoxes()[0].text, text);
  }
  test_support::ScratchFolder folder_;
};

TEST_F(OptionsFileTest, DefaultsAreWrittenByteForByte) {
  kelvo::WriteOptionsFile();
  EXPECT_EQ(ReadBytes("options.ini"), ReadBytes(std::string(KELVO_TEST_DATA) + "/options_default.ini"));
  // With default settings, the file written matches the reference, with no warning and no
  // temporary file left behind.
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_FALSE(fs::exists("options.ini.new"));
}

TEST_F(OptionsFileTest, MissingFileIsReportedAndWrittenFromMemory) {
  ChangeMemory();
  kelvo::ReadOptionsFile();
  ExpectOneWarning(kCannotOpen);
  ExpectMemoryUnchanged();
  std::vector<std::string> rows = DefaultRows();
  // Indexes 0, 18 and 31 hold the player count, player 3's y and player 1's name, the three values
  // ChangeMemory set, so the new file is written from memory.
  rows[0] = "2";
  rows[18] = "12";
  rows[31] = "Memory";
  EXPECT_EQ(ReadBytes("options.ini"), JoinRows(rows));
}

TEST_F(OptionsFileTest, WriteThenReadGivesBackEveryStoredField) {
  kelvo::GameState& g = Game();
  g.CurrentPlayers = 3;
  g.SpareOption = -7;
  g.PlaySpeed = 1000;
  // Starts at -20 and steps by 3 over the 28 fields, so every field differs and both signs occur.
  int32_t value = -20;
  for (int32_t p = 1; p <= 4; ++p) {
    for (int32_t* field : {&g.Players[p].x, &g.Players[p].y, &g.Players[p].spare3, &g.Players[p].direction,
                           &g.Players[p].spare5, &g.Players[p].dead, &g.Players[p].turned}) {
      *field = value;
      value += 3;
    }
  }
  // Leading and trailing blanks, bytes above 0x7F and an empty fourth name must all come back
  // exactly.
  const std::string names[5] = {"", "Anna Maria", "  two  blanks ", "\xC1\xED\xED\xE1", ""};
  // Start cells inside the arena, which the reader takes as they are.
  for (int32_t p = 1; p <= 4; ++p) {
    // x runs from 11 to 41 and y from 139 to 136, all inside the bounds the reader enforces below.
    g.Players[p].x = 10 * p + 1;
    g.Players[p].y = 140 - p;
  }
  for (int32_t p = 1; p <= 4; ++p) g.PlayerNames[p] = names[p];
  for (int32_t c = 1; c <= 7; ++c) g.PlayerColours[c] = 0x010203u * static_cast<uint32_t>(c);
  for (int32_t k = 1; k <= 16; ++k) g.PlayerKeys[k] = "F" + std::to_string(k);
  // A key that is one blank must come back as itself, not as an empty row.
  g.PlayerKeys[5] = " ";
  // A copy of what was saved, to compare against after reading.
  const kelvo::GameState written = g;

  kelvo::WriteOptionsFile();
  kelvo::SetDefaults();
  // Set after the defaults and before reading, so any change by the reader would show.
  g.Players[2].kills = 5;
  g.Players[2].deaths = 6;
  kelvo::ReadOptionsFile();

  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_EQ(g.CurrentPlayers, 3);
  EXPECT_EQ(g.SpareOption, -7);
  EXPECT_EQ(g.PlaySpeed, 1000);
  for (int32_t p = 1; p <= 4; ++p) {
    const kelvo::PlayerRecord& a = g.Players[p];
    const kelvo::PlayerRecord& b = written.Players[p];
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.spare3, b.spare3);
    EXPECT_EQ(a.direction, b.direction);
    EXPECT_EQ(a.spare5, b.spare5);
    EXPECT_EQ(a.dead, b.dead);
    EXPECT_EQ(a.turned, b.turned);
    EXPECT_EQ(g.PlayerNames[p], names[p]);
  }
  EXPECT_EQ(g.Players[2].kills, 5);  // scores are not stored
  EXPECT_EQ(g.Players[2].deaths, 6);
  for (int32_t c = 1; c <= 7; ++c) EXPECT_EQ(g.PlayerColours[c], written.PlayerColours[c]);
  EXPECT_EQ(g.PlayerColours[8], 123u + 123u * 256 + 9u * 65536);  // not stored: keeps its default
  for (int32_t k = 1; k <= 16; ++k) EXPECT_EQ(g.PlayerKeys[k], written.PlayerKeys[k]);
}

TEST_F(OptionsFileTest, RowsEndingInLineFeedAloneAreRead) {
  std::vector<std::string> rows = DefaultRows();
  rows[31] = "Plain";
  // Line feeds alone end each row.
  WriteBytes("options.ini", JoinRows(rows, "\n"));
  kelvo::ReadOptionsFile();
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_EQ(Game().PlayerNames[1], "Plain");
  // Key 16 sits in the last row, so every row was read.
  EXPECT_EQ(Game().PlayerKeys[16], "V");
}

TEST_F(OptionsFileTest, NumbersMayHaveBlanksAndTextAfterThem) {
  std::vector<std::string> rows = DefaultRows();
  // Leading blanks, a plus sign, and words after a blank or tab are accepted. By contrast, "66abc"
  // below, with letters right after the digits, is refused.
  rows[2] = "  75";
  rows[5] = "-3 cells left";
  rows[4] = "+8\tdown";
  WriteBytes("options.ini", JoinRows(rows));
  kelvo::ReadOptionsFile();
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_EQ(Game().PlaySpeed, 75);
  EXPECT_EQ(Game().Players[1].spare3, -3);
  EXPECT_EQ(Game().Players[1].y, 8);
}

struct DamagedCase {
  const char* what;
  std::string bytes;
  // Counts from 1 and names the first row the reader could not take.
  int32_t bad_row;
};

std::vector<DamagedCase> DamagedCases() {
  const std::vector<std::string> rows = DefaultRows();
  auto with = [&](size_t index, const std::string& row) {
    std::vector<std::string> changed = rows;
    changed[index] = row;
    return JoinRows(changed);
  };
  // Ten rows leave row 11 missing; one_short has 57 rows, so row 58 is missing.
  std::vector<std::string> short_rows(rows.begin(), rows.begin() + 10);
  std::vector<std::string> one_short(rows.begin(), rows.end() - 1);
  std::string cut_mid_row = JoinRows(rows);
  // Ends inside row 55: a last row without its row end still counts, the rows after it are missing.
  cut_mid_row.resize(cut_mid_row.size() - 11);
  return {
      {"empty file", "", 1},
      {"ten rows", JoinRows(short_rows), 11},
      {"57 rows", JoinRows(one_short), 58},
      {"cut inside a row", cut_mid_row, 56},
      {"a word where a number is due", with(11, "seventy"), 12},
      {"letters right after the digits", with(3, "66abc"), 4},
      {"a sign alone", with(0, "-"), 1},
      {"a blank row where a number is due", with(8, ""), 9},
      {"beyond 32 bits", with(2, "99999999999"), 3},
      {"a colour by name", with(37, "red"), 38},
      {"binary bytes", std::string("\x00\xFF\x01\r\n", 5), 1},
  };
}

TEST_F(OptionsFileTest, DamagedFileIsKeptAsideAndReplacedFromMemory) {
  for (const DamagedCase& c : DamagedCases()) {
    SCOPED_TRACE(c.what);
    // Each case starts from defaults plus the changed memory. Removing the previous case's .bad
    // lets this case be kept under the plain name.
    kelvo::SetDefaults();
    ChangeMemory();
    headless::ClearMessageBoxes();
    fs::remove("options.ini.bad");
    WriteBytes("options.ini", c.bytes);

    kelvo::ReadOptionsFile();

    // The game goes on with what it had, the user is told which row is wrong,
    // the user's file is kept whole and a fresh one stands in its place.
    ExpectMemoryUnchanged();
    ExpectOneWarning("Could not read row " + std::to_string(c.bad_row) +
                     " of options.ini! Keeping it as options.ini.bad, continuing with current options and "
                     "creating a new one.. ");
    // The damaged file is kept byte for byte.
    EXPECT_EQ(ReadBytes("options.ini.bad"), c.bytes);
    headless::ClearMessageBoxes();
    kelvo::SetDefaults();
    // The replacement reads back with no warning and gives the changed memory, so it was written
    // from memory, not from the defaults.
    kelvo::ReadOptionsFile();
    EXPECT_TRUE(headless::MessageBoxes().empty());
    ExpectMemoryUnchanged();
  }
}

// A file too large to be an options file, a sparse terabyte among them, is
// unreadable: kept aside and replaced, never the end of the program.
TEST_F(OptionsFileTest, AHugeFileIsUnreadableAndKeptAside) {
  // Two sizes: just over 58 × 4098 bytes, and 2 to the 40th bytes, which resize_file pads with
  // zeros.
  for (const uint64_t size : {uint64_t{58} * 4098 + 1, uint64_t{1} << 40}) {
    SCOPED_TRACE(size);
    kelvo::SetDefaults();
    ChangeMemory();
    headless::ClearMessageBoxes();
    fs::remove("options.ini.bad");
    WriteBytes("options.ini", JoinRows(DefaultRows()));
    fs::resize_file("options.ini", size);

    kelvo::ReadOptionsFile();

    ExpectMemoryUnchanged();
    ExpectOneWarning(
        "Could not read row 1 of options.ini! Keeping it as options.ini.bad, continuing with current options and "
        "creating a new one.. ");
    // The huge file is moved aside whole, not cut.
    EXPECT_EQ(fs::file_size("options.ini.bad"), size);
    // Its replacement is an ordinary small options file.
    EXPECT_LT(fs::file_size("options.ini"), 1000u);
  }
  fs::remove("options.ini.bad");
}

TEST_F(OptionsFileTest, AnEarlierDamagedFileIsNotOverwritten) {
  WriteBytes("options.ini.bad", "first");
  WriteBytes("options.ini.bad2", "second");
  WriteBytes("options.ini", "third");
  kelvo::ReadOptionsFile();
  EXPECT_EQ(ReadBytes("options.ini.bad"), "first");
  EXPECT_EQ(ReadBytes("options.ini.bad2"), "second");
  // The damaged file is kept under the first name not yet taken, .bad3.
  EXPECT_EQ(ReadBytes("options.ini.bad3"), "third");
  ExpectOneWarning(
      "Could not read row 1 of options.ini! Keeping it as options.ini.bad3, continuing with current options and "
      "creating a new one.. ");
}

TEST_F(OptionsFileTest, DamagedFileThatCannotBeKeptIsLeftAlone) {
  // Takes every name from options.ini.bad through .bad99, so nothing is free to keep the damaged
  // file under.
  for (int n = 1; n <= 99; ++n) WriteBytes("options.ini.bad" + (n == 1 ? std::string() : std::to_string(n)), "old");
  // Two readable rows, so the missing row 3 is the first that fails.
  WriteBytes("options.ini", "4\r\n1\r\n");
  ChangeMemory();
  kelvo::ReadOptionsFile();
  // The warning drops the keeping and creating parts, and the file is neither moved nor rewritten.
  ExpectOneWarning("Could not read row 3 of options.ini! Continuing with current options.. ");
  EXPECT_EQ(ReadBytes("options.ini"), "4\r\n1\r\n");
  ExpectMemoryUnchanged();
}

struct BoundedCase {
  const char* what;
  size_t index;
  std::string value;
  int32_t players, speed;
  int32_t warned_row;  // 0: no warning
  // The value the reader used in place of the bad one, and wrote into the new file.
  int32_t used;
};

TEST_F(OptionsFileTest, PlayerCountSpeedAndStartCellsAreBoundedOnReading) {
  // A player count from 1 to 4 is taken, else 4; a speed from 10 to 1000, else 50. A start
  // coordinate outside 1 to 140 falls back to the player's default: (66, 70) for player 1, y 70
  // for player 2 and x 70 for player 4.
  const BoundedCase cases[] = {
      {"9 players", 0, "9", 4, 50, 1, 4},      {"0 players", 0, "0", 4, 50, 1, 4},
      {"-1 players", 0, "-1", 4, 50, 1, 4},    {"1 player", 0, "1", 1, 50, 0, 0},
      {"speed -5", 2, "-5", 4, 50, 3, 50},     {"speed 9", 2, "9", 4, 50, 3, 50},
      {"speed 1001", 2, "1001", 4, 50, 3, 50}, {"speed 10", 2, "10", 4, 10, 0, 0},
      {"speed 1000", 2, "1000", 4, 1000, 0, 0},
      // A start cell outside the arena is the player's default one.
      {"player 1 x 0", 3, "0", 4, 50, 4, 66},  {"player 2 y 141", 11, "141", 4, 50, 12, 70},
      {"player 4 x -3", 24, "-3", 4, 50, 25, 70}, {"player 3 y 140", 18, "140", 4, 50, 0, 0},
      {"player 1 x 1", 3, "1", 4, 50, 0, 0},
  };
  for (const BoundedCase& c : cases) {
    SCOPED_TRACE(c.what);
    kelvo::SetDefaults();
    headless::ClearMessageBoxes();
    fs::remove("options.ini.bad");
    std::vector<std::string> rows = DefaultRows();
    rows[c.index] = c.value;
    // A later row changed as well, so reading must go on past a replaced value.
    rows[32] = "From the file";
    const std::string bytes = JoinRows(rows);
    WriteBytes("options.ini", bytes);

    kelvo::ReadOptionsFile();

    EXPECT_EQ(Game().CurrentPlayers, c.players);
    EXPECT_EQ(Game().PlaySpeed, c.speed);
    EXPECT_EQ(Game().PlayerNames[2], "From the file");  // the rest of the file is taken
    if (c.warned_row == 0) {
      EXPECT_TRUE(headless::MessageBoxes().empty());
      EXPECT_FALSE(fs::exists("options.ini.bad"));
      continue;
    }
    ExpectOneWarning("Row " + std::to_string(c.warned_row) + " of options.ini is out of range! Using " +
                     std::to_string(c.used) + " instead, keeping the file as options.ini.bad and creating a new one.. ");
    EXPECT_EQ(ReadBytes("options.ini.bad"), bytes);
    // The new file is the read one, with only the bad row replaced by the value used.
    rows[c.index] = std::to_string(c.used);
    EXPECT_EQ(ReadBytes("options.ini"), JoinRows(rows));
  }
}

TEST_F(OptionsFileTest, BothRangesWrongNamesTheFirstRow) {
  std::vector<std::string> rows = DefaultRows();
  rows[0] = "9";
  rows[2] = "-5";
  WriteBytes("options.ini", JoinRows(rows));
  kelvo::ReadOptionsFile();
  // Both rows are corrected, but only the first is named and only one box shows.
  EXPECT_EQ(Game().CurrentPlayers, 4);
  EXPECT_EQ(Game().PlaySpeed, 50);
  ExpectOneWarning(
      "Row 1 of options.ini is out of range! Using 4 instead, keeping the file as options.ini.bad and creating a new "
      "one.. ");
}

TEST_F(OptionsFileTest, AStartCellOutsideTheArenaIsTheDefaultCellAsAWhole) {
  std::vector<std::string> rows = DefaultRows();
  rows[3] = "150";  // player 1 at (150, 20)
  rows[4] = "20";
  rows[24] = "30";  // player 4 at (30, 0)
  rows[25] = "0";
  WriteBytes("options.ini", JoinRows(rows));
  kelvo::ReadOptionsFile();
  // The in-range coordinate is replaced too: player 1's y of 20 and player 4's x of 30 become
  // defaults.
  EXPECT_EQ(Game().Players[1].x, 66);
  EXPECT_EQ(Game().Players[1].y, 70);
  EXPECT_EQ(Game().Players[4].x, 70);
  EXPECT_EQ(Game().Players[4].y, 74);
  ExpectOneWarning(
      "Row 4 of options.ini is out of range! Using 66 instead, keeping the file as options.ini.bad and creating a "
      "new one.. ");
  // Every changed row went back to its default, so the new file equals the reference.
  EXPECT_EQ(ReadBytes("options.ini"), JoinRows(DefaultRows()));
}

TEST_F(OptionsFileTest, InvalidDirectionStaysAsRead) {
  std::vector<std::string> rows = DefaultRows();
  rows[6] = "5";
  WriteBytes("options.ini", JoinRows(rows));
  kelvo::ReadOptionsFile();
  EXPECT_TRUE(headless::MessageBoxes().empty());
  // Direction is not bounded on reading: 5 is kept with no warning.
  EXPECT_EQ(Game().Players[1].direction, 5);
}

TEST_F(OptionsFileTest, LongTextRowsAreCut) {
  std::vector<std::string> rows = DefaultRows();
  rows[31] = std::string(10000, 'n');
  WriteBytes("options.ini", JoinRows(rows));
  kelvo::ReadOptionsFile();
  EXPECT_TRUE(headless::MessageBoxes().empty());
  // The name is cut to 255 bytes, and the next row is still player 2's name, so the rest of the
  // long row was not read as more rows.
  EXPECT_EQ(Game().PlayerNames[1], std::string(255, 'n'));
  EXPECT_EQ(Game().PlayerNames[2], "Tiko");
}

TEST_F(OptionsFileTest, LineFeedInsideANameDoesNotShiftTheRows) {
  Game().PlayerNames[2] = "two\nlines";
  kelvo::WriteOptionsFile();
  kelvo::SetDefaults();
  kelvo::ReadOptionsFile();
  EXPECT_TRUE(headless::MessageBoxes().empty());
  // The writer puts a blank where the line feed was, keeping the name on one row. Colour 1 reading
  // back as 255 shows that later rows did not move.
  EXPECT_EQ(Game().PlayerNames[2], "two lines");
  EXPECT_EQ(Game().PlayerColours[1], 255u);
}

TEST_F(OptionsFileTest, FileNameDiffersInCase) {
  std::vector<std::string> rows = DefaultRows();
  rows[31] = "Upper";
  // On a case-sensitive filesystem only OPTIONS.INI exists. The reader finds it, and the writer
  // saves into it rather than creating options.ini.
  WriteBytes("OPTIONS.INI", JoinRows(rows));
  kelvo::ReadOptionsFile();
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_EQ(Game().PlayerNames[1], "Upper");
  Game().PlayerNames[1] = "Saved";
  kelvo::WriteOptionsFile();
  EXPECT_FALSE(fs::exists("options.ini"));
  rows[31] = "Saved";
  EXPECT_EQ(ReadBytes("OPTIONS.INI"), JoinRows(rows));
}

TEST_F(OptionsFileTest, FailedSaveKeepsTheOldFile) {
  WriteBytes("options.ini", "old contents");
  fs::create_directory("options.ini.new");  // the new file cannot be created
  kelvo::WriteOptionsFile();
  ExpectOneWarning(kCannotCreate);
  // The save failed before touching the old file.
  EXPECT_EQ(ReadBytes("options.ini"), "old contents");
}

TEST_F(OptionsFileTest, ALinkLeftWhereTheNewFileGoesLeadsNowhere) {
  WriteBytes("elsewhere.txt", "not the game's");
  // A link at the new file's name must not be written through.
  fs::create_symlink("elsewhere.txt", "options.ini.new");
  kelvo::WriteOptionsFile();
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_EQ(ReadBytes("elsewhere.txt"), "not the game's");
  // options.ini is a regular file whose first row is the default player count, 4.
  EXPECT_EQ(ReadBytes("options.ini").substr(0, 3), "4\r\n");
  EXPECT_FALSE(fs::is_symlink("options.ini"));
}

mode_t ModeOf(const std::string& path) {
  struct stat info;
  // Permission bits, set-id and sticky bits included; 0 when stat fails.
  return stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// A file without any write permission is the user's "do not change": it holds
// even for a process that the system would let write anything.
TEST_F(OptionsFileTest, ReadOnlyFileIsNeverOverwritten) {
  for (const mode_t mode : {0444, 0400, 0000}) {
    SCOPED_TRACE(mode);
    headless::ClearMessageBoxes();
    fs::remove("options.ini");
    WriteBytes("options.ini", "old contents");
    ASSERT_EQ(chmod("options.ini", mode), 0);
    kelvo::WriteOptionsFile();
    ExpectOneWarning(kCannotCreate);
    EXPECT_EQ(ReadBytes("options.ini"), "old contents");
    // Neither the contents nor the mode change, and no new file is left lying about.
    EXPECT_EQ(ModeOf("options.ini"), mode);
    EXPECT_FALSE(fs::exists("options.ini.new"));
  }
}

TEST_F(OptionsFileTest, ReadOnlyFileIsNeitherKeptAsideNorReplacedWhenDamagedOrOutOfRange) {
  std::vector<std::string> rows = DefaultRows();
  // Nine players is out of range.
  rows[0] = "9";
  const struct {
    const char* what;
    std::string bytes;
    std::string warning;
  } cases[] = {
      {"damaged", "4\r\n1\r\n", "Could not read row 3 of options.ini! Continuing with current options.. "},
      {"out of range", JoinRows(rows), "Row 1 of options.ini is out of range! Using 4 instead.. "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    headless::ClearMessageBoxes();
    fs::remove("options.ini");
    WriteBytes("options.ini", c.bytes);
    ASSERT_EQ(chmod("options.ini", 0444), 0);
    // Neither case renames or writes: the warnings lack the keeping and creating parts, though the
    // out-of-range count is still replaced in memory.
    kelvo::ReadOptionsFile();
    ExpectOneWarning(c.warning);
    EXPECT_EQ(ReadBytes("options.ini"), c.bytes);
    EXPECT_EQ(ModeOf("options.ini"), 0444u);
    EXPECT_FALSE(fs::exists("options.ini.bad"));
  }
}

// Modes both below and above the usual creation mask, so that a new file made
// with the mask cannot pass by chance.
TEST_F(OptionsFileTest, ReplacedFileKeepsTheOldFilesMode) {
  for (const mode_t mode : {0600, 0664, 0640, 0606}) {
    SCOPED_TRACE(mode);
    WriteBytes("options.ini", "old contents");
    ASSERT_EQ(chmod("options.ini", mode), 0);
    kelvo::WriteOptionsFile();
    EXPECT_TRUE(headless::MessageBoxes().empty());
    EXPECT_EQ(ReadBytes("options.ini"), ReadBytes(std::string(KELVO_TEST_DATA) + "/options_default.ini"));
    // The mode of the old file carries over to its replacement.
    EXPECT_EQ(ModeOf("options.ini"), mode);
  }
}

// A privileged process saving a user's file leaves it the user's.
TEST_F(OptionsFileTest, ReplacedFileKeepsItsOwnerWhenThatCanBeKept) {
  // Only root can give a file away, so the test is skipped otherwise.
  if (geteuid() != 0) GTEST_SKIP() << "only a privileged process can give a file to someone else";
  WriteBytes("options.ini", "old contents");
  // Ids other than the test process's own, so keeping them cannot happen by chance.
  ASSERT_EQ(chown("options.ini", 4321, 4322), 0);
  kelvo::WriteOptionsFile();
  struct stat info;
  ASSERT_EQ(stat("options.ini", &info), 0);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 4322u);
  EXPECT_EQ(ReadBytes("options.ini"), ReadBytes(std::string(KELVO_TEST_DATA) + "/options_default.ini"));
}

TEST_F(OptionsFileTest, NeitherOpenedNorCreatedGivesBothWarnings) {
  // A directory named options.ini can be neither opened as a file nor replaced by one.
  fs::create_directory("options.ini");
  ChangeMemory();
  // Two rounds: a failed read and save change nothing for the next read.
  for (int round = 0; round < 2; ++round) {
    headless::ClearMessageBoxes();
    kelvo::ReadOptionsFile();
    ASSERT_EQ(headless::MessageBoxes().size(), 2u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, kCannotOpen);
    EXPECT_EQ(headless::MessageBoxes()[1].text, kCannotCreate);
    ExpectMemoryUnchanged();
  }
  EXPECT_TRUE(fs::is_directory("options.ini"));
}

// A child process saves two different settings in turn and is killed at a
// random moment; whatever moment it was, the file is one of the two, whole.
TEST_F(OptionsFileTest, SaveKilledAtAnyMomentLeavesAWholeFile) {
  // The two saves differ in name 1 and key 16. The 200-byte values make each save longer, giving
  // the kill more moments to land in.
  Game().PlayerNames[1] = std::string(200, 'a');
  kelvo::WriteOptionsFile();
  const std::string first = ReadBytes("options.ini");
  Game().PlayerNames[1] = "b";
  Game().PlayerKeys[16] = std::string(200, 'k');
  kelvo::WriteOptionsFile();
  const std::string second = ReadBytes("options.ini");
  ASSERT_NE(first, second);

  // A fixed seed, so each run waits the same delays before killing.
  std::mt19937 random(12345);
  int interrupted = 0;
  for (int round = 0; round < 150; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child alternates the two saves forever and ends only when killed.
      for (;;) {
        Game().PlayerNames[1] = std::string(200, 'a');
        Game().PlayerKeys[16] = "V";
        kelvo::WriteOptionsFile();
        Game().PlayerNames[1] = "b";
        Game().PlayerKeys[16] = std::string(200, 'k');
        kelvo::WriteOptionsFile();
      }
    }
    // Waits 0 to 3999 microseconds before killing.
    usleep(static_cast<useconds_t>(random() % 4000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Counts rounds killed with a half-written new file left behind. This is reported as a
    // property, not checked.
    interrupted += fs::exists("options.ini.new");
    const std::string found = ReadBytes("options.ini");
    // Whatever the moment, options.ini itself is one of the two whole files.
    ASSERT_TRUE(found == first || found == second) << "round " << round << ": " << found.size() << " bytes";
  }
  // The next save replaces a leftover half-written new file.
  kelvo::WriteOptionsFile();
  EXPECT_FALSE(fs::exists("options.ini.new"));
  RecordProperty("killed_during_a_save", interrupted);
}

}  // namespace
