// A still picture is drawn once: frames that would show the same picture as
// the one on the screen are neither drawn nor shown, on every still screen,
// while the game keeps stepping at its frame rate.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display/AssetNumbers.h"
#include "game/ResultScreens.h"
#include "menus_fixture.h"
#include "play_fixture.h"

namespace orl::test {
namespace {

using platform::Key;
using platform::WindowEvent;

// Frames drawn while `count` more frames run.
std::uint64_t RenderedDuring(TestGame& t, int count) {
  const std::uint64_t before = t.host->renderedFrames();
  t.Frames(count);
  return t.host->renderedFrames() - before;
}

// Frames drawn in each of `count` frames, one entry per frame.
std::vector<int> RenderedPerFrame(TestGame& t, int count) {
  std::vector<int> drawn;
  for (int i = 0; i < count; ++i) drawn.push_back(static_cast<int>(RenderedDuring(t, 1)));
  return drawn;
}

bool AtRest(TestGame& t, std::int64_t state, const PanelState& panel) {
  return t.RunUntil(
      [&](Game& g) { return g.shell.ScreenState == state && panel.SlideCounter == 0; }, 600);
}

void ClickMainMenu(TestGame& t, int slot) { menus_test::ClickOn(t, t.game->menus.MainMenuButtons[slot]); }

void StartPlaying(PlayFixture& f) {
  f.DealLevel(1);
  ASSERT_TRUE(f.RunToPlaying());
}

struct StillScreen {
  const char* name;
  // Brings the game from the main menu at rest to the still screen.
  std::function<void(PlayFixture&)> reach;
};

// The main menu's button `slot` leads to `state`, whose panel comes to rest.
std::function<void(PlayFixture&)> MainMenuChoice(int slot, std::int64_t state,
                                                 PanelState& (*panel)(Game&)) {
  return [=](PlayFixture& f) {
    ClickMainMenu(f.tg, slot);
    ASSERT_TRUE(AtRest(f.tg, state, panel(f.game())));
  };
}

const StillScreen kStillScreens[] = {
    {"main menu", [](PlayFixture&) {}},
    {"level select",
     MainMenuChoice(1, LevelSelect, [](Game& g) -> PanelState& { return g.menus.LevelSelect; })},
    {"quick game",
     MainMenuChoice(2, QuickGame, [](Game& g) -> PanelState& { return g.menus.QuickGame; })},
    {"settings",
     MainMenuChoice(3, Settings, [](Game& g) -> PanelState& { return g.menus.Settings.Panel; })},
    {"help", MainMenuChoice(4, Help, [](Game& g) -> PanelState& { return g.menus.Help; })},
    {"credits", MainMenuChoice(5, Credits, [](Game& g) -> PanelState& { return g.menus.Credits; })},
    {"quit confirmation",
     MainMenuChoice(6, QuitConfirm, [](Game& g) -> PanelState& { return g.menus.Quit; })},
    {"in-game menu",
     [](PlayFixture& f) {
       StartPlaying(f);
       f.tg.TapKey(Key::Escape);
       ASSERT_TRUE(AtRest(f.tg, InGameMenu, f.game().menus.InGameMenu));
     }},
    {"in-game quit confirmation",
     [](PlayFixture& f) {
       StartPlaying(f);
       f.tg.TapKey(Key::Escape);
       ASSERT_TRUE(AtRest(f.tg, InGameMenu, f.game().menus.InGameMenu));
       menus_test::ClickOn(f.tg, f.game().menus.InGameButtons[3]);
       ASSERT_TRUE(AtRest(f.tg, InGameQuitConfirm, f.game().menus.InGameQuit));
     }},
    {"level finished",
     [](PlayFixture& f) {
       StartPlaying(f);
       f.play().Collected = 9;
       FinishBoard(f.game());
       ASSERT_TRUE(AtRest(f.tg, LevelFinished, f.play().FinishedPanel));
     }},
    {"quick game finished",
     [](PlayFixture& f) {
       f.DealQuick(1);
       ASSERT_TRUE(f.RunToPlaying());
       FinishBoard(f.game());
       ASSERT_TRUE(AtRest(f.tg, QuickGameFinished, f.play().QuickFinishedPanel));
     }},
    {"game complete",
     [](PlayFixture& f) {
       StartPlaying(f);
       OpenGameComplete(f.game());
       ASSERT_TRUE(AtRest(f.tg, GameComplete, f.play().GameCompletePanel));
     }},
    {"inactive screen", [](PlayFixture& f) { f.tg.host->SetScreenActive(false); }},
};

TEST(StillFrames, EveryStillScreenIsDrawnOnceAndThenNoMore) {
  for (const StillScreen& screen : kStillScreens) {
    PlayFixture f;
    screen.reach(f);
    if (::testing::Test::HasFatalFailure()) return;
    // The first frame at rest may still show a highlight appearing.
    f.tg.Frames(2);
    const std::int64_t state = f.game().shell.ScreenState;
    EXPECT_EQ(RenderedDuring(f.tg, 300), 0u) << screen.name;
    EXPECT_EQ(f.game().shell.ScreenState, state) << screen.name;
  }
}

TEST(StillFrames, TheMainMenuRestsWithoutDrawingAfterItsSlide) {
  TestGame t;
  ASSERT_TRUE(t.Start());
  // The start-up shows the splash once; the waiting splash draws nothing.
  EXPECT_EQ(t.host->renderedFrames(), 1u);
  EXPECT_EQ(RenderedDuring(t, 100), 0u);
  ASSERT_TRUE(t.RunUntil([](Game& g) { return g.shell.ScreenState == MainMenu; }, 400));
  // The intro's last step and the menu's first frame with the pointer.
  EXPECT_EQ(RenderedDuring(t, 2), 2u);
  EXPECT_EQ(RenderedDuring(t, 300), 0u);
  // The game kept stepping: a flip in every frame, and the start-up's own.
  EXPECT_EQ(t.host->flips(), t.host->inputFramesRead() + 1);
}

TEST(StillFrames, AHoverChangeIsDrawnOnce) {
  TestGame t;
  menus_test::StartToMainMenu(t);
  t.Frames(2);
  const auto [x, y] = menus_test::Centre(t.game->menus.MainMenuButtons[2]);
  // The frame that moves the pointer, then the one that shows the highlight.
  t.MoveMouse(x, y);
  EXPECT_EQ(t.game->menus.MainMenu.CurrentButton, 2);
  const std::vector<int> drawn = RenderedPerFrame(t, 60);
  EXPECT_EQ(drawn[0], 1);  // the pointer moved
  EXPECT_EQ(drawn[1], 1);  // the highlight
  EXPECT_EQ(std::vector<int>(drawn.begin() + 2, drawn.end()), std::vector<int>(58, 0));
}

TEST(StillFrames, TheRisingBoardIsDrawnEverySecondFrame) {
  PlayFixture f;
  f.DealLevel(1);
  ASSERT_TRUE(f.RunToPlaying());
  f.tg.Frames(2);  // the get-ready panel's last frame and the first board
  const std::vector<int> drawn = RenderedPerFrame(f.tg, 120);
  int total = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    total += drawn[i];
    if (i > 0) {
      EXPECT_NE(drawn[i], drawn[i - 1]) << "frame " << i;
    }
  }
  EXPECT_EQ(total, 60);
}

// A game whose frames are composited, small for speed, at the main menu.
class StillPictures : public ::testing::Test {
 protected:
  static TestGameOptions Composited() {
    TestGameOptions options;
    options.host.renderFrames = true;
    options.host.desktop = {1024, 576};
    return options;
  }
  void SetUp() override {
    menus_test::StartToMainMenu(t);
    t.Frames(2);
  }
  TestGame t{Composited()};
};

TEST_F(StillPictures, AnInactiveScreenDrawsOnlyWhenAskedToRepaint) {
  const std::uint32_t logo = t.host->FramePixel(512, 100);
  EXPECT_NE(logo, 0xff000000u);
  t.host->SetScreenActive(false);
  EXPECT_EQ(RenderedDuring(t, 30), 0u);
  t.host->SendWindowEvent(WindowEvent::Repaint);
  EXPECT_EQ(RenderedDuring(t, 1), 1u);
  EXPECT_EQ(t.host->FramePixel(512, 100), logo);
  EXPECT_EQ(RenderedDuring(t, 30), 0u);
}

TEST_F(StillPictures, AScreenshotOfAStillScreenIsThePictureOnTheScreen) {
  ASSERT_EQ(RenderedDuring(t, 120), 0u);
  t.TapKey(Key::F2);
  ASSERT_EQ(t.game->sprites().PixelWidth(SpriteScreenshot), 1024);
  for (std::int64_t y = 0; y < 576; y += 7)
    for (std::int64_t x = 0; x < 1024; x += 5)
      ASSERT_EQ(t.host->SpritePixel(SpriteScreenshot, x, y), t.host->FramePixel(x, y))
          << x << "," << y;
}

}  // namespace
}  // namespace orl::test
