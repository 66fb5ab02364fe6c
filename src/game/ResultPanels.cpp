// The two result panels: a title and big stars for the rating, the quick
// game's tile count, and the NEXT / RETRY / MENU buttons.
#include <array>
#include <string>

#include "display/AssetNumbers.h"
#include "display/Metrics.h"
#include "display/Text.h"
#include "game/FillPlaceholder.h"
#include "game/Play.h"
#include "shell/Game.h"

namespace orl {

namespace {

// Both panels are drawn on the main menu's picture, 1030 x 1404 design units;
// buttons span the whole width with their label centred on x 515.
constexpr std::int64_t kDesignWidth = 1030;
constexpr std::int64_t kDesignHeight = 1404;
constexpr std::int64_t kLabelCentre = 515;
constexpr std::int64_t kButtonDesignHeight = 90;
constexpr std::int64_t kTitleY = 117;
constexpr std::int64_t kStarsY = 260;
constexpr std::int64_t kTilesY = 740;
constexpr std::int64_t kHeightPercent = 65;
constexpr int kButtonFont = 0;
constexpr int kLevelTitleFont = 18;
constexpr int kQuickTitleFont = 24;
constexpr int kTilesFont = 23;

constexpr std::array<const char*, 4> kTitleByStars = {"tFinishedTHEEND", "tFinishedNOTBAD",
                                                      "tFinishedGOODJOB", "tFinishedSUCCESS"};
constexpr std::array<int, 4> kBigStarsByStars = {ImageStar4Big, ImageStar3Big, ImageStar2Big,
                                                 ImageStar1Big};

struct ButtonSpec {
  const char* label;
  int normal;
  int highlight;
  int disabled;  // 0: never disabled
  std::int64_t row;
};

constexpr std::array<ButtonSpec, 3> kFinishedButtonSpecs = {{
    {"tFinishedNEXT", 59, 60, 61, 740},
    {"tFinishedRETRY", 62, 63, 0, 900},
    {"tFinishedMENU", 64, 65, 0, 1060},
}};
constexpr std::array<ButtonSpec, 2> kQuickButtonSpecs = {{
    {"tFinishedRETRY", 66, 67, 0, 900},
    {"tFinishedMENU", 68, 69, 0, 1060},
}};

std::size_t StarIndex(std::int64_t stars) {
  return static_cast<std::size_t>(stars < 0 ? 0 : (stars > 3 ? 3 : stars));
}

// One button picture: the template with its label in one colour.
void BuildButtonPicture(Game& game, int sprite, const std::string& label,
                        platform::Colour colour, float panelWidth) {
  platform::Sprites& sprites = game.sprites();
  platform::Canvas& canvas = game.canvas();
  sprites.Free(sprite);
  sprites.Copy(SpriteButtonTemplate, sprite);
  if (canvas.StartDrawingSprite(sprite)) {
    canvas.UseBlendedTextMode();
    canvas.SelectFont(kButtonFont);
    canvas.DrawText(kLabelCentre - canvas.TextWidth(label) / 2, 0, label, colour);
    canvas.StopDrawing();
  }
  sprites.Zoom(sprite, RoundSingle(panelWidth),
               RoundSingle(static_cast<double>(panelWidth) * kButtonDesignHeight / kDesignWidth));
}

struct ResultPanel {
  int sprite;
  int base;
  int titleFont;
  PanelState& panel;
};

// Copy of the base picture with title and big stars; `extra` draws the rest.
// Then zoomed and placed just below the screen. Returns the label widths.
template <std::size_t N, typename Extra>
std::array<std::int64_t, N> DrawResultPanel(Game& game, const ResultPanel& result,
                                            std::int64_t stars,
                                            const std::array<ButtonSpec, N>& specs,
                                            Extra extra, float& floatWidth) {
  platform::Sprites& sprites = game.sprites();
  platform::Canvas& canvas = game.canvas();
  sprites.Free(result.sprite);
  sprites.Copy(result.base, result.sprite);
  const std::int64_t width = sprites.PixelWidth(result.sprite);
  const std::int64_t height = sprites.PixelHeight(result.sprite);

  std::array<std::int64_t, N> labelWidths{};
  if (canvas.StartDrawingSprite(result.sprite)) {
    canvas.UseBlendedTextMode();
    canvas.SelectFont(result.titleFont);
    DrawPanelTitle(game, width, kTitleY, game.languages.Text(kTitleByStars[StarIndex(stars)]));
    const int star = kBigStarsByStars[StarIndex(stars)];
    canvas.DrawImage(star, width / 2 - game.images().Width(star) / 2, kStarsY);
    extra(width);
    canvas.SelectFont(kButtonFont);
    for (std::size_t i = 0; i < N; ++i)
      labelWidths[i] = canvas.TextWidth(game.languages.Text(specs[i].label));
    canvas.StopDrawing();
  }

  const Layout& layout = game.layout;
  floatWidth = height > 0 ? static_cast<float>(static_cast<double>(layout.ScreenHeight) / 100.0 *
                                               static_cast<double>(kHeightPercent) *
                                               static_cast<double>(width) /
                                               static_cast<double>(height))
                          : 0.0f;
  const std::int64_t zoomedWidth = RoundSingle(floatWidth);
  const std::int64_t zoomedHeight = (layout.ScreenHeight / 100) * kHeightPercent;
  sprites.Zoom(result.sprite, zoomedWidth, zoomedHeight);

  PanelState& panel = result.panel;
  panel.X = layout.ScreenWidth / 2 - zoomedWidth / 2;
  panel.Y = layout.ScreenHeight + 1;
  panel.SlideStep =
      (layout.ScreenHeight + zoomedHeight / 2 - layout.ScreenHeight / 2) / kSlideFrames + 1;
  return labelWidths;
}

// Buttons at their places on the panel; with layout also their pictures and
// their hit rectangles for the panel at rest.
template <int Slots>
void PlaceButtons(Game& game, const ResultPanel& result, ButtonTable<Slots>& buttons,
                  const std::array<ButtonSpec, Slots>& specs,
                  const std::array<std::int64_t, Slots>& labelWidths, float floatWidth,
                  int layoutFlag) {
  platform::Sprites& sprites = game.sprites();
  const PanelState& panel = result.panel;
  const std::int64_t zoomedWidth = sprites.Width(result.sprite);
  const std::int64_t zoomedHeight = sprites.Height(result.sprite);
  const std::int64_t restBase = game.layout.ScreenHeight - kSlideFrames * panel.SlideStep;
  for (int slot = 1; slot <= Slots; ++slot) {
    const ButtonSpec& spec = specs[static_cast<std::size_t>(slot - 1)];
    ButtonRecord& button = buttons[slot];
    button.X = panel.X;
    button.Y = panel.Y + zoomedHeight * spec.row / kDesignHeight;
    if (layoutFlag == 0) continue;

    const std::string label = game.languages.Text(spec.label);
    BuildButtonPicture(game, spec.normal, label, LabelColour, floatWidth);
    BuildButtonPicture(game, spec.highlight, label, HighlightColour, floatWidth);
    if (spec.disabled != 0) BuildButtonPicture(game, spec.disabled, label, DisabledColour, floatWidth);

    const std::int64_t t = labelWidths[static_cast<std::size_t>(slot - 1)];
    button.Left = button.X + zoomedWidth * (kLabelCentre - t / 2) / kDesignWidth;
    button.Right = button.X + zoomedWidth * (kLabelCentre + t - t / 2) / kDesignWidth;
    button.Top = restBase + zoomedHeight * spec.row / kDesignHeight;
    button.Bottom = button.Top + sprites.Height(spec.normal);
  }
}

}  // namespace

void BuildLevelFinished(Game& game, std::int64_t stars, int layout) {
  PlayState& play = game.play;
  const ResultPanel result{SpriteFinishedPanel, SpriteFinishedBase, kLevelTitleFont,
                           play.FinishedPanel};
  float floatWidth = 0.0f;
  const auto widths = DrawResultPanel(game, result, stars, kFinishedButtonSpecs,
                                      [](std::int64_t) {}, floatWidth);
  PlaceButtons<3>(game, result, play.FinishedButtons, kFinishedButtonSpecs, widths, floatWidth,
                  layout);
}

void BuildQuickFinished(Game& game, std::int64_t stars, std::int64_t collected, int layout) {
  PlayState& play = game.play;
  const ResultPanel result{SpriteQuickFinishedPanel, SpriteQuickFinishedBase, kQuickTitleFont,
                           play.QuickFinishedPanel};
  const auto drawTiles = [&game, collected](std::int64_t width) {
    platform::Canvas& canvas = game.canvas();
    canvas.SelectFont(kTilesFont);
    const std::string text =
        FillPlaceholder(game.languages.Text("tFinishedTILES"), std::to_string(collected));
    canvas.DrawText(width / 2 - canvas.TextWidth(text) / 2, kTilesY, text, HighlightColour);
  };
  float floatWidth = 0.0f;
  const auto widths =
      DrawResultPanel(game, result, stars, kQuickButtonSpecs, drawTiles, floatWidth);
  PlaceButtons<2>(game, result, play.QuickFinishedButtons, kQuickButtonSpecs, widths,
                  floatWidth, layout);
}

void SetFinishedButtons(Game& game, std::int64_t slot, std::int64_t stars) {
  ButtonTable<3>& buttons = game.play.FinishedButtons;
  for (int i = 1; i <= 3; ++i) {
    const ButtonSpec& spec = kFinishedButtonSpecs[static_cast<std::size_t>(i - 1)];
    buttons[i].Sprite = i == slot ? spec.highlight : spec.normal;
  }
  const bool lastLevel = game.levels.CurrentColumn == 4 && game.levels.CurrentRow == 4;
  if (lastLevel || stars == 0) buttons[1].Sprite = kFinishedButtonSpecs[0].disabled;
}

void SetQuickFinishedButtons(Game& game, std::int64_t slot) {
  ButtonTable<2>& buttons = game.play.QuickFinishedButtons;
  for (int i = 1; i <= 2; ++i) {
    const ButtonSpec& spec = kQuickButtonSpecs[static_cast<std::size_t>(i - 1)];
    buttons[i].Sprite = i == slot ? spec.highlight : spec.normal;
  }
}

}  // namespace orl
