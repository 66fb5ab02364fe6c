/*
 * Carries the values chosen on the settings screen into the current settings and makes them take
 * effect. The order matters: the language is loaded before any panel is rebuilt, so the new texts
 * are there to be drawn. A reopened screen goes on to the title intro; otherwise the settings
 * panel slides out.
 */
#include "screens/SettingsApply.h"

#include <string>

#include "audio/Music.h"
#include "display/AssetNumbers.h"
#include "display/Assets.h"
#include "display/Metrics.h"
#include "display/Screen.h"
#include "display/WindowSizes.h"
#include "game/Play.h"
#include "persist/Languages.h"
#include "screens/Menus.h"
#include "screens/PanelMechanics.h"
#include "shell/Game.h"
#include "shell/Navigation.h"

namespace orl {

namespace {

void StopIfPlaying(Game& game, int sound) {
  if (game.sound().Status(sound, game.audio.MusicChannel) == platform::SoundStatus::Playing)
    StopMusicSound(game, sound, game.audio.MusicChannel);
}

// Only a real switch does anything; when both values agree the music is left alone.
void ApplyMusic(Game& game) {
  const std::int64_t pending = game.menus.Settings.PendingMusic;
  if (game.settings.Music == 1 && pending == 0) {
    StopIfPlaying(game, SoundMusic1);
    StopIfPlaying(game, static_cast<int>(game.audio.GameTrack));
    game.settings.Music = 0;
    game.log.LogWrite(LogLine("Music:", "OFF"));
  } else if (game.settings.Music == 0 && pending == 1) {
    game.settings.Music = 1;
    StartMenuMusic(game);
    game.log.LogWrite(LogLine("Music:", "ON"));
  }
}

void ApplySounds(Game& game) {
  game.settings.Sounds = game.menus.Settings.PendingSounds;
  game.log.LogWrite(LogLine("Sounds:", game.settings.Sounds == 1 ? "ON" : "OFF"));
}

// A new mode, or a new size while windowed, needs the screen reopened.
bool NeedsReopen(Game& game) {
  const SettingsScreenState& pending = game.menus.Settings;
  const SettingsRecord& current = game.settings;
  if (pending.PendingScreen != current.GameScreen) return true;
  // The pending size starts out as the fitting size, so it is compared with that and not with the
  // stored one. If stored size 3 opens as 2, an untouched pending 2 is no change.
  return current.GameScreen == 1 &&
         pending.PendingResolution != FittingResolution(game, current.Resolution);
}

// True when the language changed.
bool ApplyLanguage(Game& game) {
  const std::string& pending = game.menus.Settings.PendingLanguage;
  if (pending == game.settings.Language) return false;
  game.settings.Language = pending;
  // The result of the load only goes to the log; the language counts as changed either way.
  const int loaded =
      LoadLanguage(game.languages, game.shell.GameDir + "Orlimen.languages", pending);
  game.log.LogWrite(LogLine("Load language (" + pending + "):", loaded ? "OK" : "FAILED"));
  return true;
}

// Every panel in the new language, the screen staying as it is.
void RebuildPanels(Game& game) {
  BuildMainMenu(game);
  const PanelState& mainMenu = game.menus.MainMenu;
  // The rebuilt menu waits a whole slide below its rest position, so taking off kSlideFrames steps
  // gives the resting Y.
  MakeMainMenuRectsFinal(game, mainMenu.Y - kSlideFrames * mainMenu.SlideStep);
  BuildInGameMenu(game);
  BuildCredits(game);
  BuildHelp(game);
  BuildQuitConfirm(game);
  BuildGameComplete(game);
  BuildLevelSelect(game, 1);
  BuildQuickGame(game);
  // Mode 0 leaves the panel's place and rectangles alone, since it is still on show and slides out
  // next.
  BuildSettings(game, 0);
  BuildLevelFinished(game, 0, 1);
  BuildQuickFinished(game, 0, 0, 1);
}

// Closes and opens the screen with the pending mode and size, reloads all
// artwork and rebuilds every panel, then plays the title intro again.
void ReopenScreen(Game& game) {
  const SettingsScreenState& pending = game.menus.Settings;
  ReopenGameScreen(game, pending.PendingScreen, ChosenResolution(game, pending.PendingResolution));
  ComputeScreenMetrics(game);
  ReloadAllAssets(game);
  FinishOpening(game);
  MovePointerTo(game, game.layout.ScreenWidth / 2, game.layout.ScreenHeight / 2);
  // Counting from 0 again gives the logo its full time standing still.
  game.menus.TitleFrameCount = 0;
  game.shell.ScreenState = TitleIntro;
}

}  // namespace

void ApplySettings(Game& game) {
  ApplyMusic(game);
  ApplySounds(game);
  game.shell.IgnoreNextDeactivate = NeedsReopen(game) ? 1 : 0;
  const bool reopen = game.shell.IgnoreNextDeactivate == 1;
  // ReopenScreen rebuilds the panels itself, so they are not built twice.
  if (ApplyLanguage(game) && !reopen) RebuildPanels(game);
  if (reopen) {
    ReopenScreen(game);
    return;
  }
  PanelState& panel = game.menus.Settings.Panel;
  panel.CurrentButton = 0;
  StartSlideOut(panel);
}

}  // namespace orl
