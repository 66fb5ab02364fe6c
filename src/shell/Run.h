// The program's spine: start-up, the main loop and shutdown.
#pragma once

#include "platform/Platform.h"

namespace orl {

struct Game;

// Start-up in its fixed order. False when it ended through an error exit
// (the platform is then already shut down).
bool Startup(Game& game);
// One iteration of the main loop.
void RunFrame(Game& game);
// Normal shutdown: save preferences and scores, close everything.
void Shutdown(Game& game);
// The display went away under the running game: the screen and the window
// went with it; preferences and scores are saved as at a normal end.
void SaveForLostDisplay(Game& game);
// The whole program; the exit status, which is always 0.
int RunGame(platform::Platform& platform);

}  // namespace orl
