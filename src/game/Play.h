// Entry points of play used by other subsystems.
#pragma once

#include <cstdint>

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
