// The board being played and the panels around it (get ready, results).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/AssetNumbers.h"
#include "screens/Panel.h"

namespace orl {

// GameMode values: 0 plays the current level, 1..4 a quick game.
enum GameModeValue : std::int64_t {
  LevelGame = 0,
  QuickEasy = 1,
  QuickMedium = 2,
  QuickHard = 3,
  QuickInsane = 4,
};

struct BoardCell {
  std::int8_t FallCount = 0;  // rows still to fall; 0 = at rest
  std::int64_t Kind = 0;      // tile sprite; 0 = empty
  std::int64_t CellLeft = 0;
  std::int64_t CellTop = 0;
  std::int64_t CellRight = 0;
  std::int64_t CellBottom = 0;
  std::int8_t Selected = 0;
};

struct CellPosition {
  std::int64_t Column = 0;
  std::int64_t Row = 0;
  bool operator==(const CellPosition&) const = default;
};

// At most three cells, all of one picture when they were added.
struct SelectionList {
  std::array<CellPosition, 3> Entries{};
  std::int64_t Count = 0;

  void Clear() { Count = 0; }
  void Append(CellPosition cell) { Entries[static_cast<std::size_t>(Count++)] = cell; }
  const CellPosition& operator[](std::int64_t i) const {
    return Entries[static_cast<std::size_t>(i)];
  }
  CellPosition& operator[](std::int64_t i) { return Entries[static_cast<std::size_t>(i)]; }
};

struct PlayState {
  std::int64_t GameMode = LevelGame;

  // [column][row], column-major: index = column * Rows + row.
  std::vector<BoardCell> Board;
  std::int64_t Rows = 0;
  SelectionList Selection;
  std::vector<std::int64_t> Deal;

  std::int64_t LastColumn = 0;
  std::int64_t LastRow = 0;
  std::int64_t TotalTiles = 0;
  std::int64_t Collected = 0;
  std::int64_t Stars = 0;
  std::int64_t PrizeIndicator = SpritePrize4;
  std::int64_t Falling = 0;
  std::int64_t FallFrame = 0;
  std::int64_t EmptyRows = 0;
  std::int64_t LimitLine = 0;
  std::int64_t KeepMusic = 0;
  std::int64_t RiseToggle = 0;  // not reset between boards
  std::int64_t PlayEnabled = 0;

  PanelState GetReadyPanel;
  std::int64_t GetReadyHold = 0;

  PanelState FinishedPanel;
  ButtonTable<3> FinishedButtons;  // 1 NEXT, 2 RETRY, 3 MENU
  PanelState QuickFinishedPanel;
  ButtonTable<2> QuickFinishedButtons;  // 1 RETRY, 2 MENU
  PanelState GameCompletePanel;
  ButtonRecord GameCompleteClose;  // hit area only

  BoardCell& Cell(std::int64_t column, std::int64_t row) {
    return Board[static_cast<std::size_t>(column * Rows + row)];
  }
  const BoardCell& Cell(std::int64_t column, std::int64_t row) const {
    return Board[static_cast<std::size_t>(column * Rows + row)];
  }
};

}  // namespace orl
