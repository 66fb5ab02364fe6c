// Ways out of the result screens shared between their files.
#pragma once

#include <cstdint>

namespace orl {

struct Game;

// NEXT can be chosen with at least one star, below the last level.
bool NextAllowed(const Game& game, std::int64_t stars);

// Leaving the level result: the game-complete panel the first time every
// level has a star, else the main menu with its music.
void LeaveLevelFinished(Game& game);
// Builds the game-complete panel and slides it in.
void OpenGameComplete(Game& game);

}  // namespace orl
