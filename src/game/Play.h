// Entry points of play used by other subsystems.
#pragma once

#include <cstdint>
#include <string>

namespace orl {

struct Game;

// Deals the board for GameMode (and the current level) and opens GetReady.
void StartBoard(Game& game);
void FinishBoard(Game& game);

void BuildLevelFinished(Game& game, std::int64_t stars, int layout);
void BuildQuickFinished(Game& game, std::int64_t stars, std::int64_t collected, int layout);
void BuildGameComplete(Game& game);
// Redraws one level's cell on the level-select panel.
void RefreshLevelCell(Game& game, std::int64_t column, std::int64_t row);

// Backdrop, indicators and board: what every state from Playing up shows first.
void DrawPlayingScreen(Game& game);
// Level label, prize indicator and menu button (GetReady and up).
void DrawIndicators(Game& game);

// Panels and sprites rebuilt at every board start.
void BuildGetReady(Game& game, const std::string& subtitle);
void BuildLevelLabel(Game& game, const std::string& text);

// Button pictures of the result panels: slot k highlighted (0 = none).
void SetFinishedButtons(Game& game, std::int64_t slot, std::int64_t stars);
void SetQuickFinishedButtons(Game& game, std::int64_t slot);

// One frame of the playing board: rise, falls, time limit.
void BoardUpdate(Game& game);
// A left-button press at (x, y) while playing: menu button or a tile.
void PlayingClick(Game& game, std::int64_t x, std::int64_t y);

}  // namespace orl
