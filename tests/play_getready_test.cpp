// The get-ready panel: 25 frames up, 60 at rest, 25 down, then play.
#include <gtest/gtest.h>

#include <algorithm>

#include "display/AssetNumbers.h"
#include "play_fixture.h"

namespace orl::test {
namespace {

// Looks at the frame last shown, which was drawn before the latest flip, so a picture appears here
// one frame after the game draws it.
bool ShowsSprite(const PlayFixture& f, std::int64_t sprite) {
  const auto& calls = f.tg.host->lastFrameCalls();
  return std::any_of(calls.begin(), calls.end(),
                     [sprite](const auto& call) { return call.sprite == sprite; });
}

bool ShowsAnyTile(PlayFixture& f) {
  for (std::int64_t tile : f.game().assets.TileSprites)
    if (ShowsSprite(f, tile)) return true;
  return false;
}

TEST(PlayGetReady, PanelSizeAndRestPlace) {
  PlayFixture f;
  f.DealLevel(1);
  const PanelState& panel = f.play().GetReadyPanel;
  // 1920 x 1080: (1920 / 100) * 25 wide, in the picture's proportions (1030 x 620).
  EXPECT_EQ(f.game().sprites().Width(SpriteGetReadyPanel), 475);
  // 475 * 620 / 1030 is 285 after integer division.
  EXPECT_EQ(f.game().sprites().Height(SpriteGetReadyPanel), 475 * 620 / 1030);
  EXPECT_EQ(panel.X, 960 - 475 / 2);
  EXPECT_EQ(panel.Y, 1081);
  const std::int64_t height = 475 * 620 / 1030;
  // The way up from 1080 to the centred top edge 540 - 142 = 398 is 682 pixels; 682 / 25 + 1 = 28
  // a frame. Rounding up lets 25 frames cover the distance, and the panel rests at 1081 - 700 =
  // 381.
  EXPECT_EQ(panel.SlideStep, (1080 - (540 - height / 2)) / 25 + 1);
  f.tg.Frames(25);
  EXPECT_EQ(panel.SlideCounter, 0);
  EXPECT_EQ(panel.Y, 1081 - 25 * panel.SlideStep);
}

TEST(PlayGetReady, PlayBeginsAfter110FramesWithoutTheBoardShown) {
  PlayFixture f;
  f.DealLevel(3);
  // Covers frames 1 to 109; the 110th is run on its own below to pin the exact change to Playing.
  for (int frame = 1; frame < 110; ++frame) {
    f.tg.Frames(1);
    ASSERT_EQ(f.game().shell.ScreenState, GetReady) << "frame " << frame;
    ASSERT_EQ(f.play().PlayEnabled, 0);
    ASSERT_FALSE(ShowsAnyTile(f)) << "frame " << frame;
  }
  // The last frame before play already shows the label, prize and menu button, so just the tiles
  // are held back.
  EXPECT_TRUE(ShowsSprite(f, SpriteLevelPanel));
  EXPECT_TRUE(ShowsSprite(f, SpritePrize4));
  EXPECT_TRUE(ShowsSprite(f, SpriteMenuButton));
  f.tg.Frames(1);
  EXPECT_EQ(f.game().shell.ScreenState, Playing);
  EXPECT_EQ(f.play().PlayEnabled, 1);
  EXPECT_EQ(f.play().GetReadyPanel.Y, 1081);  // back where it started
}

TEST(PlayGetReady, ClicksMenuButtonAndEscapeDoNothing) {
  PlayFixture f;
  f.DealLevel(1);
  f.tg.Frames(30);  // at rest
  const Layout& layout = f.game().layout;
  const std::int64_t menuX = (layout.MenuButtonX + layout.MenuButtonRight) / 2;
  const std::int64_t menuY = (layout.MenuButtonY + layout.MenuButtonBottom) / 2;
  // The press, the release and the key tap take three frames together. With the 30 before them
  // that makes 33, the number subtracted from 110 below.
  f.tg.Click(menuX, menuY);
  f.tg.TapKey(platform::Key::Escape);
  EXPECT_EQ(f.game().shell.ScreenState, GetReady);
  // The rest is unchanged: play still begins on the 110th frame.
  f.tg.Frames(110 - 33 - 1);
  EXPECT_EQ(f.game().shell.ScreenState, GetReady);
  f.tg.Frames(1);
  EXPECT_EQ(f.game().shell.ScreenState, Playing);
}

TEST(PlayGetReady, EscapeOnceTheBoardPlaysOpensTheInGameMenu) {
  // StartLevel runs past the panel, so the same key that was ignored above now has an effect.
  PlayFixture f;
  f.StartLevel(1);
  f.tg.TapKey(platform::Key::Escape);
  EXPECT_EQ(f.game().shell.ScreenState, InGameMenu);
}

}  // namespace
}  // namespace orl::test
