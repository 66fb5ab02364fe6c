// State of the menu screens: the title sequence, the main menu and every
// menu panel with its buttons, the settings screen's pending values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "screens/Panel.h"

namespace orl {

// One language of the settings screen's language row.
struct LanguageButton {
  std::int64_t NormalSprite = 0;
  std::int64_t HoverSprite = 0;
};

// The sprites of one window size of the settings screen (0 = none yet).
struct ResolutionRow {
  std::int64_t NormalSprite = 0;
  std::int64_t HoverSprite = 0;
  std::int64_t FadedSprite = 0;
};

inline constexpr std::size_t kResolutionCount = 10;

struct SettingsScreenState {
  PanelState Panel;  // X, Y are SettingsX, SettingsY
  // 1 language, 2 music, 3 sound effects, 4 screen mode, 5 window size,
  // 6 apply, 7 cancel; only 1..5 are drawn.
  ButtonTable<7> SettingsButtons;

  std::string PendingLanguage;
  std::int64_t PendingMusic = 0;
  std::int64_t PendingSounds = 0;
  std::int64_t PendingScreen = 0;
  std::int64_t PendingResolution = 0;

  std::int64_t LanguagePosition = 0;  // current element of LanguageList
  std::vector<LanguageButton> LanguageButtons;
  std::array<ResolutionRow, kResolutionCount> ResolutionRows{};
};

struct MenuState {
  std::int64_t TitleFrameCount = 0;

  // The main menu's width before rounding; the square panels and all
  // labelled buttons are sized from it.
  float MainMenuFloatWidth = 0.0f;

  PanelState MainMenu;
  ButtonTable<6> MainMenuButtons;

  PanelState LevelSelect;
  ButtonTable<1> LevelSelectBackArea;

  PanelState QuickGame;
  ButtonTable<5> QuickGameButtons;  // 1..4 difficulties, 5 the close mark

  PanelState Help;
  ButtonTable<1> HelpBackArea;

  PanelState Credits;
  ButtonTable<1> CreditsBackArea;

  // The two quit confirmations share a picture but not their place; their
  // CurrentButton is the choice (0 none, 1 YES, 2 NO).
  PanelState Quit;
  ButtonTable<2> QuitAreas;
  PanelState InGameQuit;
  ButtonTable<2> InGameQuitAreas;
  std::int64_t ReturnToMenu = 0;

  PanelState InGameMenu;
  ButtonTable<3> InGameButtons;

  // Set when the level select or quick game slides out to start a board.
  std::int64_t PendingStart = 0;

  SettingsScreenState Settings;
};

}  // namespace orl
