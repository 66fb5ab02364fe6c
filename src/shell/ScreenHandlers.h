// Each screen's entry points, called by the main loop for the current
// ScreenState. A null entry means the screen does nothing at that point.
#pragma once

#include <cstdint>

namespace orl {

struct Game;
struct FocusTargets;

struct ScreenHandlers {
  void (*Draw)(Game&) = nullptr;    // the whole picture of this screen (pointer excluded)
  void (*Step)(Game&) = nullptr;    // animation, timers, slides, game logic
  void (*Hover)(Game&) = nullptr;   // highlight under the mouse
  void (*Click)(Game&) = nullptr;   // left button pressed (once per press)
  void (*Escape)(Game&) = nullptr;  // Escape released
  // What can be clicked now, in reading order (the keys' and the pad's focus
  // moves over it); a screen without it has nothing to focus.
  void (*Targets)(Game&, FocusTargets&) = nullptr;
  // The screen this one is leaving for (its panel sliding out), or -1 while
  // it stays or cannot tell yet.
  std::int64_t (*Heading)(const Game&) = nullptr;
};

// Defined by the screens' own files.
extern const ScreenHandlers kSplashScreen;
extern const ScreenHandlers kTitleIntroScreen;
extern const ScreenHandlers kMainMenuScreen;
extern const ScreenHandlers kLevelSelectScreen;
extern const ScreenHandlers kQuickGameScreen;
extern const ScreenHandlers kHelpScreen;
extern const ScreenHandlers kCreditsScreen;
extern const ScreenHandlers kSettingsScreen;
extern const ScreenHandlers kQuitConfirmScreen;
extern const ScreenHandlers kGetReadyScreen;
extern const ScreenHandlers kPlayingScreen;
extern const ScreenHandlers kInGameMenuScreen;
extern const ScreenHandlers kInGameQuitConfirmScreen;
extern const ScreenHandlers kLevelFinishedScreen;
extern const ScreenHandlers kQuickGameFinishedScreen;
extern const ScreenHandlers kGameCompleteScreen;

// Indexed by ScreenState.
const ScreenHandlers& HandlersFor(long long screenState);

}  // namespace orl
