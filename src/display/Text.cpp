#include "display/Text.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "display/PanelArt.h"
#include "shell/Game.h"

namespace orl {

namespace {

struct FontSlot {
  int slot;
  int pointSize;
  bool bold;
};

// Every slot is of family "Baloo"; listed in the order they are loaded.
constexpr FontSlot kFontLoadOrder[] = {
    {25, 60, false},   // level label during play
    {0, 60, true},     // labels of all menu buttons
    {1, 130, false},   // main menu title
    {17, 60, true},    // level finished: measuring button labels
    {18, 80, false},   // level finished title
    {23, 60, true},    // quick game finished: tile count, measuring labels
    {24, 80, false},   // quick game finished title
    {13, 60, true},    // in-game menu: measuring button labels
    {14, 80, false},   // in-game menu title
    {15, 60, true},    // quick game: measuring button labels
    {16, 80, false},   // quick game title
    {4, 46, true},     // settings rows
    {5, 80, false},    // settings title
    {19, 120, true},   // get ready: the large line
    {20, 80, false},   // get ready title
    {2, 35, true},     // credits lines
    {3, 80, false},    // credits title
    {8, 30, true},     // help text
    {9, 80, false},    // help title
    {6, 60, true},     // quit question
    {7, 80, false},    // quit title
    {21, 46, true},    // game complete texts
    {22, 80, false},   // game complete title
    {10, 25, true},    // loaded, not used
    {11, 80, false},   // level select title
    {12, 48, false},   // level numbers on the level select panel
};

constexpr std::int64_t kTitleShadowOffset = 10;

// One line of wrapped text, placed by the alignment within the box.
void PutLine(Game& game, std::int64_t x, std::int64_t width, std::int64_t y,
             const std::string& line, platform::Colour colour, int align) {
  platform::Canvas& canvas = game.canvas();
  const std::int64_t tw = canvas.TextWidth(line);
  std::int64_t left = x;
  if (align == 0)
    left = x + width / 2 - tw / 2;
  else if (align == 1)
    left = x + width - tw;
  canvas.DrawText(left, y, line, colour);
}

}  // namespace

void LoadFonts(Game& game) {
  for (const FontSlot& font : kFontLoadOrder)
    game.fonts().Load(font.slot, "Baloo", font.pointSize, font.bold);
}

std::int64_t DropOntoFace(Game& game, const std::string& text, std::int64_t top,
                          std::int64_t faceTop, std::int64_t faceBottom) {
  const platform::Canvas::InkRows ink = game.canvas().TextInk(text);
  const std::int64_t rise = faceTop - (top + ink.top);
  const std::int64_t room = faceBottom - (top + ink.bottom);
  return std::max<std::int64_t>(0, std::min(rise, room));
}

void DrawPanelTitle(Game& game, std::int64_t panelWidth, std::int64_t titleY,
                    const std::string& text, std::int64_t clearLeftOf) {
  platform::Canvas& canvas = game.canvas();
  const std::int64_t tw = canvas.TextWidth(text);
  // The tallest accented capitals of the languages written without stacked
  // marks.
  static constexpr char kTallestAccents[] = "\u00C1\u00C5\u011A\u0150";  // Á Å Ě Ő
  std::int64_t top = titleY - canvas.TextHeight(text) / 2;
  top += DropOntoFace(game, text, top, top + canvas.TextInk(kTallestAccents).top, INT64_MAX);
  std::int64_t x = panelWidth / 2 - tw / 2;
  if (clearLeftOf > 0)
    x = std::min(x, clearLeftOf - art::kTitleMarkGap - kTitleShadowOffset - tw);
  canvas.DrawText(x + kTitleShadowOffset, top + kTitleShadowOffset, text, ShadowColour);
  canvas.DrawText(x, top, text);
}

// Lines break after the last space at which the line, its trailing space
// included, is still narrower than the box. The last word is put unmeasured
// and may overflow; so may a word that alone is too wide, which gets a line
// of its own.
std::int64_t WrapText(Game& game, std::int64_t x, std::int64_t y, std::int64_t width,
                      std::int64_t lineHeight, const std::string& text, platform::Colour colour,
                      int align) {
  platform::Canvas& canvas = game.canvas();
  std::string rest = text;
  if (canvas.TextWidth(rest) <= width) {
    PutLine(game, x, width, y, rest, colour, align);
    return y;
  }
  std::size_t pos = 0;    // characters of rest up to and including a space
  std::size_t start = 0;  // where the search for the next space begins
  for (;;) {
    const std::size_t prev = pos;
    const std::size_t space = rest.find(' ', start);
    if (space == std::string::npos) {
      if (canvas.TextWidth(rest) < width) {
        PutLine(game, x, width, y, rest, colour, align);
      } else {
        PutLine(game, x, width, y, rest.substr(0, prev), colour, align);
        y += lineHeight;
        PutLine(game, x, width, y, rest.substr(prev), colour, align);
      }
      return y;
    }
    pos = space + 1;
    if (canvas.TextWidth(rest.substr(0, pos)) < width) {
      start = pos;
      continue;
    }
    // The line ends before this word; a word that alone is too wide keeps
    // the line to itself, or the text would make no progress.
    const std::size_t cut = prev > 0 ? prev : pos;
    PutLine(game, x, width, y, rest.substr(0, cut), colour, align);
    rest = rest.substr(cut);
    if (rest.empty()) return y;
    y += lineHeight;
    pos = 0;
    start = 0;
  }
}

}  // namespace orl
