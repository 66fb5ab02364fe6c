// Every game starts here: the board is dealt, placed just below the screen
// and introduced by the get-ready panel.
#include <algorithm>
#include <span>
#include <string>

#include "audio/Music.h"
#include "display/AssetNumbers.h"
#include "game/BoardRules.h"
#include "game/FillPlaceholder.h"
#include "game/Levels.h"
#include "game/Play.h"
#include "shell/Game.h"

namespace orl {

namespace {

// Language keys by GameMode 1..4.
constexpr const char* kGetReadyKeys[] = {"", "tGetReadyEASY", "tGetReadyMEDIUM",
                                         "tGetReadyHARD", "tGetReadyINSANE"};
// Slot 0 only fills the place of mode 0; IsQuickMode keeps it from being read.
constexpr const char* kLevelLabelKeys[] = {"", "tGuiLevelEASY", "tGuiLevelMEDIUM",
                                           "tGuiLevelHARD", "tGuiLevelINSANE"};

// Guards the key tables above: any mode outside the range is treated as a level game and uses the
// current level's name.
bool IsQuickMode(std::int64_t mode) { return mode >= QuickEasy && mode <= QuickInsane; }

std::string GetReadySubtitle(Game& game) {
  const std::int64_t mode = game.play.GameMode;
  if (IsQuickMode(mode)) return game.languages.Text(kGetReadyKeys[mode]);
  return FillPlaceholder(game.languages.Text("tGetReadyLEVEL"), game.levels.Current().Name);
}

std::string LevelLabelText(Game& game) {
  const std::int64_t mode = game.play.GameMode;
  if (IsQuickMode(mode)) return game.languages.Text(kLevelLabelKeys[mode]);
  return game.levels.Current().Name;
}

// The first pictures of the shuffled tile table, each CopiesPerKind times
// (the last possibly fewer), in a doubly shuffled order.
void DealTiles(Game& game, const BoardSpec& board) {
  PlayState& play = game.play;
  std::span<std::int64_t> tiles(game.assets.TileSprites);
  // Shuffles the assets' own table in place, so each deal starts from the order the last one left.
  game.platform.random.Shuffle(tiles);
  play.Deal.assign(static_cast<std::size_t>(board.Tiles), 0);
  std::size_t kind = 0;
  std::int64_t count = 0;
  for (std::int64_t& tile : play.Deal) {
    // With 12 tiles and 3 copies, the first four pictures appear three times each. If the board
    // needs more kinds than there are pictures, the last picture is used for the rest.
    tile = tiles[std::min(kind, tiles.size() - 1)];
    if (++count == board.CopiesPerKind) {
      ++kind;
      count = 0;
    }
  }
  game.platform.random.Shuffle(play.Deal);
  game.platform.random.Shuffle(play.Deal);
}

void PlaceBoard(Game& game, const BoardSpec& board) {
  PlayState& play = game.play;
  Layout& layout = game.layout;
  const std::int64_t tile = layout.TileSize;
  // A screen 800 wide with 6 columns of 50 gives 400 - 150 = 250.
  layout.OffsetX = layout.ScreenWidth / 2 - (tile * board.Columns) / 2;
  layout.OffsetY = layout.ScreenHeight + 1;
  play.LastColumn = board.Columns - 1;
  play.LastRow = board.Rows - 1;
  play.TotalTiles = board.Tiles;

  play.Rows = board.Rows;
  // Fresh cells also drop the selection marks and fall counts of the previous board.
  play.Board.assign(static_cast<std::size_t>(board.Columns * board.Rows), BoardCell{});
  std::size_t k = 0;
  for (std::int64_t c = 0; c <= play.LastColumn; ++c) {
    for (std::int64_t r = 0; r <= play.LastRow; ++r) {
      BoardCell& cell = play.Cell(c, r);
      // The deal runs down each column in turn. Cells beyond it get 0, the empty kind: 18 tiles on
      // 5 columns by 4 rows leave the last two cells of the last column empty.
      cell.Kind = k < play.Deal.size() ? play.Deal[k] : 0;
      cell.CellLeft = layout.OffsetX + c * tile;
      cell.CellTop = layout.OffsetY + r * tile;
      cell.CellRight = cell.CellLeft + tile;
      cell.CellBottom = cell.CellTop + tile;
      ++k;
    }
  }
}

// A limit of 0 lets the board rise until its first row meets the top edge; CountEmptyRows lowers
// it as rows empty. The prize starts at the picture for no stars.
void ResetBoardValues(PlayState& play) {
  play.Falling = 0;
  play.FallFrame = 0;
  play.Collected = 0;
  play.EmptyRows = 0;
  play.LimitLine = 0;
  play.Stars = 0;
  play.PrizeIndicator = SpritePrize4;
}

}  // namespace

// The deal must come before the placing, which copies play.Deal into the cells, and both must use
// the same board spec.
void StartBoard(Game& game) {
  PlayState& play = game.play;
  const BoardSpec board = CurrentBoardSpec(game);
  play.PlayEnabled = 0;  // until the get-ready panel has gone
  BuildGetReady(game, GetReadySubtitle(game));
  BuildLevelLabel(game, LevelLabelText(game));
  DealTiles(game, board);
  PlaceBoard(game, board);
  play.Selection.Clear();
  StartBoardMusic(game);
  ResetBoardValues(play);
  play.GetReadyPanel.SlideCounter = kSlideFrames;
  game.shell.ScreenState = GetReady;
}

}  // namespace orl
