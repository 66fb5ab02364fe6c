// What the level select draws into its panel: numbers and star strips for
// playable levels, locks for the others.
#include <gtest/gtest.h>

#include <algorithm>

#include "display/AssetNumbers.h"
#include "game/Levels.h"
#include "screens/Menus.h"
#include "text_fakes.h"

namespace orl {
namespace {

using Image = text_test::FixedWidthCanvas::DrawnImage;

// Sets up a level table by hand, draws the level select from it onto a recording canvas, then
// compares the recorded images and texts with the expected cells. The records must be set before
// BuildLevelSelect, which draws from them.
TEST(LevelGrid, NumbersStarsAndLocksInTheirCells) {
  text_test::TextRig rig;
  LevelState& levels = rig.game.levels;
  BuildLevelTable(levels);
  // Level 1 is not unlocked here because BuildLevelTable already leaves it open.
  levels.At(0, 0).BestStars = 3;
  levels.At(1, 0).Locked = 0;
  levels.At(1, 0).BestStars = 0;  // playable, never played
  levels.At(2, 0).Locked = 0;
  levels.At(2, 0).BestStars = 2;
  levels.At(4, 0).Locked = 0;
  levels.At(4, 0).BestStars = 7;  // no strip for a value outside 0..3

  BuildLevelSelect(rig.game, 1);

  // The strips run backwards, as 4 - BestStars: 3 stars give ImageStar1, none ImageStar4. Level 5
  // adds no image, so the fifth entry is level 6's lock, one row down at 320 + 214 = 534.
  const std::vector<Image> firstRow = {{ImageStar1, 97, 320},
                                       {ImageStar4, 316, 320},
                                       {ImageStar2, 535, 320},
                                       {ImageLock, 754, 320},
                                       {ImageLock, 97, 534}};
  // Stops the test before std::equal could read past the end of a shorter image list.
  ASSERT_GE(rig.canvas.images.size(), firstRow.size());
  EXPECT_TRUE(std::equal(firstRow.begin(), firstRow.end(), rig.canvas.images.begin()));
  EXPECT_EQ(rig.canvas.images.size(), 3u + 21u);  // three strips, 21 locks

  auto drawnAt = [&](const std::string& text) {
    for (const auto& d : rig.canvas.drawn)
      if (d.text == text) return std::pair{d.x, d.y};
    return std::pair<std::int64_t, std::int64_t>{-1, -1};
  };
  EXPECT_EQ(drawnAt("1"), (std::pair<std::int64_t, std::int64_t>{193 - 5, 344}));
  EXPECT_EQ(drawnAt("2"), (std::pair<std::int64_t, std::int64_t>{193 + 219 - 5, 344}));
  // Level 5 keeps its number even though its strip is left out.
  EXPECT_EQ(drawnAt("5"), (std::pair<std::int64_t, std::int64_t>{193 + 4 * 219 - 5, 344}));
  EXPECT_EQ(drawnAt("4").first, -1);  // locked: no number

  for (std::int64_t r = 0; r < 5; ++r)
    for (std::int64_t c = 0; c < 5; ++c) {
      // Numbers run along the rows: column 4, row 1 is level 10.
      EXPECT_EQ(levels.At(c, r).Number, r * 5 + c + 1);
      EXPECT_EQ(levels.At(c, r).PanelX, 97 + 219 * c);
      EXPECT_EQ(levels.At(c, r).PanelY, 320 + 214 * r);
    }
}

}  // namespace
}  // namespace orl
