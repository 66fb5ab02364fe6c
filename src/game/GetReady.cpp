// Before every board the get-ready panel comes up, rests a second and leaves
// by itself; then play begins.
#include "display/AssetNumbers.h"
#include "display/Text.h"
#include "game/Play.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

constexpr int kTitleFont = 20;
constexpr int kSubtitleFont = 19;
constexpr std::int64_t kTitleY = 90;
constexpr std::int64_t kSubtitleY = 400;
constexpr std::int64_t kWidthPercent = 25;
constexpr std::int64_t kHoldFrames = 60;

void DrawTexts(Game& game, std::int64_t width, const std::string& subtitle) {
  platform::Canvas& canvas = game.canvas();
  canvas.UseBlendedTextMode();
  canvas.SelectFont(kTitleFont);
  DrawPanelTitle(game, width, kTitleY, game.languages.Text("tGetReadyTITLE"));
  canvas.SelectFont(kSubtitleFont);
  canvas.DrawText(width / 2 - canvas.TextWidth(subtitle) / 2,
                  kSubtitleY - canvas.TextHeight(subtitle) / 2, subtitle, LabelColour);
}

void DrawGetReady(Game& game) {
  const PanelState& panel = game.play.GetReadyPanel;
  platform::Display& display = game.display();
  display.DisplaySprite(SpriteBackground, 0, 0, false);
  DrawIndicators(game);
  display.DisplaySprite(SpriteGetReadyPanel, panel.X, panel.Y, true);
}

void StepGetReady(Game& game) {
  PlayState& play = game.play;
  PanelState& panel = play.GetReadyPanel;
  if (panel.SlideCounter >= 1) {
    panel.Y -= panel.SlideStep;
    if (--panel.SlideCounter == 0) play.GetReadyHold = kHoldFrames;
  } else if (panel.SlideCounter == 0) {
    if (--play.GetReadyHold <= 0) panel.SlideCounter = -kSlideFrames;
  } else {
    panel.Y += panel.SlideStep;
    if (++panel.SlideCounter == 0) {
      game.shell.ScreenState = Playing;
      play.PlayEnabled = 1;
    }
  }
}

}  // namespace

void BuildGetReady(Game& game, const std::string& subtitle) {
  platform::Sprites& sprites = game.sprites();
  sprites.Free(SpriteGetReadyPanel);
  sprites.Copy(SpriteGetReadyBase, SpriteGetReadyPanel);
  const std::int64_t width = sprites.PixelWidth(SpriteGetReadyPanel);
  const std::int64_t height = sprites.PixelHeight(SpriteGetReadyPanel);
  if (game.canvas().StartDrawingSprite(SpriteGetReadyPanel)) {
    DrawTexts(game, width, subtitle);
    game.canvas().StopDrawing();
  }

  const Layout& layout = game.layout;
  const std::int64_t zoomedWidth = (layout.ScreenWidth / 100) * kWidthPercent;
  const std::int64_t zoomedHeight = width > 0 ? zoomedWidth * height / width : 0;
  sprites.Zoom(SpriteGetReadyPanel, zoomedWidth, zoomedHeight);

  PanelState& panel = game.play.GetReadyPanel;
  panel.X = layout.ScreenWidth / 2 - zoomedWidth / 2;
  panel.Y = layout.ScreenHeight + 1;
  panel.SlideStep = (layout.ScreenHeight - (layout.ScreenHeight / 2 - zoomedHeight / 2)) /
                        kSlideFrames + 1;
}

// Clicks, the menu button and Escape do nothing here.
const ScreenHandlers kGetReadyScreen{DrawGetReady, StepGetReady, nullptr, nullptr, nullptr};

}  // namespace orl
