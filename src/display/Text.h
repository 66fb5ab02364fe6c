// Fonts and text drawing shared by every panel builder.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Platform.h"

namespace orl {

struct Game;

inline constexpr platform::Colour LabelColour{108, 49, 17, 255};
inline constexpr platform::Colour HighlightColour{219, 63, 81, 255};
inline constexpr platform::Colour ShadowColour{145, 32, 64, 255};
inline constexpr platform::Colour DisabledColour{95, 95, 95, 95};

// The 26 font slots of family "Baloo", in their load order.
void LoadFonts(Game& game);

// How much lower than at row `top` a text is drawn so that the marks
// stacked above Vietnamese capitals (Ấ, Ễ, Ở) stay on the face it is drawn
// on: its ink then begins no higher than row faceTop, as far as it still
// ends no lower than row faceBottom. 0 for a text whose ink fits as it is.
std::int64_t DropOntoFace(Game& game, const std::string& text, std::int64_t top,
                          std::int64_t faceTop, std::int64_t faceBottom);

// Panel title with its shadow, centred on the panel's width, on line titleY.
// On a panel with a close mark on its awning, a title too long to clear the
// mark when centred moves left just enough to keep its shadow a gap away
// from the mark's left edge clearLeftOf (design x). A title whose marks
// rise above those of the accented capitals of the other languages (Á, Å,
// Ě, Ő) moves down by the difference.
void DrawPanelTitle(Game& game, std::int64_t panelWidth, std::int64_t titleY,
                    const std::string& text, std::int64_t clearLeftOf = 0);

// Word-wrapped text; align 0 centred, 1 right, other left. Returns the y of
// the last line drawn.
std::int64_t WrapText(Game& game, std::int64_t x, std::int64_t y, std::int64_t width,
                      std::int64_t lineHeight, const std::string& text, platform::Colour colour,
                      int align);

}  // namespace orl
