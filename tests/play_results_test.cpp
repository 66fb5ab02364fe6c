// The result panels and the game-complete panel: buttons, their rules and
// where they lead.
#include <gtest/gtest.h>

#include <set>

#include "display/AssetNumbers.h"
#include "game/ResultScreens.h"
#include "play_fixture.h"

namespace orl::test {
namespace {

using platform::Key;

// The middle of a button's area keeps clicks well clear of its edges, which do not count as
// inside.
std::int64_t MidX(const ButtonRecord& b) { return (b.Left + b.Right) / 2; }
std::int64_t MidY(const ButtonRecord& b) { return (b.Top + b.Bottom) / 2; }

// Each test gets its own game. The helpers play no tiles: they set Collected by hand and call
// FinishBoard, so stars and button states follow from a chosen number.
class PlayResults : public ::testing::Test {
 protected:
  // Returns the live record, so a test can write stars and locks before it finishes a board.
  LevelRecord& Level(int n) {
    const auto [column, row] = LevelPosition(n);
    return f.game().levels.At(column, row);
  }
  // Ends a level board with the given tiles and lets the panel come to rest.
  void FinishLevel(int level, std::int64_t collected) {
    f.StartLevel(level);
    // Must come after StartLevel, because dealing sets Collected back to 0. The 25 frames
    // afterwards are the panel's slide-in.
    f.play().Collected = collected;
    FinishBoard(f.game());
    f.tg.Frames(25);
  }
  void FinishQuick(std::int64_t mode, std::int64_t collected) {
    f.DealQuick(mode);
    f.RunToPlaying();
    f.play().Collected = collected;
    FinishBoard(f.game());
    f.tg.Frames(25);
  }
  // Slots count from 1. On the level panel 1 is next, 2 is retry and 3 is the menu; on the quick
  // panel below, retry is slot 1.
  ButtonRecord& Finished(int slot) { return f.play().FinishedButtons[slot]; }
  ButtonRecord& QuickFinished(int slot) { return f.play().QuickFinishedButtons[slot]; }
  void ClickButton(const ButtonRecord& b) {
    f.tg.MoveMouse(MidX(b), MidY(b));  // highlight first, at rest
    f.tg.Click(MidX(b), MidY(b));
  }
  // Gives up after the given number of frames and returns false, so a screen that is never reached
  // fails the test instead of hanging it.
  bool RunTo(std::int64_t state, int frames = 200) {
    return f.tg.RunUntil([state](Game& g) { return g.shell.ScreenState == state; }, frames);
  }

  PlayFixture f;
};

TEST_F(PlayResults, LevelPanelComesToRestAboutTheMiddle) {
  FinishLevel(1, 9);
  const PanelState& panel = f.play().FinishedPanel;
  // 1080 high: 650 high, 702 * 1030 / 1404 = 515 wide.
  EXPECT_EQ(f.game().sprites().Height(SpriteFinishedPanel), 650);
  EXPECT_EQ(f.game().sprites().Width(SpriteFinishedPanel), 515);
  EXPECT_EQ(panel.X, 960 - 257);
  // 865 / 25 + 1 = 35 pixels a frame, so the panel rests at 1081 - 875 = 206.
  EXPECT_EQ(panel.SlideStep, (1080 + 325 - 540) / 25 + 1);
  EXPECT_EQ(panel.Y, 1081 - 25 * panel.SlideStep);
  // Button rows in a panel picture 1404 high, scaled to 650: 740 becomes 342, 900 becomes 416 and
  // 1060 becomes 490.
  const std::int64_t rows[] = {740, 900, 1060};
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    const ButtonRecord& b = Finished(slot);
    EXPECT_EQ(b.X, panel.X);
    EXPECT_EQ(b.Y, panel.Y + 650 * rows[slot - 1] / 1404);
    // The button picture is 515 x 66; its pill covers 48..467 across and
    // 4..61.5 down.
    EXPECT_EQ(b.Top, b.Y + 4 - 1);
    // The lower end 61.5 is rounded up to 62. As edges lie outside the area, the top and left ones
    // sit one pixel before the pill.
    EXPECT_EQ(b.Bottom, b.Y + 62);
    EXPECT_EQ(b.Left, panel.X + 48 - 1);
    EXPECT_EQ(b.Right, panel.X + 467);
    EXPECT_EQ(f.game().sprites().Width(static_cast<int>(b.Sprite)), 515);
  }
}

TEST_F(PlayResults, NextIsGreyAndDeadAfterNoStar) {
  // 6 of the 36 tiles are too few for a star.
  FinishLevel(1, 6);
  ASSERT_EQ(f.play().Stars, 0);
  EXPECT_EQ(Finished(1).Sprite, 61);
  // Highlights retry first, so that moving on to the grey button has a highlight to clear.
  f.tg.MoveMouse(MidX(Finished(2)), MidY(Finished(2)));
  EXPECT_EQ(f.play().FinishedPanel.CurrentButton, 2);
  EXPECT_EQ(Finished(2).Sprite, 63);
  f.tg.MoveMouse(MidX(Finished(1)), MidY(Finished(1)));
  // 0 means that no button is highlighted. The grey button takes no highlight itself, yet the one
  // on retry must go back from 63 to 62.
  EXPECT_EQ(f.play().FinishedPanel.CurrentButton, 0);
  EXPECT_EQ(Finished(1).Sprite, 61);
  EXPECT_EQ(Finished(2).Sprite, 62);
  EXPECT_EQ(Finished(3).Sprite, 64);
  f.tg.Click(MidX(Finished(1)), MidY(Finished(1)));
  f.tg.Frames(30);
  EXPECT_EQ(f.game().shell.ScreenState, LevelFinished);
  // Had the click been taken, the panel would be sliding out or gone after 30 frames.
  EXPECT_EQ(f.play().FinishedPanel.SlideCounter, 0);
}

TEST_F(PlayResults, NextIsGreyOnTheLastLevelEvenWithThreeStars) {
  // All 144 tiles give three stars, so the grey button can only come from there being no level 26.
  FinishLevel(25, 144);
  ASSERT_EQ(f.play().Stars, 3);
  EXPECT_EQ(Finished(1).Sprite, 61);
  f.tg.MoveMouse(MidX(Finished(1)), MidY(Finished(1)));
  EXPECT_EQ(f.play().FinishedPanel.CurrentButton, 0);
}

TEST_F(PlayResults, NextDealsTheFollowingLevel) {
  // Level 5 is the last of its row of five, so next has to wrap from column 4, row 0 to column 0,
  // row 1.
  FinishLevel(5, 18);
  EXPECT_EQ(Finished(1).Sprite, 59);
  ClickButton(Finished(1));
  ASSERT_TRUE(RunTo(GetReady));
  EXPECT_EQ(f.game().levels.CurrentColumn, 0);
  EXPECT_EQ(f.game().levels.CurrentRow, 1);
  EXPECT_EQ(f.play().GameMode, LevelGame);
  EXPECT_EQ(f.play().TotalTiles, 60);  // level 6
}

TEST_F(PlayResults, RetryDealsTheSameLevelAgain) {
  FinishLevel(7, 18);
  ClickButton(Finished(2));
  ASSERT_TRUE(RunTo(GetReady));
  // Level 7 lies at (7 - 1) % 5 = 1 and (7 - 1) / 5 = 1, so the position has not moved.
  EXPECT_EQ(f.game().levels.CurrentColumn, 1);
  EXPECT_EQ(f.game().levels.CurrentRow, 1);
  EXPECT_EQ(f.play().TotalTiles, 63);
  EXPECT_EQ(f.play().Collected, 0);
  EXPECT_EQ(f.play().KeepMusic, 0);
}

TEST_F(PlayResults, QuickRetryKeepsTheDifficulty) {
  FinishQuick(QuickHard, 99);
  ClickButton(QuickFinished(1));
  ASSERT_TRUE(RunTo(GetReady));
  EXPECT_EQ(f.play().GameMode, QuickHard);
  // Of all the boards just the hard quick game has 297 tiles, so the total shows that the right
  // board was dealt and not merely that the mode survived.
  EXPECT_EQ(f.play().TotalTiles, 297);
}

TEST_F(PlayResults, RestartFromTheInGameMenuKeepsTheBoardsKind) {
  // The quick game goes first, so the level pass also shows that no quick mode lingers from the
  // pass before.
  for (std::int64_t mode : {std::int64_t{QuickMedium}, std::int64_t{LevelGame}}) {
    SCOPED_TRACE(mode);
    if (mode == LevelGame) {
      f.StartLevel(4);
    } else {
      f.DealQuick(mode);
      f.RunToPlaying();
    }
    f.tg.TapKey(Key::Escape);
    ASSERT_EQ(f.game().shell.ScreenState, InGameMenu);
    // Lets the in-game menu finish its slide before its button is used.
    f.tg.Frames(25);
    const ButtonRecord& restart = f.game().menus.InGameButtons[2];
    ClickButton(restart);
    ASSERT_TRUE(RunTo(GetReady));
    EXPECT_EQ(f.play().GameMode, mode);
    EXPECT_EQ(f.play().TotalTiles, mode == LevelGame ? 48 : 216);
    ASSERT_TRUE(f.RunToPlaying());
  }
}

TEST_F(PlayResults, MenuAndEscapeLeadToTheMainMenu) {
  FinishLevel(1, 9);
  ClickButton(Finished(3));
  ASSERT_TRUE(RunTo(MainMenu));
  // RunTo stops as soon as the screen changes, with the main menu's slide-in still at its start.
  EXPECT_EQ(f.game().menus.MainMenu.SlideCounter, 25);

  FinishQuick(QuickEasy, 18);
  // Escape changes the screen within the key tap, without the wait that the menu button needs
  // above.
  f.tg.TapKey(Key::Escape);
  EXPECT_EQ(f.game().shell.ScreenState, MainMenu);

  // Escape also acts while the panel still slides in.
  f.StartLevel(1);
  f.play().Collected = 9;
  FinishBoard(f.game());
  f.tg.Frames(3);
  f.tg.TapKey(Key::Escape);
  EXPECT_EQ(f.game().shell.ScreenState, MainMenu);
}

TEST_F(PlayResults, TileCountOfAQuickGameAndTheButtonsAfterEscape) {
  FinishQuick(QuickMedium, 99);
  EXPECT_EQ(QuickFinished(1).Sprite, 66);
  // Leaves a button highlighted when Escape closes the panel. The next panel must not inherit that
  // picture, hence 68 and not 69 at the end.
  f.tg.MoveMouse(MidX(QuickFinished(2)), MidY(QuickFinished(2)));
  EXPECT_EQ(QuickFinished(2).Sprite, 69);
  f.tg.TapKey(Key::Escape);
  ASSERT_EQ(f.game().shell.ScreenState, MainMenu);
  // The next result panel shows its buttons at their places again.
  f.tg.MoveMouse(5, 5);
  // The pointer was moved to the corner first, so it cannot highlight a button on the new panel by
  // itself.
  FinishQuick(QuickMedium, 3);
  const PanelState& panel = f.play().QuickFinishedPanel;
  EXPECT_EQ(QuickFinished(1).Y, panel.Y + 650 * 900 / 1404);
  EXPECT_EQ(QuickFinished(2).Y, panel.Y + 650 * 1060 / 1404);
  EXPECT_EQ(QuickFinished(1).Sprite, 66);
  EXPECT_EQ(QuickFinished(2).Sprite, 68);
}

TEST_F(PlayResults, EscapeAfterTheLastUnstarredLevelShowsGameCompleteOnce) {
  for (int n = 1; n <= 25; ++n) {
    Level(n).Locked = 0;
    // Level 13 alone has no star, so the one it earns from 42 of 96 tiles completes the set.
    Level(n).BestStars = n == 13 ? 0 : 2;
  }
  FinishLevel(13, 42);
  ASSERT_EQ(f.play().Stars, 1);
  f.tg.TapKey(Key::Escape);
  EXPECT_EQ(f.game().shell.ScreenState, GameComplete);
  EXPECT_EQ(f.game().settings.Completed, 1);

  // The close mark, at rest, leads to the main menu.
  f.tg.Frames(25);
  const ButtonRecord& close = f.play().GameCompleteClose;
  f.tg.Click(MidX(close), MidY(close));
  ASSERT_TRUE(RunTo(MainMenu));

  // Never again.
  FinishLevel(13, 42);
  f.tg.TapKey(Key::Escape);
  EXPECT_EQ(f.game().shell.ScreenState, MainMenu);
}

TEST_F(PlayResults, MenuButtonAfterTheLastUnstarredLevelShowsGameComplete) {
  for (int n = 1; n <= 24; ++n) {
    Level(n).Locked = 0;
    Level(n).BestStars = 1;
  }
  // Level 25 is unlocked but given no stars here; finishing it with 39 tiles has to supply them.
  Level(25).Locked = 0;
  FinishLevel(25, 39);
  ClickButton(Finished(3));
  ASSERT_TRUE(RunTo(GameComplete));
  EXPECT_EQ(f.game().settings.Completed, 1);
  f.tg.Frames(25);
  // Unlike on the result panels, Escape here starts a slide-out, so the screen is unchanged after
  // 5 frames and has to be gone within 30 more.
  f.tg.TapKey(Key::Escape);
  f.tg.Frames(5);
  EXPECT_EQ(f.game().shell.ScreenState, GameComplete);  // sliding out
  ASSERT_TRUE(RunTo(MainMenu, 30));
}

TEST_F(PlayResults, GameCompleteCloseAreaGeometry) {
  for (int n = 1; n <= 25; ++n) Level(n).BestStars = 3;
  // Opened directly, without finishing a board, as this test is about geometry alone.
  OpenGameComplete(f.game());
  const PanelState& panel = f.play().GameCompletePanel;
  // 650 high, 650 * 1263 / 1120 wide.
  const std::int64_t width = 650 * 1263 / 1120;
  // 820950 / 1120 is 732, so the panel starts at 960 - 366 = 594.
  EXPECT_EQ(f.game().sprites().Width(SpriteGameCompletePanel), width);
  EXPECT_EQ(panel.X, 960 - width / 2);
  // The close mark (1111, 98)-(1227, 214) of the panel at rest: its first
  // pixel strictly inside, the one after its last (rounded up) the edge.
  const std::int64_t rest = 1081 - 25 * panel.SlideStep;
  const ButtonRecord& close = f.play().GameCompleteClose;
  EXPECT_EQ(close.Left, panel.X + width * 1111 / 1263 - 1);
  // Adding 1262 before dividing by 1263 rounds up: 899426 / 1263 = 712, which puts the right edge
  // at 1306. The bottom edge is rounded the same way with 1119.
  EXPECT_EQ(close.Right, panel.X + (width * 1227 + 1262) / 1263);
  EXPECT_EQ(close.Top, rest + 650 * 98 / 1120 - 1);
  EXPECT_EQ(close.Bottom, rest + (650 * 214 + 1119) / 1120);
  // A click during the slide-in does nothing.
  f.tg.Click(MidX(close), MidY(close));
  f.tg.Frames(30);
  EXPECT_EQ(f.game().shell.ScreenState, GameComplete);
}

// The two lines below the star total are left out with all 75 stars.
class PlayGameCompleteLines : public ::testing::Test {
 protected:
  // Frames must really be rendered here, because the test reads pixels; the default options leave
  // rendering off.
  PlayGameCompleteLines() : f(FastGameOptions(true)) {}

  // How many different pixels the panel shows between design rows y1 and y2.
  std::size_t Variety(std::int64_t y1, std::int64_t y2) {
    const PanelState& panel = f.play().GameCompletePanel;
    const std::int64_t width = f.game().sprites().Width(SpriteGameCompletePanel);
    const std::int64_t height = f.game().sprites().Height(SpriteGameCompletePanel);
    // A stretch of plain panel gives exactly one colour, and text gives more. Sampling every third
    // pixel and every fourth design row, away from the side borders, is enough to tell them apart.
    std::set<std::uint32_t> seen;
    for (std::int64_t y = y1; y < y2; y += 4)
      for (std::int64_t x = width / 10; x < width * 9 / 10; x += 3)
        seen.insert(f.tg.host->FramePixel(panel.X + x, panel.Y + height * y / 1120));
    return seen.size();
  }
  void ShowWithStars(int total) {
    for (int n = 1; n <= 25; ++n) {
      const auto [column, row] = LevelPosition(n);
      // Works for totals from 50 to 75: the first total - 50 levels get three stars and the others
      // two. For 74 that is 24 * 3 + 2.
      f.game().levels.At(column, row).BestStars = static_cast<std::int8_t>(n <= total - 50 ? 3 : 2);
    }
    f.StartLevel(1);
    OpenGameComplete(f.game());
    f.tg.MoveMouse(5, 5);
    // 25 frames bring the panel to rest, and one more shows the frame drawn there.
    f.tg.Frames(26);
  }
  PlayFixture f;
};

TEST_F(PlayGameCompleteLines, AllStarsLeaveOutTheLastTwoLines) {
  ShowWithStars(75);
  EXPECT_GT(Variety(520, 600), 1u) << "the star total line is drawn";
  // Exactly one colour means that nothing at all is drawn between these rows.
  EXPECT_EQ(Variety(640, 780), 1u);
}

TEST_F(PlayGameCompleteLines, FewerStarsShowTheLastTwoLines) {
  // A single missing star is enough to bring the two lines back.
  ShowWithStars(74);
  EXPECT_GT(Variety(520, 600), 1u);
  EXPECT_GT(Variety(640, 780), 1u);
}

}  // namespace
}  // namespace orl::test
