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
}  // namespace orl
