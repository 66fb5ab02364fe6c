// Credits: the version line and who made the game.
#include <algorithm>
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

// The lines keep inside the panel's well; a language whose longest line is
// too wide for it gets smaller letters on every line.
constexpr std::int64_t kLineWidth = 1092;
// This is an integer percentage of the font's own size: with a font of 30 points the search would
// stop at 30 * 60 / 100 = 18.
constexpr int kSmallestLinePercent = 60;

// Relies on each line having either a key or a text. A line with neither would build a string from
// a null pointer.
std::string LineText(Game& game, const CreditLine& line) {
  return line.key != nullptr ? game.languages.Text(line.key) : line.text;
}

// Tries one size after another, from the font's own size downwards, and measures every line at
// each. It leaves kLineFont selected at the size found, which DrawCreditLines needs for measuring
// and drawing. When no size fits, the smallest one stays loaded and the longest line runs past
// kLineWidth.
void FitLineFont(Game& game) {
  platform::Canvas& canvas = game.canvas();
  const int points = FontPoints(kLineFont);
  for (int size = points; size >= points * kSmallestLinePercent / 100; --size) {
    LoadFontSlot(game, kLineFont, size);
    // Selected again after each load, so that the widths below are measured at the new size.
    canvas.SelectFont(kLineFont);
    std::int64_t widest = 0;
    for (const CreditLine& line : kCreditLines)
      widest = std::max(widest, canvas.TextWidth(LineText(game, line)));
    if (widest <= kLineWidth) return;
  }
}

void DrawCreditLines(Game& game, std::int64_t panelWidth) {
  platform::Canvas& canvas = game.canvas();
  FitLineFont(game);
  for (const CreditLine& line : kCreditLines) {
    const std::string text = LineText(game, line);
    // Centred by halves in whole pixels: on a panel 1200 wide, a text 301 wide starts at 600 - 150
    // = 450.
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
    DrawPanelTitle(game, kTitleFont, width,
                   {kTitleLine, art::kTitlePoints, art::kCreditsClose.left},
                   game.languages.Text("tCreditsTITLE"));
    DrawCreditLines(game, width);
    canvas.StopDrawing();
  }
  // Done even when the panel could not be drawn on, so the rectangle of the close mark is set
  // either way.
  LayOutReadingPanel(game, game.menus.Credits, game.menus.CreditsBackArea, SpriteCreditsPanel,
                     art::kCreditsClose);
}

void OpenCredits(Game& game) {
  StartSlideIn(game.menus.Credits);
  game.shell.ScreenState = Credits;
}

// The null entry is the hover handler: nothing on this panel lights up under the pointer.
const ScreenHandlers kCreditsScreen{DrawCredits,   StepCredits,   nullptr,
                                    ClickCredits, EscapeCredits, TargetsCredits};

}  // namespace orl
