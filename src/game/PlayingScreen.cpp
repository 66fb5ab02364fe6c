// The playing screen: backdrop, indicators and the board; its clicks go to
// the board and the menu button.
#include "display/AssetNumbers.h"
#include "game/Play.h"
#include "screens/Menus.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

void DrawBoard(Game& game) {
  const PlayState& play = game.play;
  platform::Display& display = game.display();
  for (std::int64_t c = 0; c <= play.LastColumn; ++c) {
    for (std::int64_t r = 0; r <= play.LastRow; ++r) {
      const BoardCell& cell = play.Cell(c, r);
      if (cell.Kind == 0) continue;
      display.DisplaySprite(static_cast<int>(cell.Kind), cell.CellLeft, cell.CellTop, true);
      if (cell.Selected != 0)
        display.DisplaySprite(SpriteSelected, cell.CellLeft, cell.CellTop, true);
    }
  }
}

void StepPlaying(Game& game) {
  if (game.play.PlayEnabled != 0) BoardUpdate(game);
}

void ClickPlaying(Game& game) { PlayingClick(game, game.input.mouseX, game.input.mouseY); }

void EscapePlaying(Game& game) { OpenInGameMenu(game); }

}  // namespace

void DrawIndicators(Game& game) {
  const Layout& layout = game.layout;
  platform::Display& display = game.display();
  display.DisplaySprite(SpriteLevelPanel, layout.LevelPanelX, layout.LevelPanelY, true);
  display.DisplaySprite(static_cast<int>(game.play.PrizeIndicator), layout.PrizeX, layout.PrizeY,
                        true);
  display.DisplaySprite(SpriteMenuButton, layout.MenuButtonX, layout.MenuButtonY, true);
}

void DrawPlayingScreen(Game& game) {
  game.display().DisplaySprite(SpriteBackground, 0, 0, false);
  DrawIndicators(game);
  if (!game.play.Board.empty()) DrawBoard(game);
}

const ScreenHandlers kPlayingScreen{DrawPlayingScreen, StepPlaying, nullptr, ClickPlaying,
                                    EscapePlaying};

}  // namespace orl
