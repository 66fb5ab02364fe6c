// Selecting and collecting tiles, and the falls that close the gaps.
#include <gtest/gtest.h>

#include "display/AssetNumbers.h"
#include "play_fixture.h"

namespace orl::test {
namespace {

using platform::headless::SoundCall;

// Each test starts on a playing level 1 board. Its pictures are shuffled, so a test writes the
// cells it depends on.
class PlaySelection : public ::testing::Test {
 protected:
  void SetUp() override {
    f.StartLevel(1);  // 6 x 6
    const auto& tiles = f.game().assets.TileSprites;
    // Read after the deal, which reorders the table. Which pictures these are does not matter,
    // only that the eight differ.
    A = tiles[0], B = tiles[1], C = tiles[2], D = tiles[3], E = tiles[4], F = tiles[5];
    G = tiles[6], H = tiles[7];
  }
  PlayFixture f;
  std::int64_t A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, H = 0;
};

TEST_F(PlaySelection, SameTileTwiceKeepsOneSelected) {
  f.ClickCell(2, 3);
  f.ClickCell(2, 3);
  EXPECT_EQ(f.play().Selection.Count, 1);
  EXPECT_EQ(f.SelectedCount(), 1);
  EXPECT_EQ(f.play().Cell(2, 3).Selected, 1);
}

TEST_F(PlaySelection, AnotherPictureStartsTheSelectionAnew) {
  // Two alike at the top, then four different ones, so each later click meets another picture.
  f.SetColumn(0, {A, A, B, C, D, E});
  f.ClickCell(0, 0);
  f.ClickCell(0, 1);
  ASSERT_EQ(f.play().Selection.Count, 2);
  f.ClickCell(0, 2);
  EXPECT_EQ(f.play().Selection.Count, 1);
  EXPECT_EQ(f.SelectedCount(), 1);
  EXPECT_EQ(f.play().Cell(0, 2).Selected, 1);
  // The new tile takes the first place in the list; the two old ones lose both their marks and
  // their entries.
  EXPECT_EQ(f.play().Selection[0], (CellPosition{0, 2}));
  // With one tile selected, another picture replaces it too.
  f.ClickCell(0, 3);
  EXPECT_EQ(f.play().Selection.Count, 1);
  EXPECT_EQ(f.play().Cell(0, 2).Selected, 0);
  EXPECT_EQ(f.play().Cell(0, 3).Selected, 1);
}

TEST_F(PlaySelection, ThirdClickOnASelectedTileChangesNothing) {
  f.SetColumn(0, {A, A, B, C, D, E});
  f.ClickCell(0, 0);
  f.ClickCell(0, 1);
  // Clicks three and four land on tiles already selected. If they counted, the selection would
  // reach three and two tiles would pass for a triple.
  f.ClickCell(0, 0);
  f.ClickCell(0, 1);
  EXPECT_EQ(f.play().Selection.Count, 2);
  EXPECT_EQ(f.SelectedCount(), 2);
  EXPECT_EQ(f.play().Collected, 0);
}

TEST_F(PlaySelection, ClicksOnBordersAndOutsideSelectNothing) {
  const BoardCell& cell = f.play().Cell(1, 1);
  const std::int64_t midX = (cell.CellLeft + cell.CellRight) / 2;
  const std::int64_t midY = (cell.CellTop + cell.CellBottom) / 2;
  const std::int64_t points[][2] = {
      {cell.CellRight, midY},   // between columns 1 and 2
      {cell.CellLeft, midY},    // between columns 0 and 1
      {midX, cell.CellBottom},  // between rows 1 and 2
      {midX, cell.CellTop},     // between rows 0 and 1
      {f.game().layout.OffsetX - 10, midY},  // left of the board
  };
  // Neighbouring cells share their border coordinate, so an edge must belong to neither of them.
  // The click rule is called directly, which lets the test use points that are not on the screen
  // yet.
  for (const auto& p : points) PlayingClick(f.game(), p[0], p[1]);
  EXPECT_EQ(f.play().Selection.Count, 0);
  EXPECT_EQ(f.SelectedCount(), 0);
  // One pixel inside the border does select.
  PlayingClick(f.game(), cell.CellRight - 1, midY);
  EXPECT_EQ(f.play().Selection[0], (CellPosition{1, 1}));
}

TEST_F(PlaySelection, EmptyCellsAreIgnored) {
  f.SetColumn(0, {0, 0, A, B, C, D});
  f.ClickCell(0, 0);
  EXPECT_EQ(f.play().Selection.Count, 0);
  f.ClickCell(0, 2);
  // The empty cell neither joins the selection nor clears the tile already in it.
  f.ClickCell(0, 1);
  EXPECT_EQ(f.play().Selection.Count, 1);
}

TEST_F(PlaySelection, ThreeOfAPictureAreCollectedWithTheCollectSound) {
  for (std::int64_t c = 0; c < 3; ++c) f.play().Cell(c, 0).Kind = A;
  // Drops the sounds made while the level started, so that the count below covers these clicks
  // alone.
  f.tg.host->ClearSoundCalls();
  f.ClickCell(0, 0);
  // Clicked out of order, since a triple depends on the picture and not on the order of its tiles.
  f.ClickCell(2, 0);
  f.ClickCell(1, 0);
  const PlayState& play = f.play();
  EXPECT_EQ(play.Collected, 3);
  for (std::int64_t c = 0; c < 3; ++c) EXPECT_EQ(play.Cell(c, 0).Kind, 0);
  EXPECT_EQ(play.Selection.Count, 0);
  EXPECT_EQ(f.SelectedCount(), 0);
  EXPECT_EQ(play.Falling, 0);  // nothing above the top row
  // 3 of 36 tiles are not enough to move the prize on.
  EXPECT_EQ(play.PrizeIndicator, SpritePrize4);
  int collects = 0;
  for (const SoundCall& call : f.tg.host->soundCalls())
    if (call.kind == SoundCall::Play && call.sound == SoundCollect) {
      ++collects;
      EXPECT_EQ(call.flags, 2);
      EXPECT_EQ(call.volume, 25);
    }
  EXPECT_EQ(collects, 1);
}

TEST_F(PlaySelection, FallsCloseTheGapsOfAColumnInOrder) {
  f.SetColumn(0, {A, B, A, C, A, D});
  f.play().Cell(3, 5).Kind = A;  // keeps the rows below filled elsewhere
  f.ClickCell(0, 0);
  f.ClickCell(0, 2);
  f.ClickCell(0, 4);
  const PlayState& play = f.play();
  ASSERT_EQ(play.Collected, 3);
  EXPECT_EQ(play.Falling, 1);
  // A tile's fall count is the number of gaps below it in its column: B has rows 2 and 4 under it,
  // C has row 4, and D at the bottom has none.
  EXPECT_EQ(play.Cell(0, 1).FallCount, 2);
  EXPECT_EQ(play.Cell(0, 3).FallCount, 1);
  EXPECT_EQ(play.Cell(0, 5).FallCount, 0);

  const std::int64_t offsetY = f.game().layout.OffsetY;
  // A row takes 8 frames, so the longest fall of two rows ends on the 16th frame, and up to then
  // the board must not rise.
  for (int frame = 1; frame < 16; ++frame) {
    BoardUpdate(f.game());
    ASSERT_EQ(play.Falling, 1) << "frame " << frame;
    ASSERT_EQ(f.game().layout.OffsetY, offsetY) << "the board rose while tiles fell";
  }
  BoardUpdate(f.game());
  EXPECT_EQ(play.Falling, 0);
  EXPECT_EQ(f.Column(0), (std::vector<std::int64_t>{0, 0, 0, B, C, D}));
  EXPECT_TRUE(CellsOnGrid(f.game()));
  // The gaps are now at the top of column 0, but the other columns still reach the top row, so no
  // row counts as empty.
  EXPECT_EQ(play.EmptyRows, 0);
  // Rising again: one pixel every second frame.
  BoardUpdate(f.game());
  BoardUpdate(f.game());
  EXPECT_EQ(f.game().layout.OffsetY, offsetY - 1);
  EXPECT_TRUE(CellsOnGrid(f.game()));
}

TEST_F(PlaySelection, FallingTileMovesAnEighthOfATilePerFrame) {
  f.SetColumn(0, {B, A, A, A, C, D});
  f.ClickCell(0, 1);
  f.ClickCell(0, 2);
  f.ClickCell(0, 3);
  const std::int64_t top = f.play().Cell(0, 0).CellTop;
  BoardUpdate(f.game());
  // 128 / 8 = 16 pixels. Both edges move together, so the tile can still be clicked where it is
  // seen.
  EXPECT_EQ(f.play().Cell(0, 0).CellTop, top + 16);
  EXPECT_EQ(f.play().Cell(0, 0).CellBottom, top + 16 + 128);
  EXPECT_EQ(f.play().Cell(4, 0).CellTop, top);  // other columns stay
}

TEST_F(PlaySelection, SelectionMarkTravelsWithItsFallingTile) {
  f.SetColumn(0, {A, B, A, C, A, D});
  f.play().Cell(1, 5).Kind = B;
  f.ClickCell(0, 0);
  f.ClickCell(0, 2);
  f.ClickCell(0, 4);
  ASSERT_EQ(f.play().Falling, 1);
  // The fall has been set up but no frame has run, so B still sits at row 1 on the grid.
  f.ClickCell(0, 1);  // B, about to fall two rows
  ASSERT_EQ(f.play().Selection.Count, 1);
  // Eight frames are one full row. Here the picture moves to the next cell, and the mark and the
  // stored position must move with it, or the selection would point at an empty cell.
  for (int frame = 0; frame < 8; ++frame) BoardUpdate(f.game());
  EXPECT_EQ(f.play().Cell(0, 2).Kind, B);
  EXPECT_EQ(f.play().Cell(0, 2).Selected, 1);
  EXPECT_EQ(f.play().Cell(0, 1).Selected, 0);
  EXPECT_EQ(f.play().Selection[0], (CellPosition{0, 2}));
  ASSERT_TRUE(f.SettleFalls());
  EXPECT_EQ(f.play().Cell(0, 3).Kind, B);
  EXPECT_EQ(f.play().Cell(0, 3).Selected, 1);
  EXPECT_EQ(f.SelectedCount(), 1);
  EXPECT_EQ(f.play().Selection[0], (CellPosition{0, 3}));
  // The selection goes on with another tile of the picture.
  f.ClickCell(1, 5);
  // Counting to two works only if the stored position still leads to a B.
  EXPECT_EQ(f.play().Selection.Count, 2);
  EXPECT_EQ(f.SelectedCount(), 2);
}

TEST_F(PlaySelection, MatchDuringAFallLeavesEveryTileOnTheGrid) {
  f.SetColumn(0, {A, B, A, C, A, D});
  f.SetColumn(1, {F, E, E, E, G, H});
  f.ClickCell(0, 0);
  f.ClickCell(0, 2);
  f.ClickCell(0, 4);
  for (int frame = 0; frame < 3; ++frame) BoardUpdate(f.game());
  // Column 0 is now 48 pixels into a row while column 1 stands still, so the second triple starts
  // its fall out of step with the first.
  ASSERT_EQ(f.play().FallFrame, 3);
  f.ClickCell(1, 1);
  f.ClickCell(1, 2);
  f.ClickCell(1, 3);
  ASSERT_EQ(f.play().Collected, 6);
  ASSERT_TRUE(f.SettleFalls());
  EXPECT_EQ(f.Column(0), (std::vector<std::int64_t>{0, 0, 0, B, C, D}));
  // F drops three rows over the gaps at rows 1 to 3; G and H were below them and stay.
  EXPECT_EQ(f.Column(1), (std::vector<std::int64_t>{0, 0, 0, F, G, H}));
  EXPECT_TRUE(CellsOnGrid(f.game()));
}

TEST_F(PlaySelection, MatchOfAFallingTileInItsOwnColumn) {
  f.SetColumn(0, {A, B, A, C, A, D});
  f.SetColumn(2, {E, F, G, H, B, B});
  f.ClickCell(0, 0);
  f.ClickCell(0, 2);
  f.ClickCell(0, 4);
  for (int frame = 0; frame < 5; ++frame) BoardUpdate(f.game());
  // After 5 frames B is 80 pixels down but is still stored in row 1. ClickCell aims at the cell's
  // current edges, so it hits the moving tile.
  f.ClickCell(0, 1);  // B, half-way down to row 2
  f.ClickCell(2, 4);
  f.ClickCell(2, 5);
  ASSERT_EQ(f.play().Collected, 6);
  ASSERT_TRUE(f.SettleFalls());
  // Taking B out in the middle of its fall must not disturb C, which still drops its one row.
  EXPECT_EQ(f.Column(0), (std::vector<std::int64_t>{0, 0, 0, 0, C, D}));
  EXPECT_EQ(f.Column(2), (std::vector<std::int64_t>{0, 0, E, F, G, H}));
  EXPECT_TRUE(CellsOnGrid(f.game()));
}

TEST_F(PlaySelection, MatchEmptyingTheTopRowWithoutAFallMovesTheLimit) {
  // The top row holds nothing but the triple, so collecting it leaves the whole row empty.
  for (std::int64_t c = 0; c < 6; ++c) f.play().Cell(c, 0).Kind = c < 3 ? A : 0;
  f.ClickCell(0, 0);
  f.ClickCell(1, 0);
  f.ClickCell(2, 0);
  EXPECT_EQ(f.play().Falling, 0);
  // Empty rows must be counted after a match even when no tile falls. One row moves the limit by
  // one tile, to -128.
  EXPECT_EQ(f.play().EmptyRows, 1);
  EXPECT_EQ(f.play().LimitLine, -128);
}

TEST_F(PlaySelection, LastTripleEndsTheBoardWithThreeStars) {
  for (BoardCell& cell : f.play().Board) cell.Kind = 0;
  f.SetColumn(4, {0, 0, 0, A, A, A});
  // With 33 already collected, the last three bring the total to level 1's 36, which ends the
  // board.
  f.play().Collected = 33;
  f.ClickCell(4, 3);
  f.ClickCell(4, 4);
  f.ClickCell(4, 5);
  EXPECT_EQ(f.play().Collected, 36);
  EXPECT_EQ(f.play().Stars, 3);
  EXPECT_EQ(f.play().PrizeIndicator, SpritePrize1);
  // No frame has run since the last click, so the click itself ends the board and shuts off play.
  EXPECT_EQ(f.game().shell.ScreenState, LevelFinished);
  EXPECT_EQ(f.play().PlayEnabled, 0);
}

TEST_F(PlaySelection, ClicksCountOnlyWhilePlayIsEnabled) {
  // StartLevel leaves play enabled, so it is switched off by hand while the screen is still
  // Playing.
  f.play().PlayEnabled = 0;
  f.ClickCell(0, 0);
  EXPECT_EQ(f.play().Selection.Count, 0);
}

TEST(PlaySelectionPrize, LevelTwentyTwoShowsTheSecondPrizeAt111Tiles) {
  PlayFixture f;
  f.StartLevel(22);
  const auto& tiles = f.game().assets.TileSprites;
  f.play().Collected = 105;
  // The first triple is cleared from the top three rows with nothing above it, so the second stays
  // in place and can be clicked at once.
  f.SetColumn(0, {tiles[0], tiles[0], tiles[0], tiles[1], tiles[1], tiles[1]});
  f.ClickCell(0, 0);
  f.ClickCell(0, 1);
  f.ClickCell(0, 2);
  EXPECT_EQ(f.play().Collected, 108);
  EXPECT_EQ(f.play().PrizeIndicator, SpritePrize3);
  f.ClickCell(0, 3);
  f.ClickCell(0, 4);
  f.ClickCell(0, 5);
  EXPECT_EQ(f.play().Collected, 111);
  // Tiles go in threes, so 111 is the first total after 108, and the prize must change exactly
  // there.
  EXPECT_EQ(f.play().PrizeIndicator, SpritePrize2);
}

TEST(PlaySelectionLoop, PressesReachTheBoardAndTheMenuButton) {
  PlayFixture f;
  f.StartLevel(1);
  // Let the top row rise into view.
  ASSERT_TRUE(f.tg.RunUntil([](Game& g) { return g.play.Cell(0, 0).CellBottom < 1000; }, 1000));
  // This press goes through the main loop with a real pointer position, so unlike ClickCell it
  // needs the tile to be on the screen.
  f.PressCell(0, 0);
  EXPECT_EQ(f.play().Selection.Count, 1);
  EXPECT_EQ(f.play().Cell(0, 0).Selected, 1);
  const Layout& layout = f.game().layout;
  f.tg.Click((layout.MenuButtonX + layout.MenuButtonRight) / 2,
             (layout.MenuButtonY + layout.MenuButtonBottom) / 2);
  EXPECT_EQ(f.game().shell.ScreenState, InGameMenu);
  // Opening the menu must not count as a click on the board, nor clear what was selected.
  EXPECT_EQ(f.play().Selection.Count, 1);  // the board waits as it was
}

}  // namespace
}  // namespace orl::test
