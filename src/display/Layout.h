// Screen-size dependent metrics, recomputed after every screen (re)open.
#pragma once

#include <cstdint>

namespace orl {

// The values index the aspect table in Metrics.cpp, so both keep the same order. RatioCustom stays
// last because the searches there use it as their upper bound.
enum AspectClass : std::int64_t {
  Ratio3x2 = 0,
  Ratio4x3 = 1,
  Ratio5x4 = 2,
  Ratio16x9 = 3,
  Ratio16x10 = 4,
  Ratio17x9 = 5,
  Ratio21x9 = 6,
  RatioCustom = 7,
};

struct Layout {
  std::int64_t ScreenWidth = 0;
  std::int64_t ScreenHeight = 0;
  std::int64_t AspectRatio = 0;
  std::int64_t TileSize = 0;
  // ScreenWidth / 15 / 8 in whole pixels; TileSize is eight of these.
  std::int64_t TileEighth = 0;
  std::int64_t OffsetX = 0;
  std::int64_t OffsetY = 0;
  std::int64_t LevelPanelX = 0, LevelPanelY = 0;
  std::int64_t PrizeX = 0, PrizeY = 0;
  std::int64_t MenuButtonX = 0, MenuButtonY = 0;
  std::int64_t MenuButtonRight = 0, MenuButtonBottom = 0;
  std::int64_t LogoX = 0, LogoY = 0;
  std::int64_t LogoPct = 50;
  std::int64_t LogoStep = 0;
};

}  // namespace orl
