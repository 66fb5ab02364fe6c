// The two result panels: a title and big stars for the rating, the quick
// game's tile count, and the NEXT / RETRY / MENU buttons.
#include <array>
#include <string>

#include "display/AssetNumbers.h"
#include "display/Text.h"
#include "game/FillPlaceholder.h"
#include "game/Play.h"
#include "game/ResultScreens.h"
#include "screens/PanelMechanics.h"
#include "shell/Game.h"

namespace orl {

namespace {

// Both panels are drawn on the main menu's picture, 1404 design units high.
constexpr std::int64_t kDesignHeight = 1404;
constexpr std::int64_t kTitleY = 117;
constexpr std::int64_t kStarsY = 260;
constexpr std::int64_t kTilesY = 740;
constexpr int kLevelTitleFont = 18;
constexpr int kQuickTitleFont = 24;
constexpr int kTilesFont = 23;

constexpr std::array<const char*, 4> kTitleByStars = {"tFinishedTHEEND", "tFinishedNOTBAD",
                                                      "tFinishedGOODJOB", "tFinishedSUCCESS"};
// Runs against the names: no star takes ImageStar4Big, three stars take ImageStar1Big.
constexpr std::array<int, 4> kBigStarsByStars = {ImageStar4Big, ImageStar3Big, ImageStar2Big,
                                                 ImageStar1Big};

// One button: the key of its text, the sprite numbers of its pictures, and its row in design units
// from the panel's top.
struct ButtonSpec {
  const char* label;
  int normal;
  int highlight;
  int disabled;  // 0: never disabled
  std::int64_t row;
};

// Entry 0 is slot 1: the order has to match the slots of PlayState's FinishedButtons, NEXT, RETRY,
// MENU.
constexpr std::array<ButtonSpec, 3> kFinishedButtonSpecs = {{
    {"tFinishedNEXT", 59, 60, 61, 740},
    {"tFinishedRETRY", 62, 63, 0, 900},
    {"tFinishedMENU", 64, 65, 0, 1060},
}};
constexpr std::array<ButtonSpec, 2> kQuickButtonSpecs = {{
    {"tFinishedRETRY", 66, 67, 0, 900},
    {"tFinishedMENU", 68, 69, 0, 1060},
}};

// Keeps the index inside the four-entry tables: -1 becomes 0 and 5 becomes 3.
std::size_t StarIndex(std::int64_t stars) {
  return static_cast<std::size_t>(stars < 0 ? 0 : (stars > 3 ? 3 : stars));
}

// The panel is a reference into PlayState, so placing it here changes the state that the slide
// later works on.
struct ResultPanel {
  int sprite;
  int base;
  int titleFont;
  PanelState& panel;
};

// Copy of the base picture with title and big stars; `extra` draws the rest.
// Then zoomed and placed just below the screen.
template <typename Extra>
void DrawResultPanel(Game& game, const ResultPanel& result, std::int64_t stars, Extra extra,
                     float& floatWidth) {
  platform::Canvas& canvas = game.canvas();
  const PanelSize picture = PictureSize(game, result.base);
  if (StartPanelCopy(game, result.sprite, result.base)) {
    // On the main menu's picture, whose awning is made for its larger title.
    DrawPanelTitle(game, result.titleFont, picture.width, {kTitleY, art::kMainMenuTitlePoints},
                   game.languages.Text(kTitleByStars[StarIndex(stars)]));
    const int star = kBigStarsByStars[StarIndex(stars)];
    canvas.DrawImage(star, picture.width / 2 - game.images().Width(star) / 2, kStarsY);
    // Has to run before StopDrawing, while the canvas still draws on the copy; it gets the
    // unzoomed width to centre its text.
    extra(picture.width);
    canvas.StopDrawing();
  }

  // Sized like the main menu: 65 % of the screen height, in proportion.
  const std::int64_t screenHeight = game.layout.ScreenHeight;
  // Set outside the branch because PlaceButtons needs it for the button pictures even when no
  // drawing took place.
  floatWidth = MainMenuFloatWidth(game.layout.ScreenWidth, screenHeight, picture);
  const PanelSize zoomed = RuleM(screenHeight, floatWidth, picture);
  game.sprites().Zoom(result.sprite, zoomed.width, zoomed.height);
  PlacePanelBelowScreen(game, result.panel, zoomed.width);
  result.panel.SlideStep = SlideStepToMiddle(screenHeight, zoomed.height);
}

// Buttons at their places on the panel; with layout also their pictures and
// their hit rectangles (each button's pill) for the panel at rest.
template <int Slots>
void PlaceButtons(Game& game, const ResultPanel& result, ButtonTable<Slots>& buttons,
                  const std::array<ButtonSpec, Slots>& specs, float floatWidth, int layoutFlag) {
  platform::Sprites& sprites = game.sprites();
  const PanelState& panel = result.panel;
  // Relies on DrawResultPanel having already zoomed the sprite and placed the panel; hence the
  // fixed order of the two calls.
  const std::int64_t zoomedHeight = sprites.Height(result.sprite);
  // The panel still waits below the screen, so its final top is worked out from the slide step.
  const std::int64_t rest = RestTop(game.layout.ScreenHeight, panel.SlideStep);
  for (int slot = 1; slot <= Slots; ++slot) {
    const ButtonSpec& board = specs[static_cast<std::size_t>(slot - 1)];
    ButtonRecord& button = buttons[slot];
    const std::int64_t offset = RowOffset(zoomedHeight, board.row, kDesignHeight);
    button.X = panel.X;
    button.Y = panel.Y + offset;
    // With layout 0 only the positions are renewed; pictures and hit rectangles stay as an earlier
    // call with layout set left them.
    if (layoutFlag == 0) continue;

    const std::string label = game.languages.Text(board.label);
    BuildButtonSprite(game, board.normal, label, LabelColour, floatWidth);
    BuildButtonSprite(game, board.highlight, label, HighlightColour, floatWidth);
    if (board.disabled != 0)
      BuildButtonSprite(game, board.disabled, label, DisabledColour, floatWidth);
    // SlidePanel moves button.Y but not this rectangle, so it is built from the resting top and
    // fits only once the slide in has ended.
    SetPillRect(button, button.X, rest + offset, ButtonShownSize(floatWidth));
  }
}

}  // namespace

void BuildLevelFinished(Game& game, std::int64_t stars, int layout) {
  PlayState& play = game.play;
  const ResultPanel result{SpriteFinishedPanel, SpriteFinishedBase, kLevelTitleFont,
                           play.FinishedPanel};
  float floatWidth = 0.0f;
  // The level panel has nothing more to draw: its NEXT button takes the row at 740, where the
  // quick panel puts its tile count.
  DrawResultPanel(game, result, stars, [](std::int64_t) {}, floatWidth);
  PlaceButtons<3>(game, result, play.FinishedButtons, kFinishedButtonSpecs, floatWidth, layout);
}

void BuildQuickFinished(Game& game, std::int64_t stars, std::int64_t collected, int layout) {
  PlayState& play = game.play;
  const ResultPanel result{SpriteQuickFinishedPanel, SpriteQuickFinishedBase, kQuickTitleFont,
                           play.QuickFinishedPanel};
  // Called inside DrawResultPanel, before this function returns, so holding game by reference is
  // enough.
  const auto drawTiles = [&game, collected](std::int64_t width) {
    platform::Canvas& canvas = game.canvas();
    canvas.SelectFont(kTilesFont);
    const std::string text =
        FillPlaceholder(game.languages.Text("tFinishedTILES"), std::to_string(collected));
    // Starting half the text's width left of the middle centres it: on a width of 900, a text 200
    // wide starts at 350.
    canvas.DrawText(width / 2 - canvas.TextWidth(text) / 2, kTilesY, text, HighlightColour);
  };
  float floatWidth = 0.0f;
  DrawResultPanel(game, result, stars, drawTiles, floatWidth);
  PlaceButtons<2>(game, result, play.QuickFinishedButtons, kQuickButtonSpecs, floatWidth,
                  layout);
}

// Slot 0 matches no button, so all three take their normal picture first.
void SetFinishedButtons(Game& game, std::int64_t slot, std::int64_t stars) {
  ButtonTable<3>& buttons = game.play.FinishedButtons;
  for (int i = 1; i <= 3; ++i) {
    const ButtonSpec& board = kFinishedButtonSpecs[static_cast<std::size_t>(i - 1)];
    buttons[i].Sprite = i == slot ? board.highlight : board.normal;
  }
  // Comes last so that a barred NEXT loses its highlight too, even when slot is 1; RETRY and MENU
  // keep what the loop gave them.
  if (!NextAllowed(game, stars)) buttons[1].Sprite = kFinishedButtonSpecs[0].disabled;
}

// Neither button has a disabled picture, so unlike the level panel this needs no star rating.
void SetQuickFinishedButtons(Game& game, std::int64_t slot) {
  ButtonTable<2>& buttons = game.play.QuickFinishedButtons;
  for (int i = 1; i <= 2; ++i) {
    const ButtonSpec& board = kQuickButtonSpecs[static_cast<std::size_t>(i - 1)];
    buttons[i].Sprite = i == slot ? board.highlight : board.normal;
  }
}

}  // namespace orl
