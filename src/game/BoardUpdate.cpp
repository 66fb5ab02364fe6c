// The board is the clock: it rises one pixel every second frame and time is
// up when its topmost row that still holds a tile reaches the top edge.
#include <cstdint>

#include "audio/Music.h"
#include "game/BoardRules.h"
#include "game/Falls.h"
#include "game/Levels.h"
#include "game/Play.h"
#include "shell/Game.h"

namespace orl {

namespace {

void Rise(Game& game) {
  PlayState& play = game.play;
  if (play.RiseToggle != 1) {
    play.RiseToggle = 1;
    return;
  }
  play.RiseToggle = 0;
  game.layout.OffsetY -= 1;
  for (BoardCell& cell : play.Board) {
    cell.CellTop -= 1;
    cell.CellBottom -= 1;
  }
}

// Best stars of the level, and the next level opens with at least one star.
void RecordLevelResult(Game& game) {
  LevelState& levels = game.levels;
  const std::int64_t stars = game.play.Stars;
  LevelRecord& level = levels.Current();
  if (stars > level.BestStars) {
    level.BestStars = static_cast<std::int8_t>(stars);
    RefreshLevelCell(game, levels.CurrentColumn, levels.CurrentRow);
  }
  std::int64_t nextColumn = 0;
  std::int64_t nextRow = 0;
  if (!NextLevel(levels.CurrentColumn, levels.CurrentRow, nextColumn, nextRow)) return;
  LevelRecord& next = levels.At(nextColumn, nextRow);
  if (next.Locked == 1 && stars >= 1) {
    RefreshLevelCell(game, nextColumn, nextRow);
    next.Locked = 0;
  }
}

}  // namespace

void BoardUpdate(Game& game) {
  PlayState& play = game.play;
  if (game.layout.OffsetY <= play.LimitLine) {
    FinishBoard(game);
    return;
  }
  if (play.Falling != 0) {
    RunFallFrame(game);
    return;
  }
  Rise(game);
}

void FinishBoard(Game& game) {
  PlayState& play = game.play;
  play.Stars = StarsFor(CurrentBoardSpec(game), play.Collected);
  if (play.GameMode == LevelGame) {
    RecordLevelResult(game);
    play.FinishedPanel.CurrentButton = 0;
    BuildLevelFinished(game, play.Stars, 0);
    SetFinishedButtons(game, 0, play.Stars);
    play.PlayEnabled = 0;
    play.FinishedPanel.SlideCounter = kSlideFrames;
  } else {
    play.QuickFinishedPanel.CurrentButton = 0;
    BuildQuickFinished(game, play.Stars, play.Collected, 0);
    SetQuickFinishedButtons(game, 0);
    play.PlayEnabled = 0;
    play.QuickFinishedPanel.SlideCounter = kSlideFrames;
  }
  StopBoardMusic(game);
  PlayJingle(game);
  game.shell.ScreenState = play.GameMode == LevelGame ? LevelFinished : QuickGameFinished;
}

}  // namespace orl
