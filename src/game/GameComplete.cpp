// Shown once in the life of the preferences file: every level has a star.
#include <array>
#include <string>

#include "audio/Music.h"
#include "display/AssetNumbers.h"
#include "display/Text.h"
#include "game/FillPlaceholder.h"
#include "game/Levels.h"
#include "game/PanelSlide.h"
#include "game/Play.h"
#include "game/ResultScreens.h"
#include "screens/Menus.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

constexpr int kTitleFont = 22;
constexpr int kTextFont = 21;
constexpr std::int64_t kTitleY = 115;
constexpr std::int64_t kHeightPercent = 65;
constexpr std::int64_t kAllStars = 75;

// The close mark, in design units of a 1263 x 1120 picture.
constexpr std::int64_t kDesignWidth = 1263;
constexpr std::int64_t kDesignHeight = 1120;
constexpr std::int64_t kCloseLeft = 1129, kCloseRight = 1245;
constexpr std::int64_t kCloseTop = 97, kCloseBottom = 216;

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

std::int64_t StarTotal(const LevelState& levels) {
  std::int64_t total = 0;
  for (const auto& column : levels.LevelTable)
    for (const LevelRecord& level : column) total += level.BestStars;
  return total;
}

void DrawTexts(Game& game, std::int64_t width, std::int64_t total) {
  platform::Canvas& canvas = game.canvas();
  canvas.UseBlendedTextMode();
  canvas.SelectFont(kTitleFont);
  DrawPanelTitle(game, width, kTitleY, game.languages.Text("tGcCONGRATULATIONS"));
  canvas.SelectFont(kTextFont);
  for (const Line& line : kLines) {
    if (line.onlyWithoutAllStars && total == kAllStars) continue;
    const std::string text =
        FillPlaceholder(game.languages.Text(line.key), std::to_string(total));
    canvas.DrawText(width / 2 - canvas.TextWidth(text) / 2, line.top, text,
                    line.highlighted ? HighlightColour : LabelColour);
  }
}

void DrawGameComplete(Game& game) {
  DrawPlayingScreen(game);
  const PanelState& panel = game.play.GameCompletePanel;
  game.display().DisplaySprite(SpriteDim, 0, 0, true);
  game.display().DisplaySprite(SpriteGameCompletePanel, panel.X, panel.Y, true);
}

void StepGameComplete(Game& game) {
  ButtonTable<0> noButtons;
  if (!SlidePanel(game.play.GameCompletePanel, noButtons)) return;
  ReturnToMenuMusic(game);
  EnterMainMenu(game);
}

void ClickGameComplete(Game& game) {
  PanelState& panel = game.play.GameCompletePanel;
  if (panel.SlideCounter == 0 &&
      game.play.GameCompleteClose.Contains(game.input.mouseX, game.input.mouseY))
    panel.SlideCounter = -kSlideFrames;
}

void EscapeGameComplete(Game& game) {
  PanelState& panel = game.play.GameCompletePanel;
  if (panel.SlideCounter == 0) panel.SlideCounter = -kSlideFrames;
}

}  // namespace

void BuildGameComplete(Game& game) {
  platform::Sprites& sprites = game.sprites();
  sprites.Free(SpriteGameCompletePanel);
  sprites.Copy(SpriteGameCompleteBase, SpriteGameCompletePanel);
  const std::int64_t width = sprites.PixelWidth(SpriteGameCompletePanel);
  const std::int64_t height = sprites.PixelHeight(SpriteGameCompletePanel);
  if (game.canvas().StartDrawingSprite(SpriteGameCompletePanel)) {
    DrawTexts(game, width, StarTotal(game.levels));
    game.canvas().StopDrawing();
  }

  const Layout& layout = game.layout;
  const std::int64_t zoomedHeight = (layout.ScreenHeight / 100) * kHeightPercent;
  const std::int64_t zoomedWidth = height > 0 ? zoomedHeight * width / height : 0;
  sprites.Zoom(SpriteGameCompletePanel, zoomedWidth, zoomedHeight);

  PanelState& panel = game.play.GameCompletePanel;
  panel.X = layout.ScreenWidth / 2 - zoomedWidth / 2;
  panel.Y = layout.ScreenHeight + 1;
  panel.SlideStep =
      (layout.ScreenHeight + zoomedHeight / 2 - layout.ScreenHeight / 2) / kSlideFrames + 1;

  const std::int64_t restBase = layout.ScreenHeight - kSlideFrames * panel.SlideStep;
  ButtonRecord& close = game.play.GameCompleteClose;
  close.Left = panel.X + zoomedWidth * kCloseLeft / kDesignWidth;
  close.Right = panel.X + zoomedWidth * kCloseRight / kDesignWidth;
  close.Top = restBase + zoomedHeight * kCloseTop / kDesignHeight;
  close.Bottom = restBase + zoomedHeight * kCloseBottom / kDesignHeight;
}

void OpenGameComplete(Game& game) {
  BuildGameComplete(game);
  game.play.GameCompletePanel.SlideCounter = kSlideFrames;
  game.play.GameCompletePanel.CurrentButton = 0;
  game.shell.ScreenState = GameComplete;
}

const ScreenHandlers kGameCompleteScreen{DrawGameComplete, StepGameComplete, nullptr,
                                         ClickGameComplete, EscapeGameComplete};

}  // namespace orl
