// TEMPORARY while the subsystems are being written in parallel: weak
// placeholders that keep the program linking; every real definition
// overrides them. This file is deleted once all of them exist.
#include "audio/Music.h"
#include "display/Text.h"
#include "game/Levels.h"
#include "game/Play.h"
#include "persist/Languages.h"
#include "persist/Preferences.h"
#include "screens/Menus.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

#define ORL_WEAK __attribute__((weak))

namespace orl {

// The parameter types must match the headers exactly, because they are part of the linked symbol:
// with a different type the line would define another overload, and the declared function would
// stay undefined. Each body leaves the game untouched, so a caller such as Startup, which calls
// StartMenuMusic, simply carries on.
ORL_WEAK void BuildMainMenu(Game&) {}
ORL_WEAK void MakeMainMenuRectsFinal(Game&, std::int64_t) {}
ORL_WEAK void BuildInGameMenu(Game&) {}
ORL_WEAK void BuildSettings(Game&, int) {}
ORL_WEAK void BuildCredits(Game&) {}
ORL_WEAK void BuildHelp(Game&) {}
ORL_WEAK void BuildQuitConfirm(Game&) {}
ORL_WEAK void BuildLevelSelect(Game&, int) {}
ORL_WEAK void BuildQuickGame(Game&) {}
ORL_WEAK void EnterMainMenu(Game&) {}
ORL_WEAK void OpenInGameMenu(Game&) {}
ORL_WEAK void DrawTitleBackdrop(Game&) {}
ORL_WEAK void LoadFonts(Game&) {}
ORL_WEAK void StartBoard(Game&) {}
ORL_WEAK void FinishBoard(Game&) {}
ORL_WEAK void BuildLevelFinished(Game&, std::int64_t, int) {}
ORL_WEAK void BuildQuickFinished(Game&, std::int64_t, std::int64_t, int) {}
ORL_WEAK void BuildGameComplete(Game&) {}
ORL_WEAK void RefreshLevelCell(Game&, std::int64_t, std::int64_t) {}
ORL_WEAK void DrawPlayingScreen(Game&) {}
ORL_WEAK void StartMenuMusic(Game&) {}
ORL_WEAK void StopMusicSound(Game&, int, std::int64_t) {}
ORL_WEAK void ChooseGameTrack(Game&) {}
ORL_WEAK void PlayCollectSound(Game&) {}
ORL_WEAK void PlayJingle(Game&) {}
ORL_WEAK void MusicKey(Game&) {}
ORL_WEAK void SoundsKey(Game&) {}
ORL_WEAK void VolumeKeys(Game&) {}
ORL_WEAK void PauseMusic(Game&) {}
ORL_WEAK void ResumeMusic(Game&) {}

// Empty braces leave the entries at their null defaults, which stands for a screen that does
// nothing. The tables must still exist as objects, since HandlersFor takes the address of each
// one. A const at namespace scope is local to its file unless declared extern.
ORL_WEAK extern const ScreenHandlers kSplashScreen{};
ORL_WEAK extern const ScreenHandlers kTitleIntroScreen{};
ORL_WEAK extern const ScreenHandlers kMainMenuScreen{};
ORL_WEAK extern const ScreenHandlers kLevelSelectScreen{};
ORL_WEAK extern const ScreenHandlers kQuickGameScreen{};
ORL_WEAK extern const ScreenHandlers kHelpScreen{};
ORL_WEAK extern const ScreenHandlers kCreditsScreen{};
ORL_WEAK extern const ScreenHandlers kSettingsScreen{};
ORL_WEAK extern const ScreenHandlers kQuitConfirmScreen{};
ORL_WEAK extern const ScreenHandlers kGetReadyScreen{};
ORL_WEAK extern const ScreenHandlers kPlayingScreen{};
ORL_WEAK extern const ScreenHandlers kInGameMenuScreen{};
ORL_WEAK extern const ScreenHandlers kInGameQuitConfirmScreen{};
ORL_WEAK extern const ScreenHandlers kLevelFinishedScreen{};
ORL_WEAK extern const ScreenHandlers kQuickGameFinishedScreen{};
ORL_WEAK extern const ScreenHandlers kGameCompleteScreen{};

}  // namespace orl
