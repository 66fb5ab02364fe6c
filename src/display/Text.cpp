#include "display/Text.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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
    {25, 64, false},   // level label during play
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
    {2, 40, true},     // credits lines
    {3, 80, false},    // credits title
    {8, 44, true},     // help text, as large as it fits its panel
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
// A title is never drawn smaller than this share of its size.
constexpr int kSmallestTitlePercent = 40;

// Where a title may put its ink, in design units of its panel.
struct TitleRoom {
  std::int64_t left, top, right;
};

TitleRoom RoomOn(std::int64_t panelWidth, const Awning& awning) {
  TitleRoom room;
  room.left = art::FaceLeft() + art::kTitleSideGap;
  room.right = awning.closeLeft > 0 ? awning.closeLeft - art::kTitleMarkGap
                                    : art::FaceRight(panelWidth) - art::kTitleSideGap;
  room.top = art::AwningTop(awning.titleY, art::EmPixels(awning.points)) + art::kTitleTopGap;
  return room;
}

// Where the title goes in the font selected now: centred, or moved left to
// keep its shadow inside the room. False when it does not fit the room.
bool PlaceTitle(platform::Canvas& canvas, std::int64_t panelWidth, const Awning& awning,
                const TitleRoom& room, const std::string& text, std::int64_t& x,
                std::int64_t& y) {
  const std::int64_t tw = canvas.TextWidth(text);
  const platform::Rect ink = canvas.TextInk(text);
  x = panelWidth / 2 - tw / 2;
  y = awning.titleY - canvas.TextHeight(text) / 2;
  const std::int64_t overRight = x + ink.right + kTitleShadowOffset - room.right;
  if (overRight > 0) x -= overRight;
  return x + ink.left >= room.left && y + ink.top >= room.top;
}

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
  const platform::Rect ink = game.canvas().TextInk(text);
  const std::int64_t rise = faceTop - (top + ink.top);
  const std::int64_t room = faceBottom - (top + ink.bottom);
  return std::max<std::int64_t>(0, std::min(rise, room));
}

const FontSlot* SlotInTable(int slot) {
  for (const FontSlot& font : kFontLoadOrder)
    if (font.slot == slot) return &font;
  return nullptr;
}

int FontPoints(int slot) {
  const FontSlot* font = SlotInTable(slot);
  return font != nullptr ? font->pointSize : 0;
}

void LoadFontSlot(Game& game, int slot, int points) {
  const FontSlot* font = SlotInTable(slot);
  if (font == nullptr) return;
  game.fonts().Load(slot, "Baloo", points > 0 ? points : font->pointSize, font->bold);
}

void DrawPanelTitle(Game& game, int titleFont, std::int64_t panelWidth, const Awning& awning,
                    const std::string& text) {
  platform::Canvas& canvas = game.canvas();
  const TitleRoom room = RoomOn(panelWidth, awning);
  const int points = FontPoints(titleFont);
  std::int64_t x = 0, y = 0;
  LoadFontSlot(game, titleFont);
  canvas.SelectFont(titleFont);
  for (int size = points; !PlaceTitle(canvas, panelWidth, awning, room, text, x, y) &&
                          size > points * kSmallestTitlePercent / 100;) {
    --size;
    LoadFontSlot(game, titleFont, size);
    canvas.SelectFont(titleFont);
  }
  canvas.DrawText(x + kTitleShadowOffset, y + kTitleShadowOffset, text, ShadowColour);
  canvas.DrawText(x, y, text);
}

// Lines break after the last space at which the line, its trailing space
// included, is still narrower than the box. The last word is put unmeasured
// and may overflow; so may a word that alone is too wide, which gets a line
// of its own.
std::vector<std::string> WrapLines(platform::Canvas& canvas, const std::string& text,
                                   std::int64_t width) {
  std::string rest = text;
  if (canvas.TextWidth(rest) <= width) return {rest};
  std::vector<std::string> lines;
  std::size_t pos = 0;    // characters of rest up to and including a space
  std::size_t start = 0;  // where the search for the next space begins
  for (;;) {
    const std::size_t prev = pos;
    const std::size_t space = rest.find(' ', start);
    if (space == std::string::npos) {
      if (canvas.TextWidth(rest) < width) {
        lines.push_back(rest);
      } else {
        lines.push_back(rest.substr(0, prev));
        lines.push_back(rest.substr(prev));
      }
      return lines;
    }
    pos = space + 1;
    if (canvas.TextWidth(rest.substr(0, pos)) < width) {
      start = pos;
      continue;
    }
    // The line ends before this word; a word that alone is too wide keeps
    // the line to itself, or the text would make no progress.
    const std::size_t cut = prev > 0 ? prev : pos;
    lines.push_back(rest.substr(0, cut));
    rest = rest.substr(cut);
    if (rest.empty()) return lines;
    pos = 0;
    start = 0;
  }
}

std::int64_t WrapText(Game& game, std::int64_t x, std::int64_t y, std::int64_t width,
                      std::int64_t lineHeight, const std::string& text, platform::Colour colour,
                      int align) {
  const std::vector<std::string> lines = WrapLines(game.canvas(), text, width);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) y += lineHeight;
    PutLine(game, x, width, y, lines[i], colour, align);
  }
  return y;
}

}  // namespace orl
