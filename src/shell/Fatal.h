// The ways a run ends early: a message box, then the error exit.
#pragma once

#include <string>

namespace orl {

struct Game;

// "Orlimen::" + the text of "tErrorERROR".
std::string ErrorBoxTitle(Game& game);
// Shows the box with the text of messageKey (+ suffix) and ends the run.
[[noreturn]] void FatalError(Game& game, const std::string& messageKey,
                             const std::string& suffix = "");
// The last resort for a failure that no other rule handles (an exception
// from anywhere in the run): logs "Unexpected error:" with what happened,
// closes the screen, shows the box of an unreadable game file and shuts the
// platform down. Nothing is saved.
void EndAfterUnexpectedError(Game& game, const std::string& what) noexcept;

}  // namespace orl
