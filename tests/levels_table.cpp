// The built-in level table, the quick-game boards and the order of levels.
#include <gtest/gtest.h>

#include "game/Levels.h"

namespace orl {
namespace {

// The expected numbers are written out here and compared field by field with what BuildLevelTable,
// QuickBoard and NextLevel give. Besides the plain values, the tests check how they hang together,
// such as a board's cells being its columns times its rows. The tests share no state, and the grid
// order is the same throughout: column first in the call, levels counted along each row.
TEST(LevelTable, BuildsTheTwentyFiveLevelsInGridOrder) {
  struct Row {
    int columns, rows, cells, copies, one, two;
  };
  // The position in the list is the level number less one, so the order of these rows matters.
  const Row expected[25] = {
      {6, 6, 36, 9, 9, 18},     {12, 3, 36, 6, 15, 24},  {7, 6, 42, 6, 15, 27},
      {8, 6, 48, 6, 18, 30},    {9, 6, 54, 9, 18, 42},   {6, 10, 60, 9, 18, 30},
      {9, 7, 63, 9, 18, 42},    {8, 9, 72, 9, 30, 42},   {12, 6, 72, 6, 36, 54},
      {9, 9, 81, 9, 18, 57},    {7, 12, 84, 6, 36, 48},  {8, 12, 96, 9, 42, 54},
      {8, 12, 96, 6, 42, 54},   {7, 15, 105, 6, 48, 60}, {6, 18, 108, 9, 27, 78},
      {9, 12, 108, 9, 27, 57},  {12, 9, 108, 9, 51, 87}, {8, 15, 120, 6, 54, 66},
      {7, 18, 126, 9, 60, 78},  {9, 15, 135, 9, 27, 72}, {8, 18, 144, 9, 66, 87},
      {6, 24, 144, 9, 30, 109}, {6, 27, 162, 9, 30, 93}, {9, 18, 162, 9, 75, 99},
      {12, 12, 144, 9, 39, 93}};
  LevelState levels;
  // A leftover score at level 13, which building the table has to set back to 0.
  levels.At(2, 2).BestStars = 3;
  BuildLevelTable(levels);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      const int number = row * 5 + column + 1;
      const Row& e = expected[number - 1];
      const LevelRecord& level = levels.At(column, row);
      SCOPED_TRACE(number);
      EXPECT_EQ(level.Number, number);
      EXPECT_EQ(level.Name, std::to_string(number));
      EXPECT_EQ(level.Locked, number == 1 ? 0 : 1);
      EXPECT_EQ(level.BestStars, 0);
      EXPECT_EQ(level.Columns, e.columns);
      EXPECT_EQ(level.Rows, e.rows);
      EXPECT_EQ(level.CellCount, e.cells);
      EXPECT_EQ(level.CellCount, level.Columns * level.Rows);
      EXPECT_EQ(level.CopiesPerKind, e.copies);
      EXPECT_EQ(level.OneStar, e.one);
      EXPECT_EQ(level.TwoStars, e.two);
      // Three stars take as many as the board has cells, so the expected row has no field of its
      // own for them.
      EXPECT_EQ(level.ThreeStars, e.cells);
      // Every kind of tile comes in threes and no board needs more than the
      // 40 tile pictures.
      EXPECT_EQ(level.CopiesPerKind % 3, 0);
      // The division rounds up because the last kind may have fewer copies: level 14 has 105 cells
      // at 6 copies, and (105 + 5) / 6 gives 18 kinds.
      EXPECT_LE((level.CellCount + level.CopiesPerKind - 1) / level.CopiesPerKind, 40);
    }
  }
}

TEST(LevelTable, QuickBoardsByGameMode) {
  struct Row {
    std::int64_t mode, columns, rows, tiles, copies, one, two, three;
  };
  const Row expected[] = {{1, 6, 9, 54, 6, 18, 36, 54},
                          {2, 9, 24, 216, 18, 72, 144, 216},
                          {3, 9, 33, 297, 27, 96, 192, 297},
                          {4, 12, 24, 288, 18, 108, 219, 288}};
  for (const Row& e : expected) {
    const QuickBoardRow& q = QuickBoard(e.mode);
    SCOPED_TRACE(e.mode);
    EXPECT_EQ(q.Columns, e.columns);
    EXPECT_EQ(q.Rows, e.rows);
    EXPECT_EQ(q.Tiles, e.tiles);
    // Checks the board against itself as well: mode 4 has 12 * 24 = 288 tiles.
    EXPECT_EQ(q.Tiles, q.Columns * q.Rows);
    EXPECT_EQ(q.CopiesPerKind, e.copies);
    EXPECT_EQ(q.OneStar, e.one);
    EXPECT_EQ(q.TwoStars, e.two);
    EXPECT_EQ(q.ThreeStars, e.three);
  }
  // A mode outside 1 to 4 gives a row without tiles, on either side of the range.
  EXPECT_EQ(QuickBoard(0).Tiles, 0);
  EXPECT_EQ(QuickBoard(5).Tiles, 0);
  EXPECT_EQ(QuickBoard(-1).Tiles, 0);
}

// From column 4 the next level is column 0 of the row below, so level 5 at (4, 0) leads to level 6
// at (0, 1). Only (4, 4) has no next level.
TEST(LevelTable, NextLevelRunsAlongRowsAndStopsAfterTwentyFive) {
  struct Case {
    std::int64_t column, row;
    bool has;
    std::int64_t nextColumn, nextRow;
  };
  const Case cases[] = {{0, 0, true, 1, 0}, {4, 0, true, 0, 1}, {3, 2, true, 4, 2},
                        {4, 3, true, 0, 4}, {3, 4, true, 4, 4}, {4, 4, false, 0, 0}};
  for (const Case& c : cases) {
    std::int64_t column = 0, row = 0;
    SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
    ASSERT_EQ(NextLevel(c.column, c.row, column, row), c.has);
    // Without a next level the two outputs are not looked at; the zeros in the last case are only
    // filler.
    if (c.has) {
      EXPECT_EQ(column, c.nextColumn);
      EXPECT_EQ(row, c.nextRow);
    }
  }
}

}  // namespace
}  // namespace orl
