// Fonts and text drawing shared by every panel builder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/PanelArt.h"
#include "platform/Platform.h"

namespace orl {

struct Game;

inline constexpr platform::Colour LabelColour{108, 49, 17, 255};
inline constexpr platform::Colour HighlightColour{219, 63, 81, 255};
inline constexpr platform::Colour ShadowColour{145, 32, 64, 255};
inline constexpr platform::Colour DisabledColour{95, 95, 95, 95};

// The 26 font slots of family "Baloo", in their load order.
void LoadFonts(Game& game);
// The size a slot has in the font table.
int FontPoints(int slot);
// Loads a slot at another size (a text that has to fit its place), or at
// its own size again with points 0.
void LoadFontSlot(Game& game, int slot, int points = 0);

// How much lower than at row `top` a text is drawn so that the marks
// stacked above Vietnamese capitals (Ấ, Ễ, Ở) stay on the face it is drawn
// on: its ink then begins no higher than row faceTop, as far as it still
// ends no lower than row faceBottom. 0 for a text whose ink fits as it is.
std::int64_t DropOntoFace(Game& game, const std::string& text, std::int64_t top,
                          std::int64_t faceTop, std::int64_t faceBottom);

// The awning a panel picture has for its title: the title line, the size
// of title the awning was drawn for and the left edge of a close mark on it
// (0: none), all in the picture's design units.
struct Awning {
  std::int64_t titleY;
  int points = art::kTitlePoints;
  std::int64_t closeLeft = 0;
};

// Panel title with its shadow, in font slot titleFont, centred on the
// panel's width on the awning's title line. A title that would come too
// near a close mark moves left; one that still does not fit the awning
// (too wide, or accents too high) is drawn smaller until it does.
void DrawPanelTitle(Game& game, int titleFont, std::int64_t panelWidth, const Awning& awning,
                    const std::string& text);

// The lines a text is wrapped into in the selected font, for a box this
// wide.
std::vector<std::string> WrapLines(platform::Canvas& canvas, const std::string& text,
                                   std::int64_t width);

// Word-wrapped text; align 0 centred, 1 right, other left. Returns the y of
// the last line drawn.
std::int64_t WrapText(Game& game, std::int64_t x, std::int64_t y, std::int64_t width,
                      std::int64_t lineHeight, const std::string& text, platform::Colour colour,
                      int align);

}  // namespace orl
