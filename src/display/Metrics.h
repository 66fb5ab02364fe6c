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
// AspectRatio (logged), TileSize and TileEighth.
void ComputeScreenMetrics(Game& game);
// Zooms the logo to pct percent of the screen width.
void ZoomLogo(Game& game, std::int64_t pct);
// Logo, level panel, prize and menu button positions.
void ComputeArtworkMetrics(Game& game);
// Round to nearest, ties to even, of a single-precision value.
std::int64_t RoundSingle(double value);

}  // namespace orl
