// Credits: the version line and who made the game.
#include <array>
#include <string>

#include "display/AssetNumbers.h"
#include "display/Text.h"
#include "screens/CreditLines.h"
#include "screens/Menus.h"
#include "screens/PanelMechanics.h"
#include "screens/ReadingPanel.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

constexpr std::int64_t kTitleLine = 116;
constexpr int kTitleFont = 3;
constexpr int kLineFont = 2;

void DrawCreditLines(Game& game, std::int64_t panelWidth) {
  platform::Canvas& canvas = game.canvas();
  for (const CreditLine& line : kCreditLines) {
    const std::string text = line.key != nullptr ? game.languages.Text(line.key) : line.text;
    canvas.DrawText(panelWidth / 2 - canvas.TextWidth(text) / 2, line.top, text, LabelColour);
  }
}

void DrawCredits(Game& game) { DrawReadingPanel(game, game.menus.Credits, SpriteCreditsPanel); }
void StepCredits(Game& game) { StepReadingPanel(game, game.menus.Credits); }
void ClickCredits(Game& game) {
  ClickReadingPanel(game, game.menus.Credits, game.menus.CreditsBackArea);
}
void EscapeCredits(Game& game) { EscapeReadingPanel(game.menus.Credits); }

void TargetsCredits(Game& game, FocusTargets& table) {
  TargetsReadingPanel(table, game.menus.Credits, game.menus.CreditsBackArea);
}

}  // namespace

void BuildCredits(Game& game) {
  platform::Canvas& canvas = game.canvas();
  if (StartPanelCopy(game, SpriteCreditsPanel, SpriteCreditsBase)) {
    const std::int64_t width = game.sprites().PixelWidth(SpriteCreditsPanel);
    canvas.SelectFont(kTitleFont);
    DrawPanelTitle(game, width, kTitleLine, game.languages.Text("tCreditsTITLE"),
                   art::kReadingClose.left);
    canvas.SelectFont(kLineFont);
    DrawCreditLines(game, width);
    canvas.StopDrawing();
  }
  LayOutReadingPanel(game, game.menus.Credits, game.menus.CreditsBackArea, SpriteCreditsPanel);
}

void OpenCredits(Game& game) {
  StartSlideIn(game.menus.Credits);
  game.shell.ScreenState = Credits;
}

const ScreenHandlers kCreditsScreen{DrawCredits,   StepCredits,   nullptr,
                                    ClickCredits, EscapeCredits, TargetsCredits};

}  // namespace orl
