#include "shell/Shutdown.h"

#include "display/AssetNumbers.h"
#include "game/Levels.h"
#include "persist/Preferences.h"
#include "shell/Game.h"
#include "shell/Run.h"

namespace orl {

void ShutdownPlatform(Game& game) {
  platform::Display& display = game.display();
  if (display.ScreenIsOpen()) display.CloseScreen();
  if (display.WindowIsOpen()) display.CloseWindow();
  for (int sound : {SoundMusic1, SoundMusic2, SoundMusic3, SoundJingle, SoundCollect})
    game.sound().Stop(sound, -1);
  game.log.Close();
}

void Shutdown(Game& game) {
  SavePreferences(game.settings, game.shell.SaveTo);
  SaveScores(game.levels, game.shell.SaveTo);
  ShutdownPlatform(game);
}

int RunGame(platform::Platform& platform) {
  Game game(platform);
  if (!Startup(game)) return 0;
  try {
    while (game.shell.QuitRequested == 0) RunFrame(game);
  } catch (const ErrorExit&) {
    // A failed screen reopen or asset reload: nothing is saved.
    ShutdownPlatform(game);
    return 0;
  }
  Shutdown(game);
  return 0;
}

}  // namespace orl
