// The shell's table of the large pictures each screen shows, checked
// against what every screen draws on a tour through all of them, and the
// memory the shell keeps by it: what a screen shows is on the screen's
// side, what it does not show has left memory, and a board's end prepares
// the menus' pictures before they are back on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "display/AssetNumbers.h"
#include "game/Play.h"
#include "game/ResultScreens.h"
#include "menus_fixture.h"
#include "shell/ScreenPictures.h"

namespace orl {
namespace {

using platform::Key;
using platform::soft::Residence;

std::set<int> AsSet(std::span<const int> pictures) { return {pictures.begin(), pictures.end()}; }

std::string Names(const std::set<int>& sprites) {
  std::string names;
  for (int sprite : sprites) names += std::to_string(sprite) + " ";
  return names;
}

// A whole game driven frame by frame; every frame's drawn pictures of the
// table are gathered under the screen that drew them.
class ScreenTour {
 public:
  ScreenTour() : t(Options()) {
    menus_test::WriteLanguages(t);
    started = t.Start();
  }

  test::TestGame t;
  bool started = false;
  std::set<int> drawn[kScreenStateCount];
  bool visited[kScreenStateCount] = {};

  Game& game() { return *t.game; }
  std::int64_t state() { return game().shell.ScreenState; }

  void Frame() {
    const std::int64_t drawing = state();
    t.Frames(1);
    visited[drawing] = true;
    const std::set<int> kept = AsSet(KeptPictures());
    for (const auto& call : t.host->currentFrameCalls()) {
      if (kept.count(call.sprite) != 0) drawn[drawing].insert(call.sprite);
    }
  }
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      Frame();
      if (done()) return true;
    }
    return false;
  }
  // The screen reached and its panel (if any) at rest, two frames on.
  bool RunToRest(std::int64_t screen, const PanelState* panel = nullptr) {
    const bool reached = RunUntil(
        [&] { return state() == screen && (panel == nullptr || panel->SlideCounter == 0); });
    Frame();
    Frame();
    return reached;
  }
  void Click(const ButtonRecord& button) {
    const auto [x, y] = menus_test::Centre(button);
    t.host->MoveMouse(x, y);
    t.host->PressLeft();
    Frame();
    Frame();
  }
  void Escape() {
    t.host->TapKey(Key::Escape);
    Frame();
  }

  // What the table says this screen shows is on the screen's side; every
  // other picture of the table is out of memory.
  void ExpectKeptAsShown(const std::string& where) {
    const std::set<int> shown = AsSet(PicturesShownBy(state()));
    for (int sprite : KeptPictures()) {
      const Residence residence = t.host->SpriteResidence(sprite);
      if (shown.count(sprite) != 0) {
        EXPECT_EQ(residence, Residence::Texture) << where << ", sprite " << sprite;
      } else {
        EXPECT_TRUE(residence != Residence::Pixels && residence != Residence::Texture)
            << where << ", sprite " << sprite << " left in memory";
        EXPECT_TRUE(t.host->SpriteResting(sprite)) << where << ", sprite " << sprite;
      }
    }
  }

 private:
  static test::TestGameOptions Options() {
    test::TestGameOptions options = menus_test::MenuOptions();
    options.host.renderFrames = true;
    return options;
  }
};

// Each main menu choice, there and back.
struct MenuChoice {
  int slot;
  std::int64_t screen;
  PanelState& (*panel)(Game&);
};

const MenuChoice kMenuChoices[] = {
    {1, LevelSelect, [](Game& g) -> PanelState& { return g.menus.LevelSelect; }},
    {2, QuickGame, [](Game& g) -> PanelState& { return g.menus.QuickGame; }},
    {3, Settings, [](Game& g) -> PanelState& { return g.menus.Settings.Panel; }},
    {4, Help, [](Game& g) -> PanelState& { return g.menus.Help; }},
    {5, Credits, [](Game& g) -> PanelState& { return g.menus.Credits; }},
    {6, QuitConfirm, [](Game& g) -> PanelState& { return g.menus.Quit; }},
};

TEST(ScreenPictures, TheTableIsWhatEveryScreenDrawsAndTheShellKeepsMemoryByIt) {
  ScreenTour tour;
  ASSERT_TRUE(tour.started);
  Game& g = tour.game();
  ASSERT_TRUE(tour.RunToRest(MainMenu, &g.menus.MainMenu));
  tour.ExpectKeptAsShown("main menu");

  for (const MenuChoice& choice : kMenuChoices) {
    tour.Click(g.menus.MainMenuButtons[choice.slot]);
    ASSERT_TRUE(tour.RunToRest(choice.screen, &choice.panel(g))) << choice.slot;
    tour.ExpectKeptAsShown("menu choice " + std::to_string(choice.slot));
    tour.Escape();
    ASSERT_TRUE(tour.RunToRest(MainMenu, &g.menus.MainMenu)) << choice.slot;
  }

  // A level board, its in-game menu and quit confirmation, its end.
  tour.Click(g.menus.MainMenuButtons[1]);
  ASSERT_TRUE(tour.RunToRest(LevelSelect, &g.menus.LevelSelect));
  const LevelRecord& first = g.levels.At(0, 0);
  tour.t.host->MoveMouse((first.HitLeft + first.HitRight) / 2,
                         (first.HitTop + first.HitBottom) / 2);
  tour.t.host->PressLeft();
  tour.Frame();
  tour.Frame();
  EXPECT_EQ(tour.state(), LevelSelect);
  EXPECT_FALSE(tour.t.host->SpriteResting(SpriteBackground))
      << "the backdrop is prepared while the level select slides out";
  ASSERT_TRUE(tour.RunToRest(Playing));
  tour.ExpectKeptAsShown("playing");
  tour.Escape();
  ASSERT_TRUE(tour.RunToRest(InGameMenu, &g.menus.InGameMenu));
  tour.ExpectKeptAsShown("in-game menu");
  tour.Click(g.menus.InGameButtons[3]);
  ASSERT_TRUE(tour.RunToRest(InGameQuitConfirm, &g.menus.InGameQuit));
  tour.ExpectKeptAsShown("in-game quit confirmation");
  tour.Escape();
  ASSERT_TRUE(tour.RunToRest(InGameMenu, &g.menus.InGameMenu));
  tour.Escape();
  ASSERT_TRUE(tour.RunToRest(Playing));
  g.play.Collected = 9;
  FinishBoard(g);
  ASSERT_TRUE(tour.RunToRest(LevelFinished, &g.play.FinishedPanel));
  tour.ExpectKeptAsShown("level finished");
  EXPECT_TRUE(tour.t.host->SpriteResting(SpriteTitle));
  tour.Click(g.play.FinishedButtons[3]);  // MENU
  EXPECT_EQ(tour.state(), LevelFinished);
  for (int sprite : {SpriteTitle, SpriteLogo, SpriteMainMenuPanel}) {
    EXPECT_FALSE(tour.t.host->SpriteResting(sprite))
        << sprite << ": the menus' pictures are prepared as the board's end slides out";
  }
  ASSERT_TRUE(tour.RunToRest(MainMenu, &g.menus.MainMenu));
  tour.ExpectKeptAsShown("main menu after a board");

  // A quick game to its end.
  tour.Click(g.menus.MainMenuButtons[2]);
  ASSERT_TRUE(tour.RunToRest(QuickGame, &g.menus.QuickGame));
  tour.Click(g.menus.QuickGameButtons[1]);
  ASSERT_TRUE(tour.RunToRest(Playing));
  FinishBoard(g);
  ASSERT_TRUE(tour.RunToRest(QuickGameFinished, &g.play.QuickFinishedPanel));
  tour.ExpectKeptAsShown("quick game finished");
  tour.Click(g.play.QuickFinishedButtons[2]);  // MENU
  ASSERT_TRUE(tour.RunToRest(MainMenu, &g.menus.MainMenu));

  // The whole game completed.
  g.play.GameMode = LevelGame;
  StartBoard(g);
  ASSERT_TRUE(tour.RunToRest(Playing));
  OpenGameComplete(g);
  ASSERT_TRUE(tour.RunToRest(GameComplete, &g.play.GameCompletePanel));
  tour.ExpectKeptAsShown("game complete");
  tour.Escape();
  ASSERT_TRUE(tour.RunToRest(MainMenu, &g.menus.MainMenu));
  tour.ExpectKeptAsShown("main menu after the game's end");

  for (std::int64_t screen = 0; screen < kScreenStateCount; ++screen) {
    ASSERT_TRUE(tour.visited[screen]) << "screen " << screen << " never shown";
    EXPECT_EQ(tour.drawn[screen], AsSet(PicturesShownBy(screen)))
        << "screen " << screen << " drew " << Names(tour.drawn[screen]) << "; the table says "
        << Names(AsSet(PicturesShownBy(screen)));
  }
}

}  // namespace
}  // namespace orl
