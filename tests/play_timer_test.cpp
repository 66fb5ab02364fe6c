// The rising board as the clock, the star rating and the progress it makes.
#include <gtest/gtest.h>

#include "display/AssetNumbers.h"
#include "play_fixture.h"

namespace orl::test {
namespace {

// Two frames go by for each step of the limit. At a ScreenHeight of 1080 that makes 2 * 1081 =
// 2162 frames: after 2161 the board still plays with OffsetY at 0, and the next one ends it
// without stars.
TEST(PlayTimer, UntouchedBoardRunsOutAfterTwiceTheScreenHeightPlusOne) {
  PlayFixture f;
  f.StartLevel(1);  // the first Playing frame has run its board update
  const std::int64_t height = f.game().layout.ScreenHeight;
  f.tg.Frames(static_cast<int>(2 * (height + 1)) - 1);
  EXPECT_EQ(f.game().shell.ScreenState, Playing);
  EXPECT_EQ(f.game().layout.OffsetY, 0);
  EXPECT_TRUE(CellsOnGrid(f.game()));
  f.tg.Frames(1);
  EXPECT_EQ(f.game().shell.ScreenState, LevelFinished);
  EXPECT_EQ(f.play().Stars, 0);
  EXPECT_EQ(f.play().PlayEnabled, 0);
}

TEST(PlayTimer, AnEmptiedRowAddsTwoTilesOfTime) {
  PlayFixture f;
  f.StartLevel(1);
  const std::int64_t a = f.game().assets.TileSprites[0];
  // Three equal tiles and three empty cells, so taking the three leaves row 0 with nothing in it.
  for (std::int64_t c = 0; c < 6; ++c) f.play().Cell(c, 0).Kind = c < 3 ? a : 0;
  f.ClickCell(0, 0);
  f.ClickCell(1, 0);
  f.ClickCell(2, 0);
  // The frame count below rests on this value: 128 further at two frames a step is 256 more
  // frames, 2417 still playing and the 2418th ending the board.
  ASSERT_EQ(f.play().LimitLine, -128);
  f.tg.Frames(2 * 1081 - 1 + 2 * 128);
  EXPECT_EQ(f.game().shell.ScreenState, Playing);
  f.tg.Frames(1);
  EXPECT_EQ(f.game().shell.ScreenState, LevelFinished);
}

TEST(PlayTimer, NoRiseWhileTheInGameMenuIsOpen) {
  PlayFixture f;
  f.StartLevel(1);
  f.tg.TapKey(platform::Key::Escape);
  ASSERT_EQ(f.game().shell.ScreenState, InGameMenu);
  // Read once the menu is open, so any rise before that does not count against the 100 frames.
  const std::int64_t offsetY = f.game().layout.OffsetY;
  f.tg.Frames(100);
  EXPECT_EQ(f.game().layout.OffsetY, offsetY);
}

// One finished board and the stars it must earn. With a level above 0 the mode only labels the
// trace; with level 0 it picks the quick game.
struct RatingCase {
  int level;          // 0: quick game
  std::int64_t mode;
  std::int64_t collected;
  std::int64_t stars;
};

// Counts three apart sit on either side of a threshold: on level 1, 6 earns nothing and 9 one
// star, 15 still one and 18 two, 33 still two and 36 three.
TEST(PlayTimer, StarThresholdsAtTheirEdges) {
  const RatingCase cases[] = {
      {1, LevelGame, 6, 0},      {1, LevelGame, 9, 1},      {1, LevelGame, 15, 1},
      {1, LevelGame, 18, 2},     {1, LevelGame, 33, 2},     {1, LevelGame, 36, 3},
      {22, LevelGame, 27, 0},    {22, LevelGame, 30, 1},    {22, LevelGame, 108, 1},
      {22, LevelGame, 111, 2},   {22, LevelGame, 141, 2},   {22, LevelGame, 144, 3},
      {0, QuickEasy, 15, 0},     {0, QuickEasy, 18, 1},     {0, QuickEasy, 36, 2},
      {0, QuickEasy, 54, 3},     {0, QuickInsane, 216, 1},  {0, QuickInsane, 219, 2},
      {0, QuickHard, 294, 2},    {0, QuickHard, 297, 3},
  };
  PlayFixture f;
  for (const RatingCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.mode) + " collected " +
                 std::to_string(c.collected));
    if (c.level > 0)
      f.DealLevel(c.level);
    else
      f.DealQuick(c.mode);
    // Set after the deal, so whatever dealing leaves in the counter cannot reach the rating.
    f.play().Collected = c.collected;
    FinishBoard(f.game());
    EXPECT_EQ(f.play().Stars, c.stars);
    EXPECT_EQ(f.game().shell.ScreenState, c.level > 0 ? LevelFinished : QuickGameFinished);
  }
}

// Each test gets its own fixture, so stars and unlocked levels never carry over from one test to
// the next.
class PlayProgress : public ::testing::Test {
 protected:
  // Takes the level number counted from 1 and returns the live record, so tests can also set
  // Locked through it.
  LevelRecord& Level(int n) {
    const auto [column, row] = LevelPosition(n);
    return f.game().levels.At(column, row);
  }
  // Deals the level whether or not it is locked, which lets a test finish level 5 or 25 directly.
  void Finish(int level, std::int64_t collected) {
    f.DealLevel(level);
    f.play().Collected = collected;
    FinishBoard(f.game());
  }
  PlayFixture f;
};

// Level 5 ends its row, so the unlock has to move on to the next row. Level 7 staying locked shows
// that one level opens, not the whole row.
TEST_F(PlayProgress, OneStarOnLevelFiveUnlocksLevelSixOnTheNextRow) {
  Level(5).Locked = 0;
  Finish(5, 18);
  EXPECT_EQ(Level(5).BestStars, 1);
  EXPECT_EQ(Level(6).Locked, 0);
  EXPECT_EQ(Level(7).Locked, 1);
}

TEST_F(PlayProgress, NoStarUnlocksNothing) {
  Finish(5, 15);
  EXPECT_EQ(Level(5).BestStars, 0);
  EXPECT_EQ(Level(6).Locked, 1);
}

// There is no level 26 to open; the loop makes sure the unlock does not land on another level
// instead.
TEST_F(PlayProgress, LevelTwentyFiveUnlocksNothing) {
  Finish(25, 144);
  EXPECT_EQ(Level(25).BestStars, 3);
  for (int n = 2; n <= 24; ++n) EXPECT_EQ(Level(n).Locked, 1) << "level " << n;
  EXPECT_EQ(Level(1).Locked, 0);
}

// Stars holds the latest result and BestStars the highest: 36 and then 9 on level 1 leave 1 and 3.
// Unlocking turns a Locked of 1 into 0 but leaves a 2 alone.
TEST_F(PlayProgress, ALowerResultKeepsTheBestAndALockOfTwoStays) {
  Finish(1, 36);
  ASSERT_EQ(Level(1).BestStars, 3);
  ASSERT_EQ(Level(2).Locked, 0);
  Finish(1, 9);
  EXPECT_EQ(Level(1).BestStars, 3);
  EXPECT_EQ(f.play().Stars, 1);
  Level(3).Locked = 2;
  Finish(2, 36);
  EXPECT_EQ(Level(3).Locked, 2);
}

TEST_F(PlayProgress, QuickGamesRecordNothing) {
  f.DealQuick(QuickEasy);
  // Enough for three stars in QuickEasy, so a result recorded by mistake would show up.
  f.play().Collected = 54;
  FinishBoard(f.game());
  for (int n = 1; n <= 25; ++n) {
    EXPECT_EQ(Level(n).BestStars, 0);
    EXPECT_EQ(Level(n).Locked, n == 1 ? 0 : 1);
  }
}

TEST_F(PlayProgress, RedrawnCellsKeepTheLevelSelectPanelsZoom) {
  const std::int64_t width = f.game().sprites().Width(SpriteLevelSelectPanel);
  const std::int64_t height = f.game().sprites().Height(SpriteLevelSelectPanel);
  // Without a fixed number the comparisons below would also pass for a panel that had the wrong
  // size from the outset.
  ASSERT_EQ(height, 750);
  Finish(1, 36);
  EXPECT_EQ(f.game().sprites().Width(SpriteLevelSelectPanel), width);
  EXPECT_EQ(f.game().sprites().Height(SpriteLevelSelectPanel), height);
}

}  // namespace
}  // namespace orl::test
