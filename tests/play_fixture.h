// A started game for the play tests: boards started directly or through the
// menus, cells found and clicked, the board's pictures counted.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/Levels.h"
#include "game/Play.h"
#include "shell/Game.h"
#include "support/TestGame.h"

namespace orl::test {

inline TestGameOptions FastGameOptions(bool render = false) {
  TestGameOptions options;
  options.host.renderFrames = render;
  return options;
}

// Level number 1..25 to its (column, row) in the level table.
inline std::pair<std::int64_t, std::int64_t> LevelPosition(int level) {
  return {(level - 1) % 5, (level - 1) / 5};
}

class PlayFixture {
 public:
  explicit PlayFixture(TestGameOptions options = FastGameOptions()) : tg(std::move(options)) {
    tg.ToMainMenu();
  }

  Game& game() { return *tg.game; }
  PlayState& play() { return tg.game->play; }

  // Deals a level board directly, as the level select does after its slide-out.
  void DealLevel(int level) {
    const auto [column, row] = LevelPosition(level);
    game().levels.CurrentColumn = column;
    game().levels.CurrentRow = row;
    play().GameMode = LevelGame;
    StartBoard(game());
  }
  void DealQuick(std::int64_t mode) {
    play().GameMode = mode;
    StartBoard(game());
  }
  // Frames until the get-ready panel has gone and the board plays.
  bool RunToPlaying() {
    return tg.RunUntil([](Game& g) { return g.shell.ScreenState == Playing; }, 400);
  }
  void StartLevel(int level) {
    DealLevel(level);
    RunToPlaying();
  }

  std::int64_t CentreX(std::int64_t c, std::int64_t r) {
    const BoardCell& cell = play().Cell(c, r);
    return (cell.CellLeft + cell.CellRight) / 2;
  }
  std::int64_t CentreY(std::int64_t c, std::int64_t r) {
    const BoardCell& cell = play().Cell(c, r);
    return (cell.CellTop + cell.CellBottom) / 2;
  }
  // The board's click rule at the centre of a cell (no frame runs).
  void ClickCell(std::int64_t c, std::int64_t r) {
    PlayingClick(game(), CentreX(c, r), CentreY(c, r));
  }
  // Through the main loop: press in one frame, release in the next.
  void PressCell(std::int64_t c, std::int64_t r) { tg.Click(CentreX(c, r), CentreY(c, r)); }

  // Fills a column from the top with the given pictures (0 = empty).
  void SetColumn(std::int64_t c, const std::vector<std::int64_t>& kinds) {
    for (std::size_t r = 0; r < kinds.size(); ++r)
      play().Cell(c, static_cast<std::int64_t>(r)).Kind = kinds[r];
  }
  std::vector<std::int64_t> Column(std::int64_t c) {
    std::vector<std::int64_t> kinds;
    for (std::int64_t r = 0; r <= play().LastRow; ++r) kinds.push_back(play().Cell(c, r).Kind);
    return kinds;
  }
  // Number of selected cells on the board.
  int SelectedCount() {
    int count = 0;
    for (const BoardCell& cell : play().Board) count += cell.Selected != 0 ? 1 : 0;
    return count;
  }
  // Board updates until no tile falls any more; false if it never settles.
  bool SettleFalls(int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && play().Falling != 0; ++i) BoardUpdate(game());
    return play().Falling == 0;
  }

  TestGame tg;
};

// How often each picture lies on the board.
inline std::map<std::int64_t, std::int64_t> PictureCounts(const PlayState& play) {
  std::map<std::int64_t, std::int64_t> counts;
  for (const BoardCell& cell : play.Board)
    if (cell.Kind != 0) ++counts[cell.Kind];
  return counts;
}

// Every cell at its place in the grid below the board's top edge.
inline bool CellsOnGrid(const Game& game) {
  const PlayState& play = game.play;
  const std::int64_t tile = game.layout.TileSize;
  for (std::int64_t c = 0; c <= play.LastColumn; ++c) {
    for (std::int64_t r = 0; r <= play.LastRow; ++r) {
      const BoardCell& cell = play.Cell(c, r);
      if (cell.CellLeft != game.layout.OffsetX + c * tile) return false;
      if (cell.CellTop != game.layout.OffsetY + r * tile) return false;
      if (cell.CellRight != cell.CellLeft + tile || cell.CellBottom != cell.CellTop + tile)
        return false;
    }
  }
  return true;
}

}  // namespace orl::test
