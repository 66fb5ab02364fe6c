// The scores file reader on arbitrary bytes; what it reads saves and reads
// back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/Levels.h"

// The input fills one level table, that table's text fills a second, and both the fields and the
// second text must match the first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  orl::ParseScoreNumber(bytes);

  orl::LevelState levels;
  orl::BuildLevelTable(levels);
  orl::ReadScoresText(levels, bytes);

  // The input may spell a number in several ways, such as $3 for 3, so only text that was saved
  // once can be compared.
  const std::string saved = orl::ScoresText(levels);
  orl::LevelState again;
  orl::BuildLevelTable(again);
  orl::ReadScoresText(again, saved);
  for (int column = 0; column < orl::kLevelColumns; ++column) {
    for (int row = 0; row < orl::kLevelRows; ++row) {
      if (again.At(column, row).BestStars != levels.At(column, row).BestStars) std::abort();
      if (again.At(column, row).Locked != levels.At(column, row).Locked) std::abort();
    }
  }
  if (orl::ScoresText(again) != saved) std::abort();
  return 0;
}
