/*
 * Turns the screen size into an aspect class, the class whose artwork suits it, and the pixel
 * positions kept in game.layout. One table drives the class lookup, the log text and the artwork
 * suffix. ComputeScreenMetrics needs ScreenWidth and ScreenHeight filled in, and
 * ComputeArtworkMetrics needs the tile size from it, so they run in that order. CoverScreen and
 * RoundSingle are plain arithmetic and touch no game state.
 */
#include "display/Metrics.h"

#include <cmath>
#include <string>

#include "display/AssetNumbers.h"
#include "persist/NumberText.h"
#include "shell/Game.h"

namespace orl {

namespace {

// Up to three texts can name one class, because real sizes miss the exact ratio: 1360x768 is
// 1.7708 and matches "1.77". Unused slots are nullptr and are skipped by the search.
struct AspectRow {
  const char* ratios[3];
  const char* logText;
  const char* suffix;
  double artRatio;  // width / height of the class's artwork
};

// Indexed by class; the class is found by the ratio's two-decimal text.
constexpr AspectRow kAspects[] = {
    {{"1.50", nullptr, nullptr}, "AspectRatio:  3:2", "3x2", 3.0 / 2.0},
    {{"1.33", nullptr, nullptr}, "AspectRatio:  3:3", "4x3", 4.0 / 3.0},  // the 4:3 class
    {{"1.25", nullptr, nullptr}, "AspectRatio:  5:4", "5x4", 5.0 / 4.0},
    {{"1.77", "1.78", nullptr}, "AspectRatio:  16:9", "16x9", 16.0 / 9.0},
    {{"1.60", nullptr, nullptr}, "AspectRatio:  16:10", "16x10", 16.0 / 10.0},
    {{"1.89", "1.90", nullptr}, "AspectRatio:  17:9", "17x9", 17.0 / 9.0},
    {{"2.37", "2.38", "2.39"}, "AspectRatio:  21:9", "21x9", 21.0 / 9.0},
    {{nullptr, nullptr, nullptr}, "AspectRatio:  custom", "16x9", 0.0},
};

}  // namespace

// Matches on text, not on the number, so a ratio must equal a listed text to the digit. A zero
// height is custom before the division.
std::int64_t ClassifyAspect(std::int64_t width, std::int64_t height) {
  if (height == 0) return RatioCustom;
  const std::string text = FixedText(static_cast<double>(width) / static_cast<double>(height), 2);
  for (std::int64_t c = 0; c < RatioCustom; ++c)
    for (const char* ratio : kAspects[c].ratios)
      if (ratio != nullptr && text == ratio) return c;
  return RatioCustom;
}

std::string AspectLogText(std::int64_t aspectClass) {
  // An index outside the table would read past its end, so it becomes the custom row.
  if (aspectClass < 0 || aspectClass > RatioCustom) aspectClass = RatioCustom;
  return kAspects[aspectClass].logText;
}

std::string AspectSuffix(std::int64_t aspectClass) {
  if (aspectClass < 0 || aspectClass > RatioCustom) aspectClass = RatioCustom;
  return kAspects[aspectClass].suffix;
}

// A size of zero or less skips the search, as its logarithm would be meaningless. 1280x768 (1.667)
// matches no text; its distance is about 0.041 to 16:10 and 0.065 to 16:9, so 16:10 wins.
std::int64_t ArtworkClass(std::int64_t width, std::int64_t height) {
  const std::int64_t own = ClassifyAspect(width, height);
  if (own != RatioCustom || width <= 0 || height <= 0) return own;
  // Nearest by the ratio of the ratios: the artwork that loses least when
  // it is zoomed to cover the screen.
  const double ratio = static_cast<double>(width) / static_cast<double>(height);
  std::int64_t nearest = Ratio16x9;
  double best = 0.0;
  for (std::int64_t c = 0; c < RatioCustom; ++c) {
    // The logarithm makes too wide and too narrow by the same factor count equally.
    const double distance = std::abs(std::log(ratio / kAspects[c].artRatio));
    // Class 0 is taken unconditionally, so the starting value of best is never compared. On a tie
    // the earlier class stays.
    if (c == 0 || distance < best) {
      best = distance;
      nearest = c;
    }
  }
  return nearest;
}

Backdrop CoverScreen(std::int64_t screenWidth, std::int64_t screenHeight,
                     std::int64_t pictureWidth, std::int64_t pictureHeight) {
  Backdrop backdrop{0, 0, screenWidth, screenHeight};
  if (pictureWidth <= 0 || pictureHeight <= 0) return backdrop;
  const double w = static_cast<double>(pictureWidth);
  const double h = static_cast<double>(pictureHeight);
  // Fit the width first. A 1920x1080 picture on a 1280x1024 screen gets height 720, which is too
  // low, so the height becomes 1024, the width 1820 and x -270.
  backdrop.height = RoundSingle(h / w * static_cast<double>(screenWidth));
  if (backdrop.height < screenHeight) {
    backdrop.height = screenHeight;
    backdrop.width = RoundSingle(w / h * static_cast<double>(screenHeight));
  }
  backdrop.x = (screenWidth - backdrop.width) / 2;
  backdrop.y = (screenHeight - backdrop.height) / 2;
  return backdrop;
}

std::int64_t RoundSingle(double value) {
  // Narrowing first can change the result: 2.50000001 becomes exactly 2.5 and rounds to 2.
  const float single = static_cast<float>(value);
  return static_cast<std::int64_t>(std::nearbyint(single));
}

void ComputeScreenMetrics(Game& game) {
  Layout& layout = game.layout;
  layout.AspectRatio = ClassifyAspect(layout.ScreenWidth, layout.ScreenHeight);
  game.log.LogWrite(LogLine("AspectRatio:", std::to_string(layout.AspectRatio)));
  // Dividing before multiplying keeps the tile a multiple of 8, so its halves and quarters are
  // whole pixels: width 1366 gives 91, then 11, and a tile of 88.
  layout.TileEighth = (layout.ScreenWidth / 15) / 8;
  layout.TileSize = layout.TileEighth * 8;
}

void ZoomLogo(Game& game, std::int64_t pct) {
  platform::Sprites& sprites = game.sprites();
  const double w5 = static_cast<double>(sprites.PixelWidth(SpriteLogo));
  const double h5 = static_cast<double>(sprites.PixelHeight(SpriteLogo));
  const std::int64_t width = (game.layout.ScreenWidth / 100) * pct;
  const std::int64_t height =
      w5 > 0 ? RoundSingle(h5 / w5 * (static_cast<double>(game.layout.ScreenWidth) / 100.0 *
                                      static_cast<double>(pct)))
             : 0;
  sprites.Zoom(SpriteLogo, width, height);
}

void ComputeArtworkMetrics(Game& game) {
  Layout& layout = game.layout;
  const std::int64_t width = layout.ScreenWidth;
  const std::int64_t height = layout.ScreenHeight;
  const std::int64_t tile = layout.TileSize;

  // Zoom first: the position below is computed from the logo's size after zooming.
  ZoomLogo(game, 50);
  layout.LogoX = width / 2 - game.sprites().Width(SpriteLogo) / 2;
  layout.LogoY = height / 2 - game.sprites().Height(SpriteLogo) / 2;
  layout.LogoPct = 50;
  // One twenty-fifth of the way from the centred position up to 5% of the screen height: LogoY 400
  // on a height of 1080 gives 346 / 25, rounded to 14.
  layout.LogoStep = static_cast<std::int64_t>(std::nearbyint(
      (static_cast<double>(layout.LogoY) - static_cast<double>(height) * 0.05 + 0.0) / 25.0));

  layout.LevelPanelX = tile / 4;
  layout.LevelPanelY = tile / 4;
  layout.PrizeX = tile / 4;
  layout.PrizeY = tile / 4 + tile / 2 + tile / 4;
  // Half a tile wide with a quarter tile of margin: tile 128 on width 1920 gives 1824 to 1888.
  layout.MenuButtonX = width - tile / 2 - tile / 4;
  layout.MenuButtonY = tile / 4;
  layout.MenuButtonRight = layout.MenuButtonX + tile / 2;
  layout.MenuButtonBottom = layout.MenuButtonY + tile / 2;
}

}  // namespace orl
