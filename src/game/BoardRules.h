// Size and star thresholds of the board being played, and what they give.
#pragma once

#include <cstdint>

#include "game/Levels.h"

namespace orl {

struct Game;
struct PlayState;

// A level's board has the same fields as a quick game's row.
using BoardSpec = QuickBoardRow;

// The current level's board for GameMode 0, else the quick game's.
BoardSpec CurrentBoardSpec(Game& game);
// 0..3 stars for the collected tiles.
std::int64_t StarsFor(const BoardSpec& board, std::int64_t collected);
// The prize picture for the collected tiles (SpritePrize4 .. SpritePrize1).
std::int64_t PrizeFor(const BoardSpec& board, std::int64_t collected);
// Rows whose cells are all empty, and the time limit that follows.
void CountEmptyRows(PlayState& play, std::int64_t tileSize);

}  // namespace orl
