// Aspect-ratio class and layout metrics.
#pragma once

#include <cstdint>
#include <string>

namespace orl {

struct Game;

std::int64_t ClassifyAspect(std::int64_t width, std::int64_t height);
// "AspectRatio:  16:9" and so on; empty for a class with no text.
std::string AspectLogText(std::int64_t aspectClass);
// "16x9" and so on: the artwork suffix of a class.
std::string AspectSuffix(std::int64_t aspectClass);
// The class whose artwork a screen shows: its own class, or for a ratio
// that no class lists, the class whose ratio is nearest.
std::int64_t ArtworkClass(std::int64_t width, std::int64_t height);

// Where a screen-sized picture is drawn, in screen pixels: its size after
// zooming and its top-left corner (0 or less).
struct Backdrop {
  std::int64_t x = 0, y = 0, width = 0, height = 0;
};
// A picture of pictureWidth x pictureHeight zoomed to cover the whole
// screen: as wide as the screen when that makes it tall enough, else as high
// as the screen; centred, so that what sticks out is cut evenly.
Backdrop CoverScreen(std::int64_t screenWidth, std::int64_t screenHeight,
                     std::int64_t pictureWidth, std::int64_t pictureHeight);
// AspectRatio (logged), TileSize and TileEighth.
void ComputeScreenMetrics(Game& game);
// Zooms the logo to pct percent of the screen width.
void ZoomLogo(Game& game, std::int64_t pct);
// Logo, level panel, prize and menu button positions.
void ComputeArtworkMetrics(Game& game);
// Round to nearest, ties to even, of a single-precision value.
std::int64_t RoundSingle(double value);

}  // namespace orl
