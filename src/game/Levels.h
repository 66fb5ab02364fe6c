// The 25 levels, the quick-game boards, the current level and the scores file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "persist/SafeFile.h"

namespace orl {

struct Game;

struct LevelRecord {
  std::string Name;             // "1".."25"
  std::int64_t Number = 0;      // 1..25
  std::int8_t Locked = 1;       // only 0 is playable
  std::int8_t Columns = 0;
  std::int8_t Rows = 0;
  std::int16_t CellCount = 0;
  std::int8_t CopiesPerKind = 0;
  std::int64_t OneStar = 0;
  std::int64_t TwoStars = 0;
  std::int64_t ThreeStars = 0;  // always CellCount
  std::int8_t BestStars = 0;
  std::int64_t PanelX = 0, PanelY = 0;  // cell on the level-select panel, design units
  std::int64_t HitLeft = 0, HitTop = 0, HitRight = 0, HitBottom = 0;  // screen pixels
};

// One difficulty of the quick game; the index is the GameMode value 1..4.
struct QuickBoardRow {
  std::int64_t Columns = 0;
  std::int64_t Rows = 0;
  std::int64_t Tiles = 0;
  std::int64_t CopiesPerKind = 0;
  std::int64_t OneStar = 0;
  std::int64_t TwoStars = 0;
  std::int64_t ThreeStars = 0;
};

inline constexpr int kLevelColumns = 5;
inline constexpr int kLevelRows = 5;

struct LevelState {
  // [column][row]; level number = row * 5 + column + 1. Every record
  // initialises itself; a "{}" here makes clang 14 crash.
  std::array<std::array<LevelRecord, kLevelRows>, kLevelColumns> LevelTable;
  std::int64_t CurrentColumn = 0;
  std::int64_t CurrentRow = 0;

  LevelRecord& Current() {
    return LevelTable[static_cast<std::size_t>(CurrentColumn)][static_cast<std::size_t>(CurrentRow)];
  }
  LevelRecord& At(std::int64_t column, std::int64_t row) {
    return LevelTable[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
  }
};

// GameMode 1..4 (EASY, MEDIUM, HARD, INSANE); row 0 is unused.
const QuickBoardRow& QuickBoard(std::int64_t gameMode);

// Fills the table from the built-in level data with only level 1 open.
void BuildLevelTable(LevelState& levels);
// The level after (column, row); false for level 25.
bool NextLevel(std::int64_t column, std::int64_t row, std::int64_t& nextColumn,
               std::int64_t& nextRow);

inline constexpr const char* kScoresFile = "Orlimen.scores";

// dir ends with "/"; the file is dir + "Orlimen.scores".
bool LoadScores(LevelState& levels, const std::string& dir);
SaveOutcome SaveScores(const LevelState& levels, const std::string& dir);

// The scores file's content: 50 lines, BestStars then Locked of levels 1..25.
std::string ScoresText(const LevelState& levels);
// Reads such a content into BestStars and Locked of all 25 levels.
void ReadScoresText(LevelState& levels, std::string_view text);
// One scores line as a number: blanks, sign, "$" hex, "%" binary or decimal
// digits up to the first other character; no digits give 0.
std::int64_t ParseScoreNumber(std::string_view line);

}  // namespace orl
