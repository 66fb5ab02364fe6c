// Help: five paragraphs of instructions (play, time, stars, keys, gamepad),
// wrapped into the panel's well in the largest size that fits them.
#include <array>
#include <string>
#include <vector>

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

// The paragraphs are set as large as the well holds them, from the font's
// own size (easy to read on a handheld) down to one that still fits very
// long translations; lines are one em apart, paragraphs half a line more.
constexpr int kSmallestPoints = 20;

constexpr std::array<const char*, 5> kParagraphKeys = {"tHelpTEXT01", "tHelpTEXT02",
                                                       "tHelpTEXT03", "tHelpTEXT04",
                                                       "tHelpTEXT05"};

constexpr art::DesignBox kText{art::kHelpWell.left + art::kHelpWellPadding,
                               art::kHelpWell.top + art::kHelpWellPadding,
                               art::kHelpWell.right - art::kHelpWellPadding,
                               art::kHelpWell.bottom - art::kHelpWellPadding};

// The paragraphs wrapped in the selected font, and where their lines go.
struct HelpLayout {
  std::vector<std::vector<std::string>> paragraphs;
  std::int64_t lineHeight = 0;
  std::int64_t gap = 0;    // between paragraphs, beyond one line
  std::int64_t top = 0;    // of the first line's box
  bool fits = false;
};

HelpLayout LayOutParagraphs(Game& game, int points) {
  platform::Canvas& canvas = game.canvas();
  HelpLayout layout;
  layout.lineHeight = static_cast<std::int64_t>(art::EmPixels(points) + 0.5);
  layout.gap = layout.lineHeight / 2;
  std::int64_t lines = 0;
  for (const char* key : kParagraphKeys) {
    layout.paragraphs.push_back(
        WrapLines(canvas, game.languages.Text(key), kText.right - kText.left));
    lines += static_cast<std::int64_t>(layout.paragraphs.back().size());
  }
  // From the highest accent of the first line to the lowest tail of the last.
  const platform::Rect accents = canvas.TextInk("\u00c1\u00c9\u00cd\u00d3\u00da\u00c5");
  const platform::Rect tails = canvas.TextInk("gjpqy\u0105\u00e7");
  const std::int64_t paragraphs = static_cast<std::int64_t>(kParagraphKeys.size());
  const std::int64_t ink = (lines - 1) * layout.lineHeight + (paragraphs - 1) * layout.gap +
                           tails.bottom - accents.top;
  const std::int64_t room = kText.bottom - kText.top;
  layout.fits = ink <= room;
  // Centred in the well when there is room to spare.
  layout.top = kText.top - accents.top + std::max<std::int64_t>(room - ink, 0) / 2;
  return layout;
}

HelpLayout LayOutAt(Game& game, int points) {
  LoadFontSlot(game, kTextFont, points);
  game.canvas().SelectFont(kTextFont);
  return LayOutParagraphs(game, points);
}

// The largest size at which the paragraphs fit the well (the smallest when
// none does), loaded into the text's font slot. Larger letters never need
// fewer lines, so the sizes are halved to it.
HelpLayout FitParagraphs(Game& game) {
  int fitting = kSmallestPoints, tooLarge = FontPoints(kTextFont) + 1;
  while (tooLarge - fitting > 1) {
    const int middle = (fitting + tooLarge) / 2;
    if (LayOutAt(game, middle).fits)
      fitting = middle;
    else
      tooLarge = middle;
  }
  return LayOutAt(game, fitting);
}

void DrawParagraphs(Game& game) {
  platform::Canvas& canvas = game.canvas();
  const HelpLayout layout = FitParagraphs(game);
  const std::int64_t centre = (kText.left + kText.right) / 2;
  std::int64_t y = layout.top;
  for (const std::vector<std::string>& paragraph : layout.paragraphs) {
    for (const std::string& line : paragraph) {
      canvas.DrawText(centre - canvas.TextWidth(line) / 2, y, line, LabelColour);
      y += layout.lineHeight;
    }
    y += layout.gap;
  }
}

void DrawHelp(Game& game) { DrawReadingPanel(game, game.menus.Help, SpriteHelpPanel); }
void StepHelp(Game& game) { StepReadingPanel(game, game.menus.Help); }
void ClickHelp(Game& game) { ClickReadingPanel(game, game.menus.Help, game.menus.HelpBackArea); }
void EscapeHelp(Game& game) { EscapeReadingPanel(game.menus.Help); }

}  // namespace

void BuildHelp(Game& game) {
  if (StartPanelCopy(game, SpriteHelpPanel, SpriteHelpBase)) {
    DrawPanelTitle(game, kTitleFont, game.sprites().PixelWidth(SpriteHelpPanel),
                   {kTitleLine, art::kTitlePoints, art::kHelpClose.left},
                   game.languages.Text("tHelpTITLE"));
    DrawParagraphs(game);
    game.canvas().StopDrawing();
  }
  LayOutReadingPanel(game, game.menus.Help, game.menus.HelpBackArea, SpriteHelpPanel,
                     art::kHelpClose);
}

void OpenHelp(Game& game) {
  StartSlideIn(game.menus.Help);
  game.shell.ScreenState = Help;
}

const ScreenHandlers kHelpScreen{DrawHelp, StepHelp, nullptr, ClickHelp, EscapeHelp};

}  // namespace orl
