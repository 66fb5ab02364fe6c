// Entry points of the menu screens used by other subsystems.
#pragma once

#include <cstdint>

namespace orl {

struct Game;

// Builders (run at start-up, after a language change and after a reopen).
void BuildMainMenu(Game& game);
void MakeMainMenuRectsFinal(Game& game, std::int64_t offset);  // adds offset to Top/Bottom
void BuildInGameMenu(Game& game);
void BuildSettings(Game& game, int mode);
void BuildCredits(Game& game);
void BuildHelp(Game& game);
void BuildQuitConfirm(Game& game);
void BuildLevelSelect(Game& game, int place);
void BuildQuickGame(Game& game);

// Slides the main menu in with nothing highlighted.
void EnterMainMenu(Game& game);
// From Playing, by Escape or the menu button.
void OpenInGameMenu(Game& game);
// Draws the title backdrop and the logo (every menu screen starts with them).
void DrawTitleBackdrop(Game& game);

// The main menu panel with its six buttons where they are now.
void DrawMainMenuPanel(Game& game);

// Opening the screens the main menu leads to (each slides in, nothing lit).
void OpenLevelSelect(Game& game);
void OpenQuickGame(Game& game);
void OpenSettings(Game& game);
void OpenHelp(Game& game);
void OpenCredits(Game& game);
void OpenQuitConfirm(Game& game);
// From the in-game menu's QUIT.
void OpenInGameQuitConfirm(Game& game);

// The settings screen's rows follow the pending values; k lights one row.
void HighlightSettings(Game& game, std::int64_t k);

}  // namespace orl
