// A tile falls one row in eight frames. The mark of a selected tile travels
// with it, so the player sees the selection where the tile is.
#include "game/Falls.h"

#include <cstdint>

#include "game/BoardRules.h"
#include "shell/Game.h"

namespace orl {

namespace {

constexpr std::int64_t kFallFramesPerRow = 8;

// Moves every falling tile one row down. The cell it leaves had been shifted
// down by `shifted` pixels and goes back to its grid place.
void MoveFallingTilesDown(PlayState& play, std::int64_t shifted) {
  for (std::int64_t c = 0; c <= play.LastColumn; ++c) {
    for (std::int64_t r = play.LastRow - 1; r >= 0; --r) {
      BoardCell& cell = play.Cell(c, r);
      if (cell.FallCount <= 0) continue;
      BoardCell& below = play.Cell(c, r + 1);
      below.Kind = cell.Kind;
      below.FallCount = static_cast<std::int8_t>(cell.FallCount - 1);
      below.Selected = cell.Selected;
      for (std::int64_t i = 0; i < play.Selection.Count; ++i)
        if (play.Selection[i] == CellPosition{c, r}) play.Selection[i].Row = r + 1;
      cell.CellTop -= shifted;
      cell.CellBottom -= shifted;
      cell.Kind = 0;
      cell.FallCount = 0;
      cell.Selected = 0;
    }
  }
}

bool AnyFalling(const PlayState& play) {
  for (const BoardCell& cell : play.Board)
    if (cell.FallCount > 0) return true;
  return false;
}

}  // namespace

void StartFalls(Game& game) {
  PlayState& play = game.play;
  // A match during a fall: the row step under way ends at once, so that no
  // tile is left between two rows.
  if (play.Falling != 0 && play.FallFrame > 0)
    MoveFallingTilesDown(play, play.FallFrame * game.layout.TileEighth);

  // Every column, not only those of the match: a fall that was still running
  // elsewhere goes on.
  play.Falling = 0;
  for (std::int64_t c = 0; c <= play.LastColumn; ++c) {
    std::int64_t emptyBelow = 0;
    for (std::int64_t r = play.LastRow; r >= 0; --r) {
      BoardCell& cell = play.Cell(c, r);
      cell.FallCount = 0;
      if (cell.Kind == 0) {
        ++emptyBelow;
      } else if (emptyBelow > 0) {
        cell.FallCount = static_cast<std::int8_t>(emptyBelow);
        play.Falling = 1;
      }
    }
  }
  play.FallFrame = 0;
  // A match that makes nothing fall can still empty a row.
  if (play.Falling == 0) CountEmptyRows(play, game.layout.TileSize);
}

void RunFallFrame(Game& game) {
  PlayState& play = game.play;
  const std::int64_t eighth = game.layout.TileEighth;
  for (std::int64_t c = 0; c <= play.LastColumn; ++c) {
    for (std::int64_t r = 0; r < play.LastRow; ++r) {
      BoardCell& cell = play.Cell(c, r);
      if (cell.FallCount <= 0) continue;
      cell.CellTop += eighth;
      cell.CellBottom += eighth;
    }
  }
  if (++play.FallFrame < kFallFramesPerRow) return;

  MoveFallingTilesDown(play, game.layout.TileSize);
  play.Falling = AnyFalling(play) ? 1 : 0;
  play.FallFrame = 0;
  if (play.Falling == 0) CountEmptyRows(play, game.layout.TileSize);
}

}  // namespace orl
