/*
 * Holds the built-in boards and turns the progress in the levels into text and back.
 * BuildLevelTable fills the records from constant data and resets stars and locks, so it has to
 * run before LoadScores, which overwrites just BestStars and Locked. Building, writing and reading
 * walk the table through one shared helper, so all three agree on which record comes next. Reading
 * goes down a chain: whole file, one line, one number, low byte. QuickBoard and NextLevel are
 * plain lookups that change no level.
 */
#include "game/Levels.h"

#include <optional>

#include "persist/SafeFile.h"

namespace orl {

namespace {

struct LevelData {
  std::int8_t Columns;
  std::int8_t Rows;
  std::int16_t CellCount;
  std::int8_t CopiesPerKind;
  std::int64_t OneStar;
  std::int64_t TwoStars;
};

// Levels 1 to 25; three stars always take the whole board.
constexpr LevelData kLevelData[kLevelColumns * kLevelRows] = {
    // Columns, Rows, CellCount, CopiesPerKind, OneStar, TwoStars
    {6, 6, 36, 9, 9, 18},      //  1
    {12, 3, 36, 6, 15, 24},    //  2
    {7, 6, 42, 6, 15, 27},     //  3
    {8, 6, 48, 6, 18, 30},     //  4
    {9, 6, 54, 9, 18, 42},     //  5
    {6, 10, 60, 9, 18, 30},    //  6
    {9, 7, 63, 9, 18, 42},     //  7
    {8, 9, 72, 9, 30, 42},     //  8
    {12, 6, 72, 6, 36, 54},    //  9
    {9, 9, 81, 9, 18, 57},     // 10
    {7, 12, 84, 6, 36, 48},    // 11
    {8, 12, 96, 9, 42, 54},    // 12
    {8, 12, 96, 6, 42, 54},    // 13
    {7, 15, 105, 6, 48, 60},   // 14
    {6, 18, 108, 9, 27, 78},   // 15
    {9, 12, 108, 9, 27, 57},   // 16
    {12, 9, 108, 9, 51, 87},   // 17
    {8, 15, 120, 6, 54, 66},   // 18
    {7, 18, 126, 9, 60, 78},   // 19
    {9, 15, 135, 9, 27, 72},   // 20
    {8, 18, 144, 9, 66, 87},   // 21
    {6, 24, 144, 9, 30, 109},  // 22 (two stars first met at 111)
    {6, 27, 162, 9, 30, 93},   // 23
    {9, 18, 162, 9, 75, 99},   // 24
    {12, 12, 144, 9, 39, 93},  // 25
};

// Indexed by GameMode; row 0 is no difficulty.
constexpr QuickBoardRow kQuickBoard[] = {
    // Columns, Rows, Tiles, CopiesPerKind, OneStar, TwoStars, ThreeStars
    {0, 0, 0, 0, 0, 0, 0},
    {6, 9, 54, 6, 18, 36, 54},        // EASY
    {9, 24, 216, 18, 72, 144, 216},   // MEDIUM
    {9, 33, 297, 27, 96, 192, 297},   // HARD
    {12, 24, 288, 18, 108, 219, 288}, // INSANE
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool EndsLine(char c) { return c == '\n' || c == '\r' || c == '\0'; }

// The next line of text, without its end (LF, CR, CR LF or a zero byte);
// past the end every line is empty.
std::string_view NextLine(std::string_view& text) {
  std::size_t end = 0;
  while (end < text.size() && !EndsLine(text[end])) ++end;
  const std::string_view line = text.substr(0, end);
  if (end < text.size()) {
    // CR LF has to count as one end; as two it would yield an extra empty line, read as 0, and
    // shift the values after it by one.
    const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    end += crLf ? 2 : 1;
  }
  text.remove_prefix(end);
  return line;
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Not below any base in use, so the digit loop in ParseScoreNumber stops at such a character.
  return 99;
}

// Only the low 8 bits are kept, as the fields are one byte wide.
std::int8_t LowByte(std::int64_t value) {
  // For example, 300 becomes 44 and 255 becomes -1.
  return static_cast<std::int8_t>(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value)));
}

// The table is [column][row], but the file goes by level number, so the column runs fastest: (0,
// 0), (1, 0) up to (4, 0), then (0, 1). Another order would put saved stars and locks on the wrong
// levels.
template <typename Visit>
void ForEachLevelInFileOrder(Visit visit) {
  for (int row = 0; row < kLevelRows; ++row)
    for (int column = 0; column < kLevelColumns; ++column) visit(column, row);
}

}  // namespace

const QuickBoardRow& QuickBoard(std::int64_t gameMode) {
  // A mode outside 1..4, LevelGame included, gets the all-zero row instead of an index out of
  // range.
  const bool known = gameMode >= 1 && gameMode <= 4;
  return kQuickBoard[known ? static_cast<std::size_t>(gameMode) : 0];
}

void BuildLevelTable(LevelState& levels) {
  std::size_t next = 0;
  ForEachLevelInFileOrder([&](int column, int row) {
    const LevelData& data = kLevelData[next++];
    LevelRecord& level = levels.At(column, row);
    // Column 2 in row 1 is 1 * 5 + 2 + 1 = level 8, whose data is kLevelData[7], the entry just
    // taken.
    level.Number = row * kLevelColumns + column + 1;
    level.Name = std::to_string(level.Number);
    level.Locked = 1;
    level.Columns = data.Columns;
    level.Rows = data.Rows;
    level.CellCount = data.CellCount;
    level.CopiesPerKind = data.CopiesPerKind;
    level.OneStar = data.OneStar;
    level.TwoStars = data.TwoStars;
    level.ThreeStars = data.CellCount;
    level.BestStars = 0;
  });
  levels.At(0, 0).Locked = 0;
}

bool NextLevel(std::int64_t column, std::int64_t row, std::int64_t& nextColumn,
               std::int64_t& nextRow) {
  if (column < kLevelColumns - 1) {
    nextColumn = column + 1;
    nextRow = row;
    return true;
  }
  // At column 4 the walk wraps to the next row: after (4, 0), level 5, comes (0, 1), level 6. At
  // (4, 4) the outputs stay untouched.
  if (row < kLevelRows - 1) {
    nextColumn = 0;
    nextRow = row + 1;
    return true;
  }
  return false;
}

// For example, " -12x" gives -12, "$1F" gives 31 and "-%101" gives -5.
std::int64_t ParseScoreNumber(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  bool negative = false;
  if (!line.empty() && (line.front() == '-' || line.front() == '+')) {
    negative = line.front() == '-';
    line.remove_prefix(1);
  }
  int base = 10;
  if (!line.empty() && (line.front() == '$' || line.front() == '%')) {
    base = line.front() == '$' ? 16 : 2;
    line.remove_prefix(1);
  }
  // Unsigned arithmetic wraps on absurdly long numbers; the low bits, which
  // are all that is kept, stay right.
  std::uint64_t value = 0;
  for (char c : line) {
    const int digit = DigitValue(c);
    // The base decides what counts as a digit: 'a' is worth 10, so it goes on a hex number but
    // ends a decimal one.
    if (digit >= base) break;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
  }
  if (negative) value = 0 - value;
  return static_cast<std::int64_t>(value);
}

std::string ScoresText(const LevelState& levels) {
  std::string text;
  ForEachLevelInFileOrder([&](int column, int row) {
    const LevelRecord& level = levels.LevelTable[static_cast<std::size_t>(column)]
                                                [static_cast<std::size_t>(row)];
    // to_string takes the one-byte fields as int, so 0 is written as the digit "0", not as a raw
    // character.
    text += std::to_string(level.BestStars) + "\n";
    text += std::to_string(level.Locked) + "\n";
  });
  return text;
}

void ReadScoresText(LevelState& levels, std::string_view text) {
  ForEachLevelInFileOrder([&](int column, int row) {
    LevelRecord& level = levels.At(column, row);
    // NextLine shortens this function's own copy of the view, so these two lines must stay in the
    // order in which ScoresText writes them.
    level.BestStars = LowByte(ParseScoreNumber(NextLine(text)));
    level.Locked = LowByte(ParseScoreNumber(NextLine(text)));
  });
}

bool LoadScores(LevelState& levels, const std::string& dir) {
  const std::optional<std::string> text = ReadWholeFile(dir + kScoresFile);
  // With no text read, the table keeps what it held.
  if (!text) return false;
  ReadScoresText(levels, *text);
  return true;
}

SaveOutcome SaveScores(const LevelState& levels, const std::string& dir) {
  return WriteFileSafely(dir + kScoresFile, ScoresText(levels));
}

}  // namespace orl
