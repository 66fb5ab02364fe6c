/*
 * Sizes panel pictures, builds labelled button sprites and runs the slide, highlight and hit test
 * that sliding panels share. A panel is placed just below the screen, and its slide step fixes
 * where it comes to rest, so the step has to be known before hit rectangles are laid out for that
 * place. SlideCounter then drives everything: its sign gives the direction, and zero lets the
 * panel be hovered and clicked. Hit rectangles don't move with the slide, which is why they count
 * only at rest.
 */
#include "screens/PanelMechanics.h"

#include <algorithm>
#include <cmath>

#include "display/AssetNumbers.h"
#include "display/Metrics.h"
#include "display/Text.h"
#include "shell/Game.h"

namespace orl {

// After true the caller has to end the drawing with StopDrawing; after false nothing was started
// and there is nothing to stop.
bool StartPanelCopy(Game& game, int working, int base) {
  platform::Sprites& sprites = game.sprites();
  sprites.Free(working);
  sprites.Copy(base, working);
  if (!game.canvas().StartDrawingSprite(working)) return false;
  game.canvas().UseBlendedTextMode();
  return true;
}

PanelSize PictureSize(Game& game, int sprite) {
  return {game.sprites().PixelWidth(sprite), game.sprites().PixelHeight(sprite)};
}

// Leaves a fortieth of the screen free on each side: 1080 gives 1080 - 2 * 27 = 1026.
std::int64_t WidestPanel(std::int64_t screenWidth) { return screenWidth - 2 * (screenWidth / 40); }

PanelSize FitScreenWidth(PanelSize zoomed, std::int64_t screenWidth) {
  const std::int64_t widest = WidestPanel(screenWidth);
  if (zoomed.width <= widest || zoomed.width <= 0) return zoomed;
  // Multiplying before dividing keeps the proportions: 1200 x 1000 on a screen 1080 wide becomes
  // 1026 x 855.
  return {widest, zoomed.height * widest / zoomed.width};
}

float MainMenuFloatWidth(std::int64_t screenWidth, std::int64_t screenHeight, PanelSize picture) {
  if (picture.height == 0) return 0.0f;
  // Worked out in double and narrowed to float only after the limit is applied, so nothing is
  // rounded to whole pixels yet.
  const double f = static_cast<double>(screenHeight) / 100.0 * 65.0 *
                   static_cast<double>(picture.width) / static_cast<double>(picture.height);
  return static_cast<float>(std::min(f, static_cast<double>(WidestPanel(screenWidth))));
}

std::int64_t RoundWidth(double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }

// The height of the width's own proportions is never below 65 % of the
// screen's height taken in whole hundredths, unless the width was limited.
PanelSize RuleM(std::int64_t screenHeight, float floatWidth, PanelSize picture) {
  // The integer division drops the odd pixels first: a screen 1080 high gives 10 * 65 = 650, while
  // the float width stands for a height of 702. The minimum below then picks 650, and the
  // proportional height wins once the width was limited enough.
  const std::int64_t height = (screenHeight / 100) * 65;
  if (picture.width <= 0) return {RoundWidth(floatWidth), height};
  const std::int64_t inProportion = RoundWidth(static_cast<double>(floatWidth) *
                                               static_cast<double>(picture.height) /
                                               static_cast<double>(picture.width));
  return {RoundWidth(floatWidth), std::min(height, inProportion)};
}

PanelSize RuleT(std::int64_t screenWidth, std::int64_t screenHeight, PanelSize picture) {
  const std::int64_t height = (screenHeight / 100) * 75;
  const std::int64_t width = picture.height == 0 ? 0 : (height * picture.width) / picture.height;
  return FitScreenWidth({width, height}, screenWidth);
}

// The starting Y is one past the screen's height, the same offset RestTop adds, so a full slide-in
// ends exactly at RestTop.
void PlacePanelBelowScreen(Game& game, PanelState& panel, std::int64_t zoomedWidth) {
  panel.X = game.layout.ScreenWidth / 2 - zoomedWidth / 2;
  panel.Y = game.layout.ScreenHeight + 1;
}

std::int64_t SlideStepNearBottom(std::int64_t zoomedHeight) {
  // The added 1 makes the whole slide longer than the panel is high, so no part stays below the
  // screen. A height of 700 gives a step of 29 and 725 pixels of travel; on a screen 1080 high the
  // panel rests at 356 and ends at 1056.
  return zoomedHeight / kSlideFrames + 1;
}

std::int64_t SlideStepToMiddle(std::int64_t screenHeight, std::int64_t zoomedWidth) {
  // The height is taken to equal the width, as on a square panel. For a screen of 1080 and a width
  // of 700 the way is 1080 - 190 = 890, the step 36 and the resting place 181, slightly above the
  // exact middle.
  return (screenHeight - (screenHeight / 2 - zoomedWidth / 2)) / kSlideFrames + 1;
}

std::int64_t RestBase(std::int64_t screenHeight, std::int64_t slideStep) {
  return screenHeight - kSlideFrames * slideStep;
}

std::int64_t RestTop(std::int64_t screenHeight, std::int64_t slideStep) {
  return RestBase(screenHeight, slideStep) + 1;
}

// Each axis is scaled on its own, and both design sides must be non-zero. Edges are rounded down
// and are themselves outside the hit area.
void SetAreaRect(ButtonRecord& area, std::int64_t panelX, std::int64_t base, PanelSize zoomed,
                 PanelSize design, DesignRect rect) {
  area.Left = panelX + (zoomed.width * rect.x1) / design.width;
  area.Right = panelX + (zoomed.width * rect.x2) / design.width;
  area.Top = base + (zoomed.height * rect.y1) / design.height;
  area.Bottom = base + (zoomed.height * rect.y2) / design.height;
}

namespace {

// Division rounding up, for the far edge of what is drawn (sizes are never
// negative).
std::int64_t CeilDiv(std::int64_t numerator, std::int64_t denominator) {
  return (numerator + denominator - 1) / denominator;
}

}  // namespace

// The part covers screen x from x + w * left / Dw to x + w * right / Dw: the
// pixel holding its first edge and the one holding its last are both touched,
// and the hit test excludes the rectangle's own edges.
void SetDrawnRect(ButtonRecord& area, std::int64_t x, std::int64_t y, PanelSize shown,
                  PanelSize design, art::DesignBox part) {
  if (design.width <= 0 || design.height <= 0) return;
  // With x = 100, a design 1030 wide shown at 515 and a part from 101 to 201, the edges fall at
  // 50.5 and 100.5. Left becomes 149 and Right 201, so pixels 150 to 200 hit.
  area.Left = x + (shown.width * part.left) / design.width - 1;
  area.Right = x + CeilDiv(shown.width * part.right, design.width);
  area.Top = y + (shown.height * part.top) / design.height - 1;
  area.Bottom = y + CeilDiv(shown.height * part.bottom, design.height);
}

void SetPillRect(ButtonRecord& button, std::int64_t x, std::int64_t y, PanelSize shown) {
  SetDrawnRect(button, x, y, shown, {kButtonDesignWidth, kButtonDesignHeight}, art::kButtonPill);
}

std::int64_t RowOffset(std::int64_t zoomedHeight, std::int64_t row, std::int64_t designHeight) {
  return designHeight == 0 ? 0 : (zoomedHeight * row) / designHeight;
}

PanelSize ButtonShownSize(float floatWidth) {
  const double f = static_cast<double>(floatWidth);
  return {RoundWidth(f), RoundWidth(f * static_cast<double>(kButtonDesignHeight) /
                                    static_cast<double>(kButtonDesignWidth))};
}

void BuildButtonSprite(Game& game, int sprite, const std::string& label, platform::Colour colour,
                       float floatWidth) {
  platform::Sprites& sprites = game.sprites();
  platform::Canvas& canvas = game.canvas();
  sprites.Copy(SpriteButtonTemplate, sprite);
  // The label is drawn at design size and shrinks or grows with the picture. If drawing can't
  // start, the zoom below still runs, so the button keeps its right size without a label.
  if (canvas.StartDrawingSprite(sprite)) {
    canvas.UseBlendedTextMode();
    canvas.SelectFont(kButtonLabelFont);
    const std::int64_t lw = canvas.TextWidth(label);
    const std::int64_t top =
        art::kButtonLabelTop + DropOntoFace(game, label, art::kButtonLabelTop,
                                            art::kButtonFaceTop, art::kButtonFaceBottom);
    canvas.DrawText(kButtonDesignWidth / 2 - lw / 2, top, label, colour);
    canvas.StopDrawing();
  }
  const PanelSize shown = ButtonShownSize(floatWidth);
  sprites.Zoom(sprite, shown.width, shown.height);
}

// The lit sprite must directly follow the normal one, because HighlightPairs finds it by adding 1.
void BuildButtonPair(Game& game, int normalSprite, const std::string& label, float floatWidth) {
  BuildButtonSprite(game, normalSprite, label, LabelColour, floatWidth);
  BuildButtonSprite(game, normalSprite + 1, label, HighlightColour, floatWidth);
}

// Only the step from -1 to 0 returns true; the end of a slide-in returns false like any other
// frame. Both directions take 25 equal steps, so a full slide-out brings Y back to where the
// slide-in began.
bool SlidePanel(PanelState& panel) {
  if (panel.SlideCounter > 0) {
    panel.Y -= panel.SlideStep;
    --panel.SlideCounter;
    return false;
  }
  if (panel.SlideCounter < 0) {
    panel.Y += panel.SlideStep;
    ++panel.SlideCounter;
    return panel.SlideCounter == 0;
  }
  return false;
}

// The callback runs only when the slot changes, not on every frame the mouse rests there, and may
// be null. CurrentButton is already updated when it is called.
void UpdateHighlightAt(Game& game, PanelState& panel, std::int64_t slot,
                       void (*highlight)(Game&, std::int64_t)) {
  if (slot != 0) {
    if (slot != panel.CurrentButton) {
      panel.CurrentButton = slot;
      if (highlight != nullptr) highlight(game, slot);
    }
  } else if (panel.CurrentButton != 0) {
    panel.CurrentButton = 0;
    if (highlight != nullptr) highlight(game, 0);
  }
}

std::int64_t MouseX(const Game& game) { return game.input.mouseX; }
std::int64_t MouseY(const Game& game) { return game.input.mouseY; }

// A pure hit area (or a row whose picture could not be made) shows nothing.
void DrawSlot(Game& game, const ButtonRecord& button) {
  if (button.Sprite <= 0) return;
  game.display().DisplaySprite(static_cast<int>(button.Sprite), button.X, button.Y, true);
}

void DrawPanel(Game& game, const PanelState& panel, int sprite) {
  game.display().DisplaySprite(sprite, panel.X, panel.Y, true);
}

void StartSlideOutIfChosen(PanelState& panel) {
  // With nothing chosen the click is ignored and the panel stays.
  if (panel.SlideCounter == 0 && panel.CurrentButton >= 1) panel.SlideCounter = -kSlideFrames;
}

bool StartSlideOut(PanelState& panel) {
  if (panel.SlideCounter != 0) return false;
  panel.SlideCounter = -kSlideFrames;
  return true;
}

bool AtRest(const PanelState& panel) { return panel.SlideCounter == 0; }

// Y is left alone, so the panel must already be at its place below the screen, either newly built
// or after a complete slide-out.
void StartSlideIn(PanelState& panel) { panel.SlideCounter = kSlideFrames; }

}  // namespace orl
