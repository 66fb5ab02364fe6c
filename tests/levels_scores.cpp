// The scores file "Orlimen.scores": 50 lines of BestStars and Locked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/Levels.h"
#include "persist_TempFolder.h"

namespace orl {
namespace {

// The scores format is tested from the single number up to the whole file: ParseScoreNumber on one
// line, LoadScores on prepared texts, then ScoresText and SaveScores for the way back. FreshFile
// is the text a newly built table must save as, and most load cases are that text with its first
// lines or its line ends changed. Level lets the tests speak of level numbers where the table
// wants a column and a row.
std::string FreshFile() {
  std::string text;
  // Four characters for each level make 100 in all; the cuts with substr below depend on that.
  for (int level = 1; level <= 25; ++level) text += level == 1 ? "0\n0\n" : "0\n1\n";
  return text;
}

// Numbers run from 1 to 25 along rows of five: level 7 is column 1, row 1.
LevelRecord& Level(LevelState& levels, int number) {
  return levels.At((number - 1) % 5, (number - 1) / 5);
}

struct NumberCase {
  const char* line;
  std::int64_t value;
};

class ScoreNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(ScoreNumbers, Parse) {
  EXPECT_EQ(ParseScoreNumber(GetParam().line), GetParam().value) << GetParam().line;
}

// A $ starts a hexadecimal number and a % a binary one. Reading stops at the first character that
// is no digit of that base, so %102 is read as binary 10 and gives 2. Blanks may come before the
// number but not after its sign or prefix.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreNumbers,
    testing::Values(NumberCase{"3", 3}, NumberCase{"", 0}, NumberCase{"abc", 0},
                    NumberCase{"12abc", 12}, NumberCase{" \t 7", 7}, NumberCase{"-1", -1},
                    NumberCase{"+2", 2}, NumberCase{"-", 0}, NumberCase{"$1F", 31},
                    NumberCase{"$1f", 31}, NumberCase{"$", 0}, NumberCase{"$FG", 15},
                    NumberCase{"%101", 5}, NumberCase{"%102", 2}, NumberCase{"-$10", -16},
                    NumberCase{"-%11", -3}, NumberCase{"0x10", 0}, NumberCase{"2 3", 2},
                    NumberCase{"1e3", 1}, NumberCase{"- 1", 0}, NumberCase{"$ 1", 0},
                    // Past 64 bits the value wraps; the kept low byte stays right.
                    NumberCase{"99999999999999999999999", 200376420520689663}));

struct FileCase {
  const char* what;
  std::string text;
  // Expected (BestStars, Locked) of levels 1, 2 and 25.
  int best1, locked1, best2, locked2, best25, locked25;
};

class ScoresFile : public testing::TestWithParam<FileCase> {};

TEST_P(ScoresFile, Loads) {
  test::TempFolder folder;
  test::WriteBytes(folder.File("Orlimen.scores"), GetParam().text);
  LevelState levels;
  // The built table has levels 2 to 25 locked, so an expected 0 for them shows that loading wrote
  // it.
  BuildLevelTable(levels);
  ASSERT_TRUE(LoadScores(levels, folder.Dir()));
  const FileCase& c = GetParam();
  SCOPED_TRACE(c.what);
  EXPECT_EQ(Level(levels, 1).BestStars, c.best1);
  EXPECT_EQ(Level(levels, 1).Locked, c.locked1);
  EXPECT_EQ(Level(levels, 2).BestStars, c.best2);
  EXPECT_EQ(Level(levels, 2).Locked, c.locked2);
  EXPECT_EQ(Level(levels, 25).BestStars, c.best25);
  EXPECT_EQ(Level(levels, 25).Locked, c.locked25);
}

// The replacement is a string, so a line feed can become the two characters CR LF, or a zero byte.
std::string Replace(std::string text, char from, const std::string& to) {
  std::string out;
  for (char c : text) out += c == from ? to : std::string(1, c);
  return out;
}

// Puts other lines in place of level 1's two. The default rest skips the first four characters,
// "0\n0\n", and so begins with level 2.
std::string WithLines(const std::string& first, const std::string& rest = FreshFile().substr(4)) {
  return first + rest;
}

// Values end up as signed bytes: $1F3 is 499, its low byte F3 reads as -13, and 256 leaves 0. For
// the missing last line feed, substr(4, 95) takes 95 of the 96 characters after level 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoresFile,
    testing::Values(
        FileCase{"fresh file", FreshFile(), 0, 0, 0, 1, 0, 1},
        FileCase{"empty file opens every level", "", 0, 0, 0, 0, 0, 0},
        FileCase{"fewer than 50 lines", "3\n0\n2\n", 3, 0, 2, 0, 0, 0},
        FileCase{"CR line ends", Replace(FreshFile(), '\n', "\r"), 0, 0, 0, 1, 0, 1},
        FileCase{"CR LF line ends", Replace(FreshFile(), '\n', "\r\n"), 0, 0, 0, 1, 0, 1},
        FileCase{"a zero byte ends a line", Replace(FreshFile(), '\n', std::string(1, '\0')),
                 0, 0, 0, 1, 0, 1},
        FileCase{"last line without its line feed", WithLines("2\n0\n", FreshFile().substr(4, 95)),
                 2, 0, 0, 1, 0, 1},
        FileCase{"first Locked 1 locks level 1", WithLines("0\n1\n"), 0, 1, 0, 1, 0, 1},
        FileCase{"Locked 2 is kept", WithLines("1\n2\n"), 1, 2, 0, 1, 0, 1},
        FileCase{"hex and binary", WithLines("$3\n%0\n"), 3, 0, 0, 1, 0, 1},
        FileCase{"-1 and 255 both give the byte FF", WithLines("-1\n255\n"), -1, -1, 0, 1, 0, 1},
        FileCase{"only the low 8 bits are kept", WithLines("$1F3\n256\n"), -13, 0, 0, 1, 0, 1},
        FileCase{"blanks and rubbish", WithLines("  3 stars\nno\n"), 3, 0, 0, 1, 0, 1}));

TEST(Scores, MissingFileLeavesTheTableAsBuilt) {
  test::TempFolder folder;
  LevelState levels;
  BuildLevelTable(levels);
  // A missing file differs from an empty one: this load reports false and keeps the locks, while
  // the empty file loads and opens every level.
  EXPECT_FALSE(LoadScores(levels, folder.Dir()));
  EXPECT_EQ(Level(levels, 1).Locked, 0);
  for (int number = 2; number <= 25; ++number) EXPECT_EQ(Level(levels, number).Locked, 1);
}

TEST(Scores, FreshTableSavesTheFreshFile) {
  test::TempFolder folder;
  LevelState levels;
  BuildLevelTable(levels);
  ASSERT_TRUE(SaveScores(levels, folder.Dir()));
  EXPECT_EQ(test::ReadBytes(folder.File("Orlimen.scores")), FreshFile());
}

TEST(Scores, SaveThenLoadGivesBackEveryValue) {
  test::TempFolder folder;
  LevelState saved;
  BuildLevelTable(saved);
  for (int number = 1; number <= 25; ++number) {
    // BestStars climbs from -117 at level 1 to 125 at level 23, then wraps to -120 and -109, so
    // both signs and values near both ends of the byte are saved. Locked goes round 0, 1, -1.
    Level(saved, number).BestStars = static_cast<std::int8_t>(number * 11 - 128);
    Level(saved, number).Locked = static_cast<std::int8_t>(number % 3 - 1);
  }
  ASSERT_TRUE(SaveScores(saved, folder.Dir()));
  const std::string text = test::ReadBytes(folder.File("Orlimen.scores"));
  EXPECT_EQ(text.substr(0, 12), "-117\n0\n-106\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 50);
  EXPECT_EQ(text.find('\r'), std::string::npos);

  LevelState loaded;
  BuildLevelTable(loaded);
  ASSERT_TRUE(LoadScores(loaded, folder.Dir()));
  for (int number = 1; number <= 25; ++number) {
    // The second table was built fresh, so equal values can only have come through the file.
    EXPECT_EQ(Level(loaded, number).BestStars, Level(saved, number).BestStars) << number;
    EXPECT_EQ(Level(loaded, number).Locked, Level(saved, number).Locked) << number;
  }
}

TEST(Scores, LinesFollowTheGridRowByRow) {
  LevelState levels;
  BuildLevelTable(levels);
  levels.At(4, 0).BestStars = 3;  // level 5
  levels.At(0, 1).Locked = 0;     // level 6
  // One changed field in the last column and one in the next row's first column would land on
  // other lines if the text ran down the columns.
  const std::string text = ScoresText(levels);
  // Level 5 is lines 9 and 10, level 6 lines 11 and 12.
  EXPECT_EQ(text.substr(0, 24), "0\n0\n0\n1\n0\n1\n0\n1\n3\n1\n0\n0\n");
}

}  // namespace
}  // namespace orl
