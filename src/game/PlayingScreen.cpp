// The playing screen: backdrop, indicators and the board; its clicks go to
// the board and the menu button.
#include <algorithm>
#include <cstdlib>

#include "display/AssetNumbers.h"
#include "game/Play.h"
#include "screens/Menus.h"
#include "shell/Game.h"
#include "shell/NavigationState.h"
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

// The board's things for the focus: the menu button, then every tile of
// which at least a quarter is on the screen, row by row; a tile is named by
// its cell, column * kColumnStride + row.
constexpr std::int64_t kMenuButtonTarget = 1000000;
constexpr std::int64_t kColumnStride = 1000;

// The first choice: the tile nearest the board's middle in the lowest row
// that is wholly on the screen (or else the lowest row seen at all).
std::int64_t MiddleOfLowestRow(const Game& game, const FocusTargets& table) {
  const Layout& layout = game.layout;
  const std::int64_t middle = layout.OffsetX + (game.play.LastColumn + 1) * layout.TileSize / 2;
  std::int64_t best = kNoFocus;
  bool bestWhole = false;
  std::int64_t bestRow = -1, bestOffset = 0;
  for (const FocusTarget& t : table.targets) {
    if (t.id == kMenuButtonTarget) continue;
    const bool whole = t.Top >= 0 && t.Bottom <= layout.ScreenHeight;
    const std::int64_t row = t.id % kColumnStride;
    const std::int64_t offset = std::abs((t.Left + t.Right) / 2 - middle);
    const bool better =
        best == kNoFocus || (whole && !bestWhole) ||
        (whole == bestWhole && (row > bestRow || (row == bestRow && offset < bestOffset)));
    if (!better) continue;
    best = t.id;
    bestWhole = whole;
    bestRow = row;
    bestOffset = offset;
  }
  return best;
}

void TargetsPlaying(Game& game, FocusTargets& table) {
  const Layout& layout = game.layout;
  const PlayState& play = game.play;
  table.follow = true;
  table.ready = play.PlayEnabled != 0;
  table.Add(kMenuButtonTarget, layout.MenuButtonX, layout.MenuButtonY, layout.MenuButtonRight,
            layout.MenuButtonBottom, false);
  const std::int64_t least = std::max<std::int64_t>(layout.TileSize / 4, 1);
  for (std::int64_t r = 0; r <= play.LastRow && !play.Board.empty(); ++r) {
    for (std::int64_t c = 0; c <= play.LastColumn; ++c) {
      const BoardCell& cell = play.Cell(c, r);
      const std::int64_t seen =
          std::min(cell.CellBottom, layout.ScreenHeight) - std::max<std::int64_t>(cell.CellTop, 0);
      if (cell.Kind == 0 || seen < least) continue;
      table.Add(c * kColumnStride + r, cell.CellLeft, cell.CellTop, cell.CellRight,
                cell.CellBottom, false);
      table.targets.back().look = cell.Kind;
    }
  }
  table.first = MiddleOfLowestRow(game, table);
}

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

const ScreenHandlers kPlayingScreen{DrawPlayingScreen, StepPlaying,   nullptr,
                                    ClickPlaying,      EscapePlaying, TargetsPlaying};

}  // namespace orl
