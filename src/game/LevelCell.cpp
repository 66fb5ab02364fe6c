// A result that changes a level's stars or opens the next level redraws that
// level's cell on the level-select panel, keeping the panel's zoom.
#include <array>
#include <string>

#include "display/AssetNumbers.h"
#include "display/Text.h"
#include "game/Levels.h"
#include "game/Play.h"
#include "screens/PanelMechanics.h"
#include "shell/Game.h"

namespace orl {

namespace {

constexpr int kNumberFont = 12;
constexpr std::int64_t kNumberCentreX = 96;
constexpr std::int64_t kNumberTop = 24;
// Indexed by BestStars, and the image names run the other way: 0 takes ImageStar4, 3 takes
// ImageStar1.
constexpr std::array<int, 4> kStarsByBest = {ImageStar4, ImageStar3, ImageStar2, ImageStar1};

}  // namespace

void RefreshLevelCell(Game& game, std::int64_t column, std::int64_t row) {
  platform::Sprites& sprites = game.sprites();
  platform::Canvas& canvas = game.canvas();
  const PanelSize picture = PictureSize(game, SpriteLevelSelectPanel);
  // PanelX and PanelY are design units, so the panel goes back to its picture's own size before
  // anything is drawn at them.
  sprites.Zoom(SpriteLevelSelectPanel, picture.width, picture.height);

  const LevelRecord& level = game.levels.At(column, row);
  if (canvas.StartDrawingSprite(SpriteLevelSelectPanel)) {
    canvas.UseBlendedTextMode();
    canvas.DrawImage(ImageTable, level.PanelX, level.PanelY);
    canvas.SelectFont(kNumberFont);
    const std::string number = std::to_string(level.Number);
    canvas.DrawText(level.PanelX - canvas.TextWidth(number) / 2 + kNumberCentreX,
                    level.PanelY + kNumberTop, number, LabelColour);
    // A scores file can put any value from -128 to 127 here; outside 0..3 the table has no entry,
    // and the cell gets no stars picture.
    if (level.BestStars >= 0 && level.BestStars <= 3)
      canvas.DrawImage(kStarsByBest[static_cast<std::size_t>(level.BestStars)], level.PanelX,
                       level.PanelY);
    canvas.StopDrawing();
  }

  // Runs even when drawing could not start, since the zoom was already changed above.
  const PanelSize zoomed = RuleT(game.layout.ScreenWidth, game.layout.ScreenHeight, picture);
  sprites.Zoom(SpriteLevelSelectPanel, zoomed.width, zoomed.height);
}

}  // namespace orl
