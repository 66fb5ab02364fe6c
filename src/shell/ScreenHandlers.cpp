/*
 * Turns a screen number into that screen's table of handlers, with a valid reference for any
 * number.
 */
#include "shell/ScreenHandlers.h"

#include "shell/ScreenState.h"

namespace orl {

const ScreenHandlers& HandlersFor(long long screenState) {
  // The number is the index, so the order must follow the ScreenState values.
  static constexpr const ScreenHandlers* kByState[kScreenStateCount] = {
      &kSplashScreen,      &kTitleIntroScreen,   &kMainMenuScreen,        &kLevelSelectScreen,
      &kQuickGameScreen,   &kHelpScreen,         &kCreditsScreen,         &kSettingsScreen,
      &kQuitConfirmScreen, &kGetReadyScreen,     &kPlayingScreen,         &kInGameMenuScreen,
      &kInGameQuitConfirmScreen, &kLevelFinishedScreen, &kQuickGameFinishedScreen,
      &kGameCompleteScreen};
  // Out-of-range numbers get this table of null entries.
  static constexpr ScreenHandlers kNothing{};
  if (screenState < 0 || screenState >= kScreenStateCount) return kNothing;
  return *kByState[screenState];
}

}  // namespace orl
