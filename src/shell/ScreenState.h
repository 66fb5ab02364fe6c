// Which screen is current; decides what is drawn, stepped, clicked and what
// Escape does.
#pragma once

#include <cstdint>

namespace orl {

enum ScreenState : std::int64_t {
  Splash = 0,
  TitleIntro = 1,
  MainMenu = 2,
  LevelSelect = 3,
  QuickGame = 4,
  Help = 5,
  Credits = 6,
  Settings = 7,
  QuitConfirm = 8,
  GetReady = 9,
  Playing = 10,
  InGameMenu = 11,
  InGameQuitConfirm = 12,
  LevelFinished = 13,
  QuickGameFinished = 14,
  GameComplete = 15,
};

inline constexpr int kScreenStateCount = 16;

}  // namespace orl
