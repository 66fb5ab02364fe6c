// Help: five paragraphs of instructions (play, time, stars, keys, gamepad),
// wrapped into the panel.
#include <array>

#include "display/AssetNumbers.h"
#include "display/Text.h"
#include "screens/Menus.h"
#include "screens/PanelMechanics.h"
#include "screens/ReadingPanel.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

constexpr std::int64_t kTitleLine = 118;
constexpr int kTitleFont = 9;
constexpr int kTextFont = 8;

// The paragraphs are centred in a box 1092 wide from x 90, one empty line
// between paragraphs.
constexpr std::int64_t kTextX = 90;
constexpr std::int64_t kTextTop = 284;
constexpr std::int64_t kTextWidth = 1092;
constexpr std::int64_t kLineHeight = 40;
constexpr std::int64_t kParagraphGap = 2 * kLineHeight;

constexpr std::array<const char*, 5> kParagraphKeys = {"tHelpTEXT01", "tHelpTEXT02",
                                                       "tHelpTEXT03", "tHelpTEXT04",
                                                       "tHelpTEXT05"};

void DrawParagraphs(Game& game) {
  std::int64_t y = kTextTop;
  for (std::size_t i = 0; i < kParagraphKeys.size(); ++i) {
    if (i > 0) y += kParagraphGap;
    y = WrapText(game, kTextX, y, kTextWidth, kLineHeight, game.languages.Text(kParagraphKeys[i]),
                 LabelColour, 0);
  }
}

void DrawHelp(Game& game) { DrawReadingPanel(game, game.menus.Help, SpriteHelpPanel); }
void StepHelp(Game& game) { StepReadingPanel(game, game.menus.Help); }
void ClickHelp(Game& game) { ClickReadingPanel(game, game.menus.Help, game.menus.HelpBackArea); }
void EscapeHelp(Game& game) { EscapeReadingPanel(game.menus.Help); }

void TargetsHelp(Game& game, FocusTargets& table) {
  TargetsReadingPanel(table, game.menus.Help, game.menus.HelpBackArea);
}

}  // namespace

void BuildHelp(Game& game) {
  platform::Canvas& canvas = game.canvas();
  if (StartPanelCopy(game, SpriteHelpPanel, SpriteHelpBase)) {
    canvas.SelectFont(kTitleFont);
    DrawPanelTitle(game, game.sprites().PixelWidth(SpriteHelpPanel), kTitleLine,
                   game.languages.Text("tHelpTITLE"), art::kReadingClose.left);
    canvas.SelectFont(kTextFont);
    DrawParagraphs(game);
    canvas.StopDrawing();
  }
  LayOutReadingPanel(game, game.menus.Help, game.menus.HelpBackArea, SpriteHelpPanel);
}

void OpenHelp(Game& game) {
  StartSlideIn(game.menus.Help);
  game.shell.ScreenState = Help;
}

const ScreenHandlers kHelpScreen{DrawHelp, StepHelp, nullptr, ClickHelp, EscapeHelp, TargetsHelp};

}  // namespace orl
