// Clicks on the playing board: three tiles of one picture, clicked one after
// another anywhere on the board, are collected.
#include <cstdint>

#include "audio/Music.h"
#include "game/BoardRules.h"
#include "game/Falls.h"
#include "game/Play.h"
#include "screens/Menus.h"
#include "shell/Game.h"

namespace orl {

namespace {

bool OnMenuButton(const Layout& layout, std::int64_t x, std::int64_t y) {
  return layout.MenuButtonX < x && x < layout.MenuButtonRight && layout.MenuButtonY < y &&
         y < layout.MenuButtonBottom;
}

// The first cell, column by column, whose rectangle holds the point strictly.
bool FindCell(const PlayState& play, std::int64_t x, std::int64_t y, CellPosition& found) {
  for (std::int64_t c = 0; c <= play.LastColumn; ++c) {
    for (std::int64_t r = 0; r <= play.LastRow; ++r) {
      const BoardCell& cell = play.Cell(c, r);
      if (cell.CellLeft < x && x < cell.CellRight && cell.CellTop < y && y < cell.CellBottom) {
        found = {c, r};
        return true;
      }
    }
  }
  return false;
}

void ClearSelection(PlayState& play) {
  for (std::int64_t i = 0; i < play.Selection.Count; ++i)
    play.Cell(play.Selection[i].Column, play.Selection[i].Row).Selected = 0;
  play.Selection.Clear();
}

// A tile of another picture starts the selection anew with that tile.
void SelectCell(PlayState& play, CellPosition at) {
  BoardCell& cell = play.Cell(at.Column, at.Row);
  SelectionList& list = play.Selection;
  if (list.Count == 1 && list[0] == at) return;
  if (list.Count == 2 && cell.Selected == 1) return;
  if (list.Count >= 1 && play.Cell(list[0].Column, list[0].Row).Kind != cell.Kind)
    ClearSelection(play);
  cell.Selected = 1;
  list.Append(at);
}

void CollectSelection(Game& game) {
  PlayState& play = game.play;
  PlayCollectSound(game);
  for (std::int64_t i = 0; i < play.Selection.Count; ++i) {
    BoardCell& cell = play.Cell(play.Selection[i].Column, play.Selection[i].Row);
    cell.Selected = 0;
    cell.Kind = 0;
  }
  play.Collected += 3;
  play.PrizeIndicator = PrizeFor(CurrentBoardSpec(game), play.Collected);
  if (play.Collected == play.TotalTiles) {
    FinishBoard(game);
    return;
  }
  StartFalls(game);
  play.Selection.Clear();
}

}  // namespace

void PlayingClick(Game& game, std::int64_t x, std::int64_t y) {
  PlayState& play = game.play;
  if (play.PlayEnabled == 0) return;
  if (OnMenuButton(game.layout, x, y)) {
    OpenInGameMenu(game);
    return;
  }
  CellPosition at;
  if (FindCell(play, x, y, at) && play.Cell(at.Column, at.Row).Kind != 0) SelectCell(play, at);
  if (play.Selection.Count == 3) CollectSelection(game);
}

}  // namespace orl
