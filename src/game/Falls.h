// Tiles falling into the gaps that a collected triple leaves.
#pragma once

namespace orl {

struct Game;

// After a match: every tile above a gap gets the number of rows it falls.
void StartFalls(Game& game);
// One frame of falling: an eighth of a tile, a whole row every eighth frame.
void RunFallFrame(Game& game);

}  // namespace orl
