// The label in the playing screen's corner: the level's name or the quick
// game's difficulty.
#include "display/AssetNumbers.h"
#include "display/Text.h"
#include "game/Play.h"
#include "shell/Game.h"

namespace orl {

namespace {

constexpr int kLevelLabelFont = 25;
constexpr std::int64_t kLabelCentreX = 178;
constexpr std::int64_t kLabelCentreY = 67;

}  // namespace

void BuildLevelLabel(Game& game, const std::string& text) {
  platform::Sprites& sprites = game.sprites();
  platform::Canvas& canvas = game.canvas();
  sprites.Free(SpriteLevelPanel);
  sprites.Copy(SpriteLevelPanelBase, SpriteLevelPanel);
  if (canvas.StartDrawingSprite(SpriteLevelPanel)) {
    canvas.UseBlendedTextMode();
    canvas.SelectFont(kLevelLabelFont);
    canvas.DrawText(kLabelCentreX - canvas.TextWidth(text) / 2,
                    kLabelCentreY - canvas.TextHeight(text) / 2, text, HighlightColour);
    canvas.StopDrawing();
  }
  const std::int64_t tile = game.layout.TileSize;
  sprites.Zoom(SpriteLevelPanel, tile, tile / 2);
}

}  // namespace orl
