// Help: five paragraphs of instructions (play, time, stars, keys, gamepad),
// wrapped into the panel's well in the largest size that fits them.
#include <algorithm>
#include <array>
#include <cmath>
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
  std::int64_t gap = 0;  // between paragraphs, beyond one line
  std::int64_t top = 0;  // of the first line's box
  std::int64_t ink = 0;  // from the first line's accents to the last line's tails
  bool Fits() const { return ink <= kText.bottom - kText.top; }
};

HelpLayout LayOutAt(Game& game, int points) {
  LoadFontSlot(game, kTextFont, points);
  platform::Canvas& canvas = game.canvas();
  canvas.SelectFont(kTextFont);
  HelpLayout layout;
  layout.lineHeight = static_cast<std::int64_t>(art::EmPixels(points) + 0.5);
  layout.gap = layout.lineHeight / 2;
  std::int64_t lines = 0;
  for (const char* key : kParagraphKeys) {
    layout.paragraphs.push_back(
        WrapLines(canvas, game.languages.Text(key), kText.right - kText.left));
    lines += static_cast<std::int64_t>(layout.paragraphs.back().size());
  }
  const platform::Rect accents = canvas.TextInk("\u00c1\u00c9\u00cd\u00d3\u00da\u00c5");
  const platform::Rect tails = canvas.TextInk("gjpqy\u0105\u00e7");
  const auto paragraphs = static_cast<std::int64_t>(kParagraphKeys.size());
  layout.ink =
      (lines - 1) * layout.lineHeight + (paragraphs - 1) * layout.gap + tails.bottom - accents.top;
  // Centred in the well when there is room to spare.
  const std::int64_t room = kText.bottom - kText.top;
  layout.top = kText.top - accents.top + std::max<std::int64_t>(room - layout.ink, 0) / 2;
  return layout;
}

// The largest size at which the paragraphs fit the well (the smallest when
// none does), loaded into the text's font slot. The text's height grows
// about as the square of the size: each try guesses the size that fits from
// the one before, so a few tries find it.
HelpLayout FitParagraphs(Game& game) {
  const std::int64_t room = kText.bottom - kText.top;
  int fitting = kSmallestPoints - 1, tooLarge = FontPoints(kTextFont) + 1;
  HelpLayout best;
  for (int points = tooLarge - 1; tooLarge - fitting > 1;) {
    HelpLayout layout = LayOutAt(game, points);
    const double guess =
        points * std::sqrt(static_cast<double>(room) / static_cast<double>(layout.ink));
    if (layout.Fits()) {
      fitting = points;
      best = std::move(layout);
    } else {
      tooLarge = points;
    }
    points = std::clamp(static_cast<int>(guess), fitting + 1, std::max(tooLarge - 1, fitting + 1));
  }
  if (best.paragraphs.empty()) best = LayOutAt(game, kSmallestPoints);
  LoadFontSlot(game, kTextFont, fitting < kSmallestPoints ? kSmallestPoints : fitting);
  game.canvas().SelectFont(kTextFont);
  return best;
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

void TargetsHelp(Game& game, FocusTargets& table) {
  TargetsReadingPanel(table, game.menus.Help, game.menus.HelpBackArea);
}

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

const ScreenHandlers kHelpScreen{DrawHelp, StepHelp, nullptr, ClickHelp, EscapeHelp, TargetsHelp};

}  // namespace orl
