// Closing everything the platform holds for the game.
#pragma once

namespace orl {

struct Game;

// Closes screen and window, stops the sounds, removes the font's temporary
// copy and closes the log (which writes its last lines).
void ShutdownPlatform(Game& game);

}  // namespace orl
