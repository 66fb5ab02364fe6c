// Dealing a board: pictures in multiples of three, the board's place below
// the screen, the get-ready panel and the level label.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "display/AssetNumbers.h"
#include "play_fixture.h"

namespace orl::test {
namespace {

// One expected board. A level above 0 selects a level board and mode is then not read by Deal;
// with level 0 the mode picks the quick game.
struct DealCase {
  int level;          // 1..25, or 0 for a quick game
  std::int64_t mode;  // GameMode
  // In these tables tiles equals columns times rows, so a fresh board has no empty cell. copies is
  // the most tiles one picture may have, itself a multiple of three.
  std::int64_t columns, rows, tiles, copies;
};

// Every board of the game, from the level data and the quick-game table.
std::vector<DealCase> AllBoards() {
  // Rows stand in level order, each as columns, rows, tiles, copies; index i holds level i + 1.
  // Changing the level data means changing the matching row here.
  static const std::int64_t kLevels[25][4] = {
      {6, 6, 36, 9},   {12, 3, 36, 6},  {7, 6, 42, 6},   {8, 6, 48, 6},   {9, 6, 54, 9},
      {6, 10, 60, 9},  {9, 7, 63, 9},   {8, 9, 72, 9},   {12, 6, 72, 6},  {9, 9, 81, 9},
      {7, 12, 84, 6},  {8, 12, 96, 9},  {8, 12, 96, 6},  {7, 15, 105, 6}, {6, 18, 108, 9},
      {9, 12, 108, 9}, {12, 9, 108, 9}, {8, 15, 120, 6}, {7, 18, 126, 9}, {9, 15, 135, 9},
      {8, 18, 144, 9}, {6, 24, 144, 9}, {6, 27, 162, 9}, {9, 18, 162, 9}, {12, 12, 144, 9}};
  std::vector<DealCase> cases;
  for (int i = 0; i < 25; ++i)
    cases.push_back({i + 1, LevelGame, kLevels[i][0], kLevels[i][1], kLevels[i][2], kLevels[i][3]});
  cases.push_back({0, QuickEasy, 6, 9, 54, 6});
  cases.push_back({0, QuickMedium, 9, 24, 216, 18});
  cases.push_back({0, QuickHard, 9, 33, 297, 27});
  cases.push_back({0, QuickInsane, 12, 24, 288, 18});
  return cases;
}

void Deal(PlayFixture& f, const DealCase& c) {
  if (c.level > 0)
    f.DealLevel(c.level);
  else
    f.DealQuick(c.mode);
}

// Feeds SCOPED_TRACE, so a failure inside the loop over boards names the board it came from.
std::string CaseName(const DealCase& c) {
  return c.level > 0 ? "level " + std::to_string(c.level) : "quick " + std::to_string(c.mode);
}

TEST(PlayDeal, EveryBoardHoldsEachPictureAMultipleOfThreeTimes) {
  PlayFixture f;
  // Taken once before the first deal. Dealing reorders the tile table but keeps its pictures, so
  // the set stays valid for all boards.
  const std::set<std::int64_t> tileSet(f.game().assets.TileSprites.begin(),
                                       f.game().assets.TileSprites.end());
  for (const DealCase& c : AllBoards()) {
    SCOPED_TRACE(CaseName(c));
    Deal(f, c);
    const PlayState& play = f.play();
    // A wrong total or board size ends the whole test here, since the counts below would mean
    // nothing.
    ASSERT_EQ(play.TotalTiles, c.tiles);
    ASSERT_EQ(static_cast<std::int64_t>(play.Board.size()), c.columns * c.rows);
    EXPECT_EQ(play.LastColumn, c.columns - 1);
    EXPECT_EQ(play.LastRow, c.rows - 1);

    const auto counts = PictureCounts(play);
    // Rounds up, because tiles left over after the full pictures need one more picture. Level 14
    // has 105 tiles at 6 copies: (105 + 5) / 6 = 18 pictures, 17 full ones with 102 tiles and one
    // with 3.
    EXPECT_EQ(static_cast<std::int64_t>(counts.size()), (c.tiles + c.copies - 1) / c.copies);
    std::int64_t total = 0;
    int partial = 0;
    for (const auto& [kind, count] : counts) {
      EXPECT_TRUE(tileSet.count(kind)) << "not a tile picture: " << kind;
      EXPECT_EQ(count % 3, 0) << "picture " << kind;
      if (count != c.copies) ++partial;
      EXPECT_LE(count, c.copies);
      total += count;
    }
    EXPECT_EQ(total, c.tiles);
    // Only the leftover picture may fall short of the full number of copies.
    EXPECT_LE(partial, 1);
  }
}

TEST(PlayDeal, PictureCountsOfTheKnownExamples) {
  PlayFixture f;
  struct Example {
    int level;
    std::int64_t mode;
    // A multiset compares how many tiles the pictures have without caring which pictures were
    // dealt, as that changes with the shuffle.
    std::multiset<std::int64_t> counts;
  };
  const Example examples[] = {
      {1, LevelGame, {9, 9, 9, 9}},
      {0, QuickEasy, std::multiset<std::int64_t>{6, 6, 6, 6, 6, 6, 6, 6, 6}},
      {14, LevelGame, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 3}},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.level);
    if (e.level > 0)
      f.DealLevel(e.level);
    else
      f.DealQuick(e.mode);
    std::multiset<std::int64_t> counts;
    for (const auto& [kind, count] : PictureCounts(f.play())) counts.insert(count);
    EXPECT_EQ(counts, e.counts);
  }
  // 297 tiles at 27 copies give 11 pictures; below, 288 at 18 give 16.
  f.DealQuick(QuickHard);
  EXPECT_EQ(PictureCounts(f.play()).size(), 11u);
  f.DealQuick(QuickInsane);
  EXPECT_EQ(PictureCounts(f.play()).size(), 16u);
}

TEST(PlayDeal, BoardStartsJustBelowTheScreenOnTheGrid) {
  PlayFixture f;
  const Layout& layout = f.game().layout;
  ASSERT_EQ(layout.ScreenWidth, 1920);
  ASSERT_EQ(layout.TileSize, 128);
  f.DealLevel(1);
  // The board is centred: (1920 - 6 * 128) / 2 = 576. With eight columns it is (1920 - 1024) / 2 =
  // 448.
  EXPECT_EQ(layout.OffsetX, 576);
  // One pixel below the last row of a 1080 high screen. Row 5 then starts at 1081 + 5 * 128 =
  // 1721.
  EXPECT_EQ(layout.OffsetY, 1081);
  EXPECT_EQ(f.play().Cell(0, 5).CellTop, 1721);
  EXPECT_TRUE(CellsOnGrid(f.game()));
  f.DealLevel(8);  // eight columns
  EXPECT_EQ(layout.OffsetX, 448);
  EXPECT_TRUE(CellsOnGrid(f.game()));
  // Taller than the screen: dealt whole.
  f.DealQuick(QuickHard);
  EXPECT_EQ(f.play().Cell(8, 32).CellTop, 1081 + 32 * 128);
  EXPECT_TRUE(CellsOnGrid(f.game()));
}

TEST(PlayDeal, TwoStartsOfOneLevelAreShuffledIndependently) {
  PlayFixture f;
  // Level 25 has 144 tiles in 16 pictures, so two separate shuffles agreeing by chance is out of
  // practical reach.
  f.DealLevel(25);
  std::vector<std::int64_t> first;
  for (const BoardCell& cell : f.play().Board) first.push_back(cell.Kind);
  f.DealLevel(25);
  std::vector<std::int64_t> second;
  for (const BoardCell& cell : f.play().Board) second.push_back(cell.Kind);
  EXPECT_NE(first, second);
  // The tile table stays the same forty pictures in another order.
  std::vector<std::int64_t> tiles(f.game().assets.TileSprites.begin(),
                                  f.game().assets.TileSprites.end());
  // std::unique compares neighbours only, so the table must be sorted first. If it returns the old
  // end, no picture occurs twice.
  std::sort(tiles.begin(), tiles.end());
  EXPECT_EQ(std::unique(tiles.begin(), tiles.end()), tiles.end());
  EXPECT_EQ(tiles.size(), 40u);
}

TEST(PlayDeal, StartResetsTheBoardValuesAndOpensGetReady) {
  PlayFixture f;
  f.StartLevel(1);
  PlayState& play = f.play();
  // These fields are moved away from their starting values so that the next deal has something to
  // reset. The limit of -256 fits two empty rows of 128 pixels.
  play.Collected = 12;
  play.Stars = 2;
  play.PrizeIndicator = SpritePrize2;
  play.Falling = 1;
  play.FallFrame = 3;
  play.EmptyRows = 2;
  play.LimitLine = -256;
  f.ClickCell(0, 0);
  ASSERT_EQ(play.Selection.Count, 1);

  // Deals without running a frame, so the checks see the state exactly as StartBoard leaves it.
  // The reference play stays good because the board is dealt into the same PlayState.
  f.DealLevel(2);
  EXPECT_EQ(play.Collected, 0);
  EXPECT_EQ(play.Stars, 0);
  EXPECT_EQ(play.PrizeIndicator, SpritePrize4);
  EXPECT_EQ(play.Falling, 0);
  EXPECT_EQ(play.FallFrame, 0);
  EXPECT_EQ(play.EmptyRows, 0);
  EXPECT_EQ(play.LimitLine, 0);
  EXPECT_EQ(play.Selection.Count, 0);
  EXPECT_EQ(f.SelectedCount(), 0);
  EXPECT_EQ(play.PlayEnabled, 0);
  EXPECT_EQ(f.game().shell.ScreenState, GetReady);
  // The panel still has its full 25 frames of sliding ahead.
  EXPECT_EQ(play.GetReadyPanel.SlideCounter, 25);
}

TEST(PlayDeal, LevelLabelIsATileWideAndHalfATileHigh) {
  PlayFixture f;
  f.DealQuick(QuickMedium);
  EXPECT_EQ(f.game().sprites().Width(SpriteLevelPanel), 128);
  EXPECT_EQ(f.game().sprites().Height(SpriteLevelPanel), 64);
}

}  // namespace
}  // namespace orl::test
