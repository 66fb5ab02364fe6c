// The result screens over the frozen board: level finished (NEXT, RETRY,
// MENU) and quick game finished (RETRY, MENU).
#include "audio/Music.h"
#include "display/AssetNumbers.h"
#include "game/Levels.h"
#include "game/PanelSlide.h"
#include "game/Play.h"
#include "game/ResultScreens.h"
#include "screens/Menus.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

enum FinishedChoice : std::int64_t { ChoiceNext = 1, ChoiceRetry = 2, ChoiceMenu = 3 };
enum QuickFinishedChoice : std::int64_t { QuickRetry = 1, QuickMenu = 2 };

bool NextAllowed(const Game& game) {
  const bool lastLevel = game.levels.CurrentColumn == 4 && game.levels.CurrentRow == 4;
  return !lastLevel && game.play.Stars != 0;
}

void RetryBoard(Game& game) {
  game.play.KeepMusic = 1;
  StartBoard(game);
  game.play.KeepMusic = 0;
}

void NextBoard(Game& game) {
  LevelState& levels = game.levels;
  std::int64_t column = 0;
  std::int64_t row = 0;
  if (!NextLevel(levels.CurrentColumn, levels.CurrentRow, column, row)) return;
  levels.CurrentColumn = column;
  levels.CurrentRow = row;
  game.play.GameMode = LevelGame;
  StartBoard(game);
}

void BackToMainMenu(Game& game) {
  ReturnToMenuMusic(game);
  EnterMainMenu(game);
}

template <int Slots>
void DrawResult(Game& game, int panelSprite, const PanelState& panel,
                const ButtonTable<Slots>& buttons) {
  DrawPlayingScreen(game);
  platform::Display& display = game.display();
  display.DisplaySprite(SpriteDim, 0, 0, true);
  display.DisplaySprite(panelSprite, panel.X, panel.Y, true);
  for (int i = 1; i <= Slots; ++i)
    display.DisplaySprite(static_cast<int>(buttons[i].Sprite), buttons[i].X, buttons[i].Y, true);
}

// ---- level finished

void DrawLevelFinished(Game& game) {
  DrawResult(game, SpriteFinishedPanel, game.play.FinishedPanel, game.play.FinishedButtons);
}

void StepLevelFinished(Game& game) {
  PlayState& play = game.play;
  if (!SlidePanel(play.FinishedPanel, play.FinishedButtons)) return;
  switch (play.FinishedPanel.CurrentButton) {
    case ChoiceNext:
      NextBoard(game);
      break;
    case ChoiceRetry:
      RetryBoard(game);
      break;
    case ChoiceMenu:
      LeaveLevelFinished(game);
      break;
    default:
      break;
  }
}

void HoverLevelFinished(Game& game) {
  PlayState& play = game.play;
  PanelState& panel = play.FinishedPanel;
  if (panel.SlideCounter != 0) return;
  std::int64_t slot = SlotUnder(play.FinishedButtons, game.input.mouseX, game.input.mouseY);
  if (slot == ChoiceNext && !NextAllowed(game)) slot = 0;
  if (slot == panel.CurrentButton) return;
  panel.CurrentButton = slot;
  SetFinishedButtons(game, slot, play.Stars);
}

void ClickLevelFinished(Game& game) {
  PanelState& panel = game.play.FinishedPanel;
  if (panel.SlideCounter == 0 && panel.CurrentButton >= 1) panel.SlideCounter = -kSlideFrames;
}

void EscapeLevelFinished(Game& game) { LeaveLevelFinished(game); }

// ---- quick game finished

void DrawQuickFinished(Game& game) {
  DrawResult(game, SpriteQuickFinishedPanel, game.play.QuickFinishedPanel,
             game.play.QuickFinishedButtons);
}

void StepQuickFinished(Game& game) {
  PlayState& play = game.play;
  if (!SlidePanel(play.QuickFinishedPanel, play.QuickFinishedButtons)) return;
  if (play.QuickFinishedPanel.CurrentButton == QuickRetry) RetryBoard(game);
  if (play.QuickFinishedPanel.CurrentButton == QuickMenu) BackToMainMenu(game);
}

void HoverQuickFinished(Game& game) {
  PlayState& play = game.play;
  PanelState& panel = play.QuickFinishedPanel;
  if (panel.SlideCounter != 0) return;
  const std::int64_t slot =
      SlotUnder(play.QuickFinishedButtons, game.input.mouseX, game.input.mouseY);
  if (slot == panel.CurrentButton) return;
  panel.CurrentButton = slot;
  SetQuickFinishedButtons(game, slot);
}

void ClickQuickFinished(Game& game) {
  PanelState& panel = game.play.QuickFinishedPanel;
  if (panel.SlideCounter == 0 && panel.CurrentButton >= 1) panel.SlideCounter = -kSlideFrames;
}

void EscapeQuickFinished(Game& game) { BackToMainMenu(game); }

}  // namespace

void LeaveLevelFinished(Game& game) {
  std::int64_t starred = 0;
  for (const auto& column : game.levels.LevelTable)
    for (const LevelRecord& level : column)
      if (level.BestStars >= 1) ++starred;
  if (starred == kLevelColumns * kLevelRows && game.settings.Completed == 0) {
    game.settings.Completed = 1;
    OpenGameComplete(game);
    return;
  }
  BackToMainMenu(game);
}

const ScreenHandlers kLevelFinishedScreen{DrawLevelFinished, StepLevelFinished,
                                          HoverLevelFinished, ClickLevelFinished,
                                          EscapeLevelFinished};
const ScreenHandlers kQuickGameFinishedScreen{DrawQuickFinished, StepQuickFinished,
                                              HoverQuickFinished, ClickQuickFinished,
                                              EscapeQuickFinished};

}  // namespace orl
