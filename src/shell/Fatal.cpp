#include "shell/Fatal.h"

#include <algorithm>

#include "shell/Game.h"
#include "shell/Shutdown.h"

namespace orl {

std::string ErrorBoxTitle(Game& game) {
  return "Orlimen::" + game.languages.Text("tErrorERROR");
}

void FatalError(Game& game, const std::string& messageKey, const std::string& suffix) {
  game.display().MessageBox(ErrorBoxTitle(game), game.languages.Text(messageKey) + suffix);
  throw ErrorExit{};
}

void EndAfterUnexpectedError(Game& game, const std::string& what) noexcept {
  try {
    std::string line = what;
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    game.log.LogWrite(LogLine("Unexpected error:", line));
    // A full-screen picture would hide the box.
    platform::Display& display = game.display();
    if (display.ScreenIsOpen()) display.CloseScreen();
    if (display.WindowIsOpen()) display.CloseWindow();
    display.MessageBox(ErrorBoxTitle(game), game.languages.Text("tErrorASSET"));
  } catch (...) {
    // Nothing more can be told; the platform is still shut down.
  }
  try {
    ShutdownPlatform(game);
  } catch (...) {
    // The process ends next; what is left open, the system closes.
  }
}

}  // namespace orl
