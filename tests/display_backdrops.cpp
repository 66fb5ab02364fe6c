// The screen-sized pictures cover the whole screen at every desktop ratio:
// a ratio that no class lists shows the artwork of the nearest class,
// zoomed to cover and cut evenly; no clear colour shows anywhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "display/Metrics.h"
#include "play_fixture.h"

namespace orl {
namespace {

TEST(Backdrops, ACustomRatioShowsTheArtworkOfTheNearestClass) {
  struct Case {
    std::int64_t w, h;
    const char* art;
  };
  const Case cases[] = {
      {1280, 768, "16x10"}, {1024, 600, "16x9"}, {3840, 1600, "21x9"}, {800, 1280, "5x4"},
      {1920, 1080, "16x9"}, {1360, 768, "16x9"}, {1024, 768, "4x3"},   {2560, 1080, "21x9"},
      {1440, 960, "3x2"},   {1920, 1200, "16x10"}, {2048, 1080, "17x9"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AspectSuffix(ArtworkClass(c.w, c.h)), c.art) << c.w << "x" << c.h;
}

TEST(Backdrops, ThePictureIsZoomedToCoverAndCentred) {
  struct Case {
    std::int64_t screenW, screenH, pictureW, pictureH;
    Backdrop shown;
  };
  const Case cases[] = {
      {1920, 1080, 1920, 1080, {0, 0, 1920, 1080}},     // as it is
      {1366, 768, 1920, 1080, {0, 0, 1366, 768}},       // 768.375 rounds to the screen
      {1360, 768, 1920, 1080, {-2, 0, 1365, 768}},      // too low by width: by height
      {1024, 600, 1920, 1080, {-21, 0, 1067, 600}},
      {1280, 768, 1920, 1200, {0, -16, 1280, 800}},     // cut evenly above and below
      {3840, 1600, 1920, 823, {0, -23, 3840, 1646}},
      {2048, 1080, 1920, 1016, {0, -2, 2048, 1084}},
  };
  for (const Case& c : cases) {
    const Backdrop shown = CoverScreen(c.screenW, c.screenH, c.pictureW, c.pictureH);
    SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH));
    EXPECT_EQ(shown.x, c.shown.x);
    EXPECT_EQ(shown.y, c.shown.y);
    EXPECT_EQ(shown.width, c.shown.width);
    EXPECT_EQ(shown.height, c.shown.height);
    // Covered: no edge of the screen lies outside the picture.
    EXPECT_LE(shown.x, 0);
    EXPECT_LE(shown.y, 0);
    EXPECT_GE(shown.x + shown.width, c.screenW);
    EXPECT_GE(shown.y + shown.height, c.screenH);
  }
}

// Pixels of the last shown frame still in the colour the frame is cleared
// to. No picture of the test pack and no text colour is pure black.
std::int64_t ClearPixels(const test::TestGame& t, std::int64_t width, std::int64_t height) {
  constexpr std::uint32_t kClear = 0xFF000000u;
  std::int64_t count = 0;
  for (std::int64_t y = 0; y < height; ++y)
    for (std::int64_t x = 0; x < width; ++x)
      if (t.host->FramePixel(x, y) == kClear) ++count;
  return count;
}

class BackdropCover : public ::testing::TestWithParam<platform::Size> {};

TEST_P(BackdropCover, SplashTitleMenuAndPlayLeaveNoBand) {
  const platform::Size desktop = GetParam();
  test::TestGameOptions options = test::FastGameOptions(true);
  options.host.desktop = desktop;
  options.host.parameters = {"/LOG"};
  test::TestGame t(options);
  ASSERT_TRUE(t.Start());
  ASSERT_EQ(t.host->screenWidth(), desktop.width);
  ASSERT_EQ(t.host->screenHeight(), desktop.height);
  const std::int64_t w = desktop.width, h = desktop.height;

  t.Frames(2);
  ASSERT_EQ(t.game->shell.ScreenState, Splash);
  EXPECT_EQ(ClearPixels(t, w, h), 0) << "splash";

  ASSERT_TRUE(t.RunUntil([](Game& g) { return g.shell.ScreenState == TitleIntro; }, 2000));
  t.Frames(2);
  EXPECT_EQ(ClearPixels(t, w, h), 0) << "title";

  ASSERT_TRUE(t.RunUntil([](Game& g) { return g.shell.ScreenState == MainMenu; }, 2000));
  t.Frames(40);
  EXPECT_EQ(ClearPixels(t, w, h), 0) << "main menu";

  Game& g = *t.game;
  g.levels.CurrentColumn = 0;
  g.levels.CurrentRow = 0;
  g.play.GameMode = LevelGame;
  StartBoard(g);
  t.Frames(2);
  ASSERT_EQ(g.shell.ScreenState, GetReady);
  EXPECT_EQ(ClearPixels(t, w, h), 0) << "get ready";
  ASSERT_TRUE(t.RunUntil([](Game& game) { return game.shell.ScreenState == Playing; }, 400));
  t.Frames(2);
  EXPECT_EQ(ClearPixels(t, w, h), 0) << "playing";

  t.Quit();
  EXPECT_NE(t.LogText().find("AspectRatio:  " +
                             std::string(ClassifyAspect(w, h) == RatioCustom ? "custom" : "16:9") +
                             "\n"),
            std::string::npos);
}

// Three ratios that no class lists, and one a hair off its class.
INSTANTIATE_TEST_SUITE_P(Desktops, BackdropCover,
                         ::testing::Values(platform::Size{1280, 768}, platform::Size{1024, 600},
                                           platform::Size{3840, 1600}, platform::Size{1360, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace orl
