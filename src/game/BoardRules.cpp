/*
 * Picks the board spec for the current mode, turns a count of collected tiles into stars and a
 * prize picture, and works out how far the board may rise.
 */
#include "game/BoardRules.h"

#include "display/AssetNumbers.h"
#include "game/Levels.h"
#include "shell/Game.h"

namespace orl {

BoardSpec CurrentBoardSpec(Game& game) {
  if (game.play.GameMode == LevelGame) {
    const LevelRecord& level = game.levels.Current();
    // Filled by position, so the order must follow the fields of QuickBoardRow.
    return {level.Columns,  level.Rows,     level.CellCount, level.CopiesPerKind,
            level.OneStar,  level.TwoStars, level.ThreeStars};
  }
  const QuickBoardRow& row = QuickBoard(game.play.GameMode);
  return {row.Columns, row.Rows, row.Tiles, row.CopiesPerKind,
          row.OneStar, row.TwoStars, row.ThreeStars};
}

std::int64_t StarsFor(const BoardSpec& board, std::int64_t collected) {
  // Reaching a threshold is enough: with 10, 20 and 30, 19 tiles give one star and 20 give two.
  if (collected < board.OneStar) return 0;
  if (collected < board.TwoStars) return 1;
  if (collected < board.ThreeStars) return 2;
  return 3;
}

std::int64_t PrizeFor(const BoardSpec& board, std::int64_t collected) {
  static constexpr std::int64_t kPrizeByStars[] = {SpritePrize4, SpritePrize3, SpritePrize2,
                                                   SpritePrize1};
  return kPrizeByStars[StarsFor(board, collected)];
}

void CountEmptyRows(PlayState& play, std::int64_t tileSize) {
  std::int64_t empty = 0;
  for (std::int64_t r = 0; r <= play.LastRow; ++r) {
    bool rowEmpty = true;
    for (std::int64_t c = 0; c <= play.LastColumn && rowEmpty; ++c)
      rowEmpty = play.Cell(c, r).Kind == 0;
    if (rowEmpty) ++empty;
  }
  play.EmptyRows = empty;
  // Called when no tile is falling, so the empty rows are the top ones. Two of them at 60 pixels
  // give -120, which puts the third row at the top edge.
  play.LimitLine = -(empty * tileSize);
}

}  // namespace orl
