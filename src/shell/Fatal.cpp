#include "shell/Fatal.h"

#include "shell/Game.h"

namespace orl {

std::string ErrorBoxTitle(Game& game) {
  return "Orlimen::" + game.languages.Text("tErrorERROR");
}

void FatalError(Game& game, const std::string& messageKey, const std::string& suffix) {
  game.display().MessageBox(ErrorBoxTitle(game), game.languages.Text(messageKey) + suffix);
  throw ErrorExit{};
}

}  // namespace orl
