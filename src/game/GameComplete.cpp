// Shown once in the life of the preferences file: every level has a star.
#include <array>
#include <string>

#include "audio/Music.h"
#include "display/AssetNumbers.h"
#include "display/Text.h"
#include "game/FillPlaceholder.h"
#include "game/Levels.h"
#include "game/Play.h"
#include "game/ResultScreens.h"
#include "screens/Menus.h"
#include "screens/PanelMechanics.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

constexpr int kTitleFont = 22;
constexpr int kTextFont = 21;
constexpr std::int64_t kTitleY = 115;
constexpr std::int64_t kHeightPercent = 65;
// At exactly this total the lines that urge the player on are left out.
constexpr std::int64_t kAllStars = 75;

// The close mark is in design units of a 1263 x 1120 picture.
constexpr PanelSize kDesignSize{1263, 1120};

// One centred text line; top is in pixels of the unzoomed picture, and a "#" in the text becomes
// the star total.
struct Line {
  std::int64_t top;
  const char* key;
  bool highlighted;
  bool onlyWithoutAllStars;
};

constexpr std::array<Line, 5> kLines = {{
    {280, "tGcGAMECOMPLETE", false, false},
    {400, "tGcSTARSCOLLECTED", false, false},
    {520, "tGcSTARS", true, false},
    {640, "tGcCONTINUEPALYING", false, true},
    {700, "tGcGETALL", false, true},
}};

// Adds up the best result of every level, not the stars of the game just played.
std::int64_t StarTotal(const LevelState& levels) {
  std::int64_t total = 0;
  for (const auto& column : levels.LevelTable)
    for (const LevelRecord& level : column) total += level.BestStars;
  return total;
}

// Draws on the full-size copy of the panel, before BuildGameComplete zooms it, so width and all
// positions are those of the original picture.
void DrawTexts(Game& game, std::int64_t width, std::int64_t total) {
  platform::Canvas& canvas = game.canvas();
  DrawPanelTitle(game, kTitleFont, width,
                 {kTitleY, art::kTitlePoints, art::kGameCompleteClose.left},
                 game.languages.Text("tGcCONGRATULATIONS"));
  canvas.SelectFont(kTextFont);
  for (const Line& line : kLines) {
    if (line.onlyWithoutAllStars && total == kAllStars) continue;
    const std::string text =
        FillPlaceholder(game.languages.Text(line.key), std::to_string(total));
    // On a picture 1263 wide, a text of 300 starts at 631 - 150 = 481.
    canvas.DrawText(width / 2 - canvas.TextWidth(text) / 2, line.top, text,
                    line.highlighted ? HighlightColour : LabelColour);
  }
}

// The order matters: the dim layer covers the playing screen, and the panel is drawn last so that
// it stays bright.
void DrawGameComplete(Game& game) {
  DrawPlayingScreen(game);
  game.display().DisplaySprite(SpriteDim, 0, 0, true);
  DrawPanel(game, game.play.GameCompletePanel, SpriteGameCompletePanel);
}

void StepGameComplete(Game& game) {
  // The screen stays until SlidePanel returns true; only then do the menu music and the main menu
  // take over.
  if (!SlidePanel(game.play.GameCompletePanel)) return;
  ReturnToMenuMusic(game);
  EnterMainMenu(game);
}

void ClickGameComplete(Game& game) {
  PanelState& panel = game.play.GameCompletePanel;
  // Clicks count only while the panel rests, as the close rectangle is computed for that position
  // and a slide under way must not be restarted.
  if (panel.SlideCounter == 0 &&
      game.play.GameCompleteClose.Contains(game.input.mouseX, game.input.mouseY))
    panel.SlideCounter = -kSlideFrames;
}

void EscapeGameComplete(Game& game) { StartSlideOut(game.play.GameCompletePanel); }

void TargetsGameComplete(Game& game, FocusTargets& table) {
  table.Add(1, game.play.GameCompleteClose, false);
  // The target is usable only at rest, for the same reason as in ClickGameComplete.
  table.ready = AtRest(game.play.GameCompletePanel);
}

std::int64_t HeadingGameComplete(const Game& game) {
  // A negative counter means the panel is sliding out, the one time the next screen is settled; -1
  // stands for none.
  if (game.play.GameCompletePanel.SlideCounter >= 0) return -1;
  return MainMenu;
}

}  // namespace

void BuildGameComplete(Game& game) {
  const PanelSize picture = PictureSize(game, SpriteGameCompleteBase);
  // The texts are drawn, and drawing is stopped, only if the copy could be started; the panel is
  // sized and placed either way.
  if (StartPanelCopy(game, SpriteGameCompletePanel, SpriteGameCompleteBase)) {
    DrawTexts(game, picture.width, StarTotal(game.levels));
    game.canvas().StopDrawing();
  }

  const std::int64_t screenHeight = game.layout.ScreenHeight;
  PanelSize zoomed;
  // Dividing first rounds down to whole hundreds: a height of 768 gives 7 * 65 = 455.
  zoomed.height = (screenHeight / 100) * kHeightPercent;
  // Multiplying before dividing keeps the proportions: 455 high from a 1263 x 1120 picture gives a
  // width of 513. A picture without height gives 0 instead of a division by zero.
  zoomed.width = picture.height > 0 ? zoomed.height * picture.width / picture.height : 0;
  zoomed = FitScreenWidth(zoomed, game.layout.ScreenWidth);
  game.sprites().Zoom(SpriteGameCompletePanel, zoomed.width, zoomed.height);

  PanelState& panel = game.play.GameCompletePanel;
  // Position and slide step must be set before the close rectangle, which is derived from both.
  PlacePanelBelowScreen(game, panel, zoomed.width);
  panel.SlideStep = SlideStepToMiddle(screenHeight, zoomed.height);
  SetDrawnRect(game.play.GameCompleteClose, panel.X, RestTop(screenHeight, panel.SlideStep),
               zoomed, kDesignSize, art::kGameCompleteClose);
}

// Building comes first because it sets the start position and the step that the slide uses.
void OpenGameComplete(Game& game) {
  BuildGameComplete(game);
  StartSlideIn(game.play.GameCompletePanel);
  game.play.GameCompletePanel.CurrentButton = 0;
  game.shell.ScreenState = GameComplete;
}

const ScreenHandlers kGameCompleteScreen{DrawGameComplete,   StepGameComplete,   nullptr,
                                         ClickGameComplete,  EscapeGameComplete, TargetsGameComplete,
                                         HeadingGameComplete};

}  // namespace orl
