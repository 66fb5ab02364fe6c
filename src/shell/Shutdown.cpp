#include "shell/Shutdown.h"

#include <exception>
#include <string>

#include "display/AssetNumbers.h"
#include "game/Levels.h"
#include "persist/Preferences.h"
#include "shell/Fatal.h"
#include "shell/Game.h"
#include "shell/Run.h"

namespace orl {

void ShutdownPlatform(Game& game) {
  platform::Display& display = game.display();
  // From here on a lost display has nothing more to save.
  display.WhenDisplayLost({});
  if (display.ScreenIsOpen()) display.CloseScreen();
  if (display.WindowIsOpen()) display.CloseWindow();
  for (int sound : {SoundMusic1, SoundMusic2, SoundMusic3, SoundJingle, SoundCollect})
    game.sound().Stop(sound, -1);
  game.log.Close();
}

namespace {

// A folder that takes no new file makes a save rewrite the old file where it
// is; the log tells, as that save could not be all or nothing.
void LogSave(Game& game, const char* name, SaveOutcome outcome) {
  if (!outcome.inPlace) return;
  game.log.LogWrite(LogLine(std::string("Save in place (") + name + "):", outcome ? "OK" : "FAILED"));
}

void SaveGameFiles(Game& game) {
  LogSave(game, kPreferencesFile, SavePreferences(game.settings, game.shell.SaveTo));
  LogSave(game, kScoresFile, SaveScores(game.levels, game.shell.SaveTo));
}

void StartLoopAndEnd(Game& game) {
  if (!Startup(game)) return;
  try {
    while (game.shell.QuitRequested == 0) RunFrame(game);
  } catch (const ErrorExit&) {
    // A failed screen reopen or asset reload: nothing is saved.
    ShutdownPlatform(game);
    return;
  }
  Shutdown(game);
}

}  // namespace

void SaveForLostDisplay(Game& game) {
  game.log.LogWrite(LogLine("Display:", "LOST"));
  SaveGameFiles(game);
  game.log.Close();
}

void Shutdown(Game& game) {
  game.display().WhenDisplayLost({});
  SaveGameFiles(game);
  ShutdownPlatform(game);
}

int RunGame(platform::Platform& platform) {
  Game game(platform);
  // Whatever else goes wrong ends the run like the other failures: a box,
  // nothing saved, status 0.
  try {
    StartLoopAndEnd(game);
  } catch (const std::exception& error) {
    EndAfterUnexpectedError(game, error.what());
  } catch (...) {
    EndAfterUnexpectedError(game, "unknown");
  }
  return 0;
}

}  // namespace orl
