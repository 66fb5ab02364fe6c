// Start-up, in its fixed order; every later step relies on the earlier ones.
#include <filesystem>
#include <string>
#include <system_error>

#include "audio/Music.h"
#include "display/Assets.h"
#include "display/Metrics.h"
#include "display/Screen.h"
#include "game/Levels.h"
#include "persist/DesktopLanguages.h"
#include "persist/Languages.h"
#include "persist/Preferences.h"
#include "persist/SafeFile.h"
#include "shell/Fatal.h"
#include "shell/Game.h"
#include "shell/LogHeader.h"
#include "shell/Paths.h"
#include "shell/Run.h"
#include "shell/ScreenHandlers.h"
#include "shell/ScreenPictures.h"
#include "shell/Shutdown.h"

namespace orl {

namespace {

void ChoosePaths(Game& game) {
  ShellState& shell = game.shell;
  shell.Parameters = game.platform.system.Parameters();
  shell.GameDir = DirectoryPart(game.platform.system.ProgramPath());
  shell.UserDir = UserDataPath(game, "Kelvaro/Orlimen");
  shell.SaveTo = shell.GameDir;
}

// Preferences next to the program make every write go there; otherwise the
// per-user folder is used (created on first start). A folder that cannot be
// looked at (a home the player may not enter, a loop of links) is treated as
// missing: its creation fails quietly and the defaults stand.
void ChoosePreferencesLocation(Game& game) {
  ShellState& shell = game.shell;
  if (LoadPreferences(game.settings, shell.GameDir)) return;
  std::error_code error;
  if (!std::filesystem::exists(shell.UserDir, error)) CreatePath(shell.UserDir);
  LoadPreferences(game.settings, shell.UserDir);
  shell.SaveTo = shell.UserDir;
  if (game.settings.Language.empty()) {
    shell.DesktopLanguages = DesktopLanguages(
        [&game](const std::string& name) { return game.platform.system.Environment(name); });
    // The desktop's first wish until the languages are known.
    game.settings.Language =
        shell.DesktopLanguages.empty() ? "en_GB" : shell.DesktopLanguages.front();
  }
}

// A save killed before its rename leaves its new file behind; those of
// processes that have ended are removed.
void RemoveLeftoversOfEndedSaves(Game& game) {
  const auto alive = [&game](std::int64_t pid) { return game.platform.system.ProcessAlive(pid); };
  for (const char* name : {kPreferencesFile, kScoresFile})
    RemoveSaveLeftovers(game.shell.SaveTo + name, alive);
}

void OpenLogIfAsked(Game& game) {
  const auto& parameters = game.shell.Parameters;
  if (parameters.empty() || parameters[0] != "/LOG") return;
  const std::string timestamp =
      FormatDateTime(game.platform.clock.Now(), "%yyyy-%mm-%dd--%hh-%ii-%ss");
  game.log.LogOpen(game.shell.SaveTo + "Log " + timestamp + ".log", "Orlimen");
  game.log.LogEnable();
  WriteLogHeader(game, timestamp.c_str());
}

void ChooseLanguage(Game& game) {
  const std::string source = game.shell.GameDir + "Orlimen.languages";
  ScanLanguages(game.languages, source);
  WriteAvailableLanguages(game);

  if (!game.shell.DesktopLanguages.empty()) {
    const std::string served =
        LanguageForWishes(game.languages.LanguageList, game.shell.DesktopLanguages);
    game.settings.Language = served.empty() ? "en_GB" : served;
  }
  bool available = false;
  for (const LanguageListEntry& entry : game.languages.LanguageList)
    if (entry.Id == game.settings.Language) available = true;
  if (!available) game.settings.Language = "en_GB";

  const int loaded = LoadLanguage(game.languages, source, game.settings.Language);
  game.log.LogWrite(LogLine("Load language (" + game.settings.Language + "):", loaded ? "OK" : "FAILED"));
}

void StartSubsystem(Game& game, bool ok, const char* label, const char* name) {
  game.log.LogWrite(LogLine(label, ok ? "OK" : "FAILED"));
  if (!ok) FatalError(game, "tErrorSUBSYSTEM", std::string("  : ") + name);
}

// A sound service that cannot run at all ends the game; one without a sound
// device runs silently, the player plays muted and the log says FAILED.
void StartSound(Game& game) {
  if (!game.sound().Init()) StartSubsystem(game, false, "InitSound:", "Sound");
  game.log.LogWrite(LogLine("InitSound:", game.sound().Audible() ? "OK" : "FAILED"));
}

// The splash is on the screen while the rest of the artwork and the panels
// are made, so the player sees the game at once rather than nothing for the
// better part of a second. The main loop's first frame shows the same
// picture, and the splash then runs its full time.
void ShowSplashFirst(Game& game) {
  // The screen as the end of the start-up leaves it (rate, filtering, the
  // window shown), so that the main loop need not draw the splash again.
  FinishOpening(game);
  platform::Display& display = game.display();
  display.Clear(platform::Colour{0, 0, 0, 255});
  HandlersFor(Splash).Draw(game);
  display.Flip();
}

void StartSubsystems(Game& game) {
  StartSubsystem(game, game.display().InitSprites(), "InitSprite:", "Sprite");
  StartSubsystem(game, game.display().InitKeyboard(), "InitKeyboard:", "Keyboard");
  StartSubsystem(game, game.display().InitMouse(), "InitMouse:", "Mouse");
  StartSound(game);
}

}  // namespace

bool Startup(Game& game) {
  try {
    ChoosePaths(game);
    ChoosePreferencesLocation(game);
    RemoveLeftoversOfEndedSaves(game);
    OpenLogIfAsked(game);
    WriteInitialSettings(game);
    ChooseLanguage(game);
    StartSubsystems(game);
    QueryScreenSize(game);
    LoadFontAndSounds(game);
    if (!OpenGameScreen(game)) ScreenFailed(game);
    ComputeScreenMetrics(game);
    BuildLevelTable(game.levels);
    LoadScores(game.levels, game.shell.SaveTo);
    LoadTitleAndSplash(game);
    ShowSplashFirst(game);
    // What the splash does not show rests from its loading on.
    FollowScreenPictures(game);
    LoadOtherAssets(game, false);
    FinishOpening(game);
    StartMenuMusic(game);
    game.shell.ScreenState = Splash;
    // Only now is everything a save writes loaded.
    game.display().WhenDisplayLost([&game] { SaveForLostDisplay(game); });
    return true;
  } catch (const ErrorExit&) {
    ShutdownPlatform(game);
    return false;
  }
}

}  // namespace orl
