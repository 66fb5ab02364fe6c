// The result screens over the frozen board: level finished (NEXT, RETRY,
// MENU) and quick game finished (RETRY, MENU).
#include "audio/Music.h"
#include "display/AssetNumbers.h"
#include "game/Levels.h"
#include "game/Play.h"
#include "game/ResultScreens.h"
#include "screens/Menus.h"
#include "screens/PanelMechanics.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

// Runs both result panels through two handler tables. A click only starts the panel's slide-out;
// the step handler then moves the panel and acts on CurrentButton once SlidePanel returns true.
// Escape skips the slide and leaves at once. The enum values serve both as choices and as button
// slot numbers, with slot 0 meaning no button, so they have to match the order of the button
// tables.
enum FinishedChoice : std::int64_t { ChoiceNext = 1, ChoiceRetry = 2, ChoiceMenu = 3 };
enum QuickFinishedChoice : std::int64_t { QuickRetry = 1, QuickMenu = 2 };

// KeepMusic is up only while StartBoard runs. It has to drop again here, because NextBoard calls
// StartBoard without setting the flag and would otherwise inherit it.
void RetryBoard(Game& game) {
  game.play.KeepMusic = 1;
  StartBoard(game);
  game.play.KeepMusic = 0;
}

// StartBoard is given nothing but the game, so the new position and the mode must be stored before
// the call. The locals take NextLevel's answer, so a refusal leaves the current level as it was
// and starts no board.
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

// Paints back to front: board, dimming, panel, buttons. Slots is deduced from the table's type, so
// the button count drawn follows the table passed in.
template <int Slots>
void DrawResult(Game& game, int panelSprite, const PanelState& panel,
                const ButtonTable<Slots>& buttons) {
  DrawPlayingScreen(game);
  game.display().DisplaySprite(SpriteDim, 0, 0, true);
  DrawPanel(game, panel, panelSprite);
  DrawSlots(game, buttons, Slots);
}

// Adapter for UpdateHighlightAt, whose callback gets only the game and a slot, while
// SetFinishedButtons needs the stars as well.
void HighlightFinished(Game& game, std::int64_t slot) {
  SetFinishedButtons(game, slot, game.play.Stars);
}

// ---- level finished

void DrawLevelFinished(Game& game) {
  DrawResult(game, SpriteFinishedPanel, game.play.FinishedPanel, game.play.FinishedButtons);
}

void StepLevelFinished(Game& game) {
  PlayState& play = game.play;
  // Until SlidePanel returns true the frame ends here, so the choice below waits for the slide.
  if (!SlidePanel(play.FinishedPanel, play.FinishedButtons, 3)) return;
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
    // Any other value, such as 0 for no button, starts nothing.
    default:
      break;
  }
}

void HoverLevelFinished(Game& game) {
  PlayState& play = game.play;
  PanelState& panel = play.FinishedPanel;
  // Hovering counts only while the panel is still. Otherwise a mouse movement during the slide-out
  // could replace the clicked choice before StepLevelFinished reads it.
  if (panel.SlideCounter != 0) return;
  std::int64_t slot = SlotUnder(play.FinishedButtons, 3, game.input.mouseX, game.input.mouseY);
  if (slot == ChoiceNext && !NextAllowed(game, play.Stars)) slot = 0;  // a grey NEXT is no button
  UpdateHighlightAt(game, panel, slot, HighlightFinished);
}

void ClickLevelFinished(Game& game) { StartSlideOutIfChosen(game.play.FinishedPanel); }

// Shares the MENU button's exit, so the check for a completed game is made on this way out too.
void EscapeLevelFinished(Game& game) { LeaveLevelFinished(game); }

// A grey NEXT refuses as a click does; the first choice is the first button
// that can be chosen.
void TargetsLevelFinished(Game& game, FocusTargets& table) {
  const PlayState& play = game.play;
  const bool next = NextAllowed(game, play.Stars);
  // NEXT goes in as a range of one slot because it alone depends on a condition; slots 2 to 3
  // follow as a range that can always be chosen.
  AddFocusSlots(table, play.FinishedButtons, ChoiceNext, ChoiceNext, next);
  AddFocusSlots(table, play.FinishedButtons, ChoiceRetry, ChoiceMenu, true);
  table.first = next ? ChoiceNext : ChoiceRetry;
  table.ready = AtRest(play.FinishedPanel);
}

// ---- quick game finished

void DrawQuickFinished(Game& game) {
  DrawResult(game, SpriteQuickFinishedPanel, game.play.QuickFinishedPanel,
             game.play.QuickFinishedButtons);
}

void StepQuickFinished(Game& game) {
  PlayState& play = game.play;
  if (!SlidePanel(play.QuickFinishedPanel, play.QuickFinishedButtons, 2)) return;
  if (play.QuickFinishedPanel.CurrentButton == QuickRetry)
    RetryBoard(game);
  else if (play.QuickFinishedPanel.CurrentButton == QuickMenu)
    BackToMainMenu(game);
}

// Both buttons can be chosen at any time, so no slot needs filtering out first as in
// HoverLevelFinished.
void HoverQuickFinished(Game& game) {
  UpdateHighlight(game, game.play.QuickFinishedPanel, game.play.QuickFinishedButtons, 2,
                  SetQuickFinishedButtons);
}

void ClickQuickFinished(Game& game) { StartSlideOutIfChosen(game.play.QuickFinishedPanel); }

void EscapeQuickFinished(Game& game) { BackToMainMenu(game); }

void TargetsQuickFinished(Game& game, FocusTargets& table) {
  AddFocusSlots(table, game.play.QuickFinishedButtons, QuickRetry, QuickMenu, true);
  table.first = QuickRetry;
  table.ready = AtRest(game.play.QuickFinishedPanel);
}

// The chosen button, once the panel slides out: a board or the menus.
std::int64_t HeadingLevelFinished(const Game& game) {
  const PanelState& panel = game.play.FinishedPanel;
  // Zero or a positive counter means no slide-out is under way, so there is no destination yet and
  // -1 is returned.
  if (panel.SlideCounter >= 0) return -1;
  // NEXT and RETRY both lead to a board and share one answer.
  return panel.CurrentButton == ChoiceMenu ? MainMenu : GetReady;
}

std::int64_t HeadingQuickFinished(const Game& game) {
  const PanelState& panel = game.play.QuickFinishedPanel;
  if (panel.SlideCounter >= 0) return -1;
  return panel.CurrentButton == QuickMenu ? MainMenu : GetReady;
}

}  // namespace

bool NextAllowed(const Game& game, std::int64_t stars) {
  // Both indices must be at their end: a level in the last column but an earlier row is not the
  // last one.
  const bool lastLevel = game.levels.CurrentColumn == kLevelColumns - 1 &&
                         game.levels.CurrentRow == kLevelRows - 1;
  return !lastLevel && stars != 0;
}

void LeaveLevelFinished(Game& game) {
  std::int64_t starred = 0;
  for (const auto& column : game.levels.LevelTable)
    for (const LevelRecord& level : column)
      if (level.BestStars >= 1) ++starred;
  // Completed is set before the panel opens, so the next call fails this test and goes to the main
  // menu even though all levels still have stars.
  if (starred == kLevelColumns * kLevelRows && game.settings.Completed == 0) {
    game.settings.Completed = 1;
    OpenGameComplete(game);
    return;
  }
  BackToMainMenu(game);
}

// The entries are matched by position. The first five handlers have the same signature, so
// swapping two of them would still compile.
const ScreenHandlers kLevelFinishedScreen{DrawLevelFinished,    StepLevelFinished,
                                          HoverLevelFinished,   ClickLevelFinished,
                                          EscapeLevelFinished,  TargetsLevelFinished,
                                          HeadingLevelFinished};
const ScreenHandlers kQuickGameFinishedScreen{DrawQuickFinished,    StepQuickFinished,
                                              HoverQuickFinished,   ClickQuickFinished,
                                              EscapeQuickFinished,  TargetsQuickFinished,
                                              HeadingQuickFinished};

}  // namespace orl
