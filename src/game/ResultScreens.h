// Ways out of the result screens shared between their files.
#pragma once

namespace orl {

struct Game;

// Leaving the level result: the game-complete panel the first time every
// level has a star, else the main menu with its music.
void LeaveLevelFinished(Game& game);
// Builds the game-complete panel and slides it in.
void OpenGameComplete(Game& game);

}  // namespace orl
