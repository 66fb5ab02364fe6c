// Before every board the get-ready panel comes up, rests a second and leaves
// by itself; then play begins.
#include "display/AssetNumbers.h"
#include "display/Text.h"
#include "game/Play.h"
#include "screens/PanelMechanics.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

constexpr int kTitleFont = 20;
constexpr int kSubtitleFont = 19;
// The title's line sits low enough on the awning for accented capitals.
constexpr std::int64_t kTitleY = 104;
constexpr std::int64_t kSubtitleY = 400;
constexpr std::int64_t kWidthPercent = 25;
constexpr std::int64_t kHoldFrames = 60;

// Draws on the copy that StartPanelCopy has opened, in the unzoomed picture's units; BuildGetReady
// zooms the result afterwards.
void DrawTexts(Game& game, std::int64_t width, const std::string& subtitle) {
  platform::Canvas& canvas = game.canvas();
  DrawPanelTitle(game, kTitleFont, width, {kTitleY}, game.languages.Text("tGetReadyTITLE"));
  canvas.SelectFont(kSubtitleFont);
  canvas.DrawText(width / 2 - canvas.TextWidth(subtitle) / 2,
                  kSubtitleY - canvas.TextHeight(subtitle) / 2, subtitle, LabelColour);
}

void DrawGetReady(Game& game) {
  const PanelState& panel = game.play.GetReadyPanel;
  platform::Display& display = game.display();
  display.DisplaySprite(SpriteBackground, 0, 0, false);
  DrawIndicators(game);
  DrawPanel(game, panel, SpriteGetReadyPanel);
}

// SlideCounter alone tells the phase: above 0 the panel rises one SlideStep a frame, at 0 it rests
// while GetReadyHold counts down, below 0 it sinks again.
void StepGetReady(Game& game) {
  PlayState& play = game.play;
  PanelState& panel = play.GetReadyPanel;
  if (panel.SlideCounter >= 1) {
    panel.Y -= panel.SlideStep;
    if (--panel.SlideCounter == 0) play.GetReadyHold = kHoldFrames;
  } else if (panel.SlideCounter == 0) {
    // A hold of 60 lasts 60 frames: the last of them only sets the counter, and the panel starts
    // down in the frame after.
    if (--play.GetReadyHold <= 0) panel.SlideCounter = -kSlideFrames;
  } else {
    panel.Y += panel.SlideStep;
    if (++panel.SlideCounter == 0) {
      // The state has to change in this same frame: 0 also means resting, so another step here
      // would find the hold used up and start a second slide down.
      game.shell.ScreenState = Playing;
      // StepPlaying calls BoardUpdate only while this is set.
      play.PlayEnabled = 1;
    }
  }
}

}  // namespace

void BuildGetReady(Game& game, const std::string& subtitle) {
  const PanelSize picture = PictureSize(game, SpriteGetReadyBase);
  if (StartPanelCopy(game, SpriteGetReadyPanel, SpriteGetReadyBase)) {
    DrawTexts(game, picture.width, subtitle);
    game.canvas().StopDrawing();
  }

  const Layout& layout = game.layout;
  PanelSize zoomed;
  // Dividing first drops the remainder: a width of 1080 gives 10 * 25 = 250, not 270, and a width
  // below 100 gives 0.
  zoomed.width = (layout.ScreenWidth / 100) * kWidthPercent;
  // The height follows the picture's proportions; a picture without width gives height 0 instead
  // of a division by zero.
  zoomed.height = picture.width > 0 ? zoomed.width * picture.height / picture.width : 0;
  game.sprites().Zoom(SpriteGetReadyPanel, zoomed.width, zoomed.height);

  PanelState& panel = game.play.GetReadyPanel;
  PlacePanelBelowScreen(game, panel, zoomed.width);
  panel.SlideStep = SlideStepToMiddle(layout.ScreenHeight, zoomed.height);
}

// Clicks, the menu button and Escape do nothing here.
const ScreenHandlers kGetReadyScreen{DrawGetReady, StepGetReady, nullptr, nullptr, nullptr};

}  // namespace orl
