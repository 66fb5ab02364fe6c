// The label in the playing screen's corner: the level's name or the quick
// game's difficulty.
#include "display/AssetNumbers.h"
#include "display/Text.h"
#include "game/Play.h"
#include "screens/PanelMechanics.h"
#include "shell/Game.h"

namespace orl {

namespace {

constexpr int kLevelLabelFont = 25;
constexpr std::int64_t kLabelCentreX = 178;
constexpr std::int64_t kLabelCentreY = 67;
// A long difficulty name is drawn smaller to stay this wide on the plate.
constexpr std::int64_t kLabelWidest = 300;

// The label font at its own size, or smaller for a label too wide for it.
void FitLabelFont(Game& game, const std::string& text) {
  platform::Canvas& canvas = game.canvas();
  const int points = FontPoints(kLevelLabelFont);
  for (int size = points; size > points / 2; --size) {
    LoadFontSlot(game, kLevelLabelFont, size);
    canvas.SelectFont(kLevelLabelFont);
    const platform::Rect ink = canvas.TextInk(text);
    if (ink.right - ink.left <= kLabelWidest) return;
  }
}

}  // namespace

void BuildLevelLabel(Game& game, const std::string& text) {
  platform::Canvas& canvas = game.canvas();
  if (StartPanelCopy(game, SpriteLevelPanel, SpriteLevelPanelBase)) {
    FitLabelFont(game, text);
    canvas.DrawText(kLabelCentreX - canvas.TextWidth(text) / 2,
                    kLabelCentreY - canvas.TextHeight(text) / 2, text, HighlightColour);
    canvas.StopDrawing();
  }
  const std::int64_t tile = game.layout.TileSize;
  game.sprites().Zoom(SpriteLevelPanel, tile, tile / 2);
}

}  // namespace orl
