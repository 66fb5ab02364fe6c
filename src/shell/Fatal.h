// The one way a run ends early: a message box, then the error exit.
#pragma once

#include <string>

namespace orl {

struct Game;

// "Orlimen::" + the text of "tErrorERROR".
std::string ErrorBoxTitle(Game& game);
// Shows the box with the text of messageKey (+ suffix) and ends the run.
[[noreturn]] void FatalError(Game& game, const std::string& messageKey,
                             const std::string& suffix = "");

}  // namespace orl
