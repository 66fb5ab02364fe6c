#include "PanelTour.h"

#include <algorithm>

#include "display/AssetNumbers.h"
#include "game/Play.h"
#include "game/ResultScreens.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Menus.h"
#include "shell/Game.h"
#include "shell/Run.h"

namespace orl {

namespace {

constexpr std::int64_t kMargin = 12;  // screen pixels around a panel
constexpr int kMostFrames = 400;

bool RunUntil(Game& game, const std::function<bool()>& done) {
  for (int i = 0; i < kMostFrames; ++i) {
    if (done()) return true;
    RunFrame(game);
  }
  return done();
}

bool AtRest(Game& game, const PanelState& panel) {
  return RunUntil(game, [&panel] { return panel.SlideCounter == 0; });
}

// The panel's sprite where the panel is, with a margin, within the screen.
ShotArea AreaOf(Game& game, const PanelState& panel, int sprite) {
  const std::int64_t w = game.layout.ScreenWidth, h = game.layout.ScreenHeight;
  const std::int64_t left = std::max<std::int64_t>(panel.X - kMargin, 0);
  const std::int64_t top = std::max<std::int64_t>(panel.Y - kMargin, 0);
  const std::int64_t right = std::min(panel.X + game.sprites().Width(sprite) + kMargin, w);
  const std::int64_t bottom = std::min(panel.Y + game.sprites().Height(sprite) + kMargin, h);
  return {left, top, right - left, bottom - top};
}

struct Stop {
  const char* name;
  std::function<void(Game&)> open;  // from wherever the tour is
  PanelState& panel;
  int sprite;
};

// Result panels come up the way the end of a board brings them.
std::function<void(Game&)> SlideIn(PanelState& panel, std::int64_t state,
                                   std::function<void(Game&)> build) {
  return [&panel, state, build](Game& game) {
    build(game);
    panel.SlideCounter = kSlideFrames;
    game.shell.ScreenState = state;
  };
}

void StartFirstLevel(Game& game) {
  game.levels.CurrentColumn = 0;
  game.levels.CurrentRow = 0;
  game.play.GameMode = LevelGame;
  StartBoard(game);
}

// 74 of the 75 stars, so every line of the game-complete panel shows.
void CompleteNearlyAll(Game& game) {
  for (std::int64_t n = 0; n < 25; ++n) game.levels.At(n % 5, n / 5).BestStars = n == 0 ? 2 : 3;
  OpenGameComplete(game);
}

}  // namespace

bool TourPanels(Game& game, platform::headless::HeadlessPlatform& host, const ShotTaken& shot) {
  MenuState& m = game.menus;
  PlayState& play = game.play;
  host.MoveMouse(0, 0);  // the pointer on no button, outside every panel
  const Stop stops[] = {
      {"main menu", [](Game&) {}, m.MainMenu, SpriteMainMenuPanel},
      {"level select", OpenLevelSelect, m.LevelSelect, SpriteLevelSelectPanel},
      {"quick game", OpenQuickGame, m.QuickGame, SpriteQuickGamePanel},
      {"settings", OpenSettings, m.Settings.Panel, SpriteSettingsPanel},
      {"help", OpenHelp, m.Help, SpriteHelpPanel},
      {"credits", OpenCredits, m.Credits, SpriteCreditsPanel},
      {"quit", OpenQuitConfirm, m.Quit, SpriteQuitPanel},
      {"get ready", StartFirstLevel, play.GetReadyPanel, SpriteGetReadyPanel},
      {"in-game menu", OpenInGameMenu, m.InGameMenu, SpriteInGameMenuPanel},
      {"in-game quit", OpenInGameQuitConfirm, m.InGameQuit, SpriteQuitPanel},
      {"level finished",
       SlideIn(play.FinishedPanel, LevelFinished,
               [](Game& g) {
                 BuildLevelFinished(g, 2, 1);
                 SetFinishedButtons(g, 0, 2);
               }),
       play.FinishedPanel, SpriteFinishedPanel},
      {"quick game finished (297 tiles)",
       SlideIn(play.QuickFinishedPanel, QuickGameFinished,
               [](Game& g) {
                 BuildQuickFinished(g, 3, 297, 1);
                 SetQuickFinishedButtons(g, 0);
               }),
       play.QuickFinishedPanel, SpriteQuickFinishedPanel},
      {"game complete", CompleteNearlyAll, play.GameCompletePanel, SpriteGameCompletePanel},
  };
  for (const Stop& stop : stops) {
    stop.open(game);
    // The get-ready panel rests a second and leaves by itself; the in-game
    // menu needs the board it pauses.
    if (!AtRest(game, stop.panel)) return false;
    RunFrame(game);  // the frame shown at rest
    shot(stop.name, AreaOf(game, stop.panel, stop.sprite));
    if (stop.sprite == SpriteGetReadyPanel &&
        !RunUntil(game, [&game] { return game.shell.ScreenState == Playing; }))
      return false;
  }
  return true;
}

}  // namespace orl
