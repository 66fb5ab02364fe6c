#include "display/WindowSizes.h"

#include <algorithm>

#include "display/Screen.h"
#include "shell/Game.h"

namespace orl {

namespace {

// Room for what the window manager puts round the drawing area; the frame
// is not known before the window exists, so this leaves what common window
// managers use (a title bar of 20 to 40 pixels, borders of up to 8).
constexpr std::int64_t kFrameWidth = 16;
constexpr std::int64_t kFrameHeight = 48;

constexpr auto kListed = static_cast<std::int64_t>(ResolutionList.size());

// Every listed size is 16:9; a window made to fit keeps that shape, its
// width a multiple of 16 so that its height is whole. Never smaller than
// this, whatever the work area.
constexpr std::int64_t kShapeWidth = 16, kShapeHeight = 9;
constexpr std::int64_t kSmallestWidth = 320;

std::int64_t Listed(std::int64_t index) { return index >= 0 && index < kListed ? index : 1; }

bool EntryFits(std::int64_t index, platform::Size workArea) {
  std::int64_t width = 0, height = 0;
  ResolutionSize(index, width, height);
  return WindowFits(width, height, workArea);
}

}  // namespace

bool WindowFits(std::int64_t width, std::int64_t height, platform::Size workArea) {
  return width + kFrameWidth <= workArea.width && height + kFrameHeight <= workArea.height;
}

std::int64_t FittingResolution(std::int64_t index, platform::Size workArea) {
  // The list grows in both directions: every entry below one that fits fits.
  for (index = Listed(index); index > 0; --index)
    if (EntryFits(index, workArea)) return index;
  return 0;
}

std::int64_t FittingResolution(Game& game, std::int64_t index) {
  return FittingResolution(index, game.display().DesktopWorkArea());
}

platform::Size WindowSize(std::int64_t index, platform::Size workArea) {
  const std::int64_t fitting = FittingResolution(index, workArea);
  platform::Size size;
  ResolutionSize(fitting, size.width, size.height);
  if (WindowFits(size.width, size.height, workArea)) return size;
  const std::int64_t byHeight = (workArea.height - kFrameHeight) * kShapeWidth / kShapeHeight;
  std::int64_t width = std::min(workArea.width - kFrameWidth, byHeight);
  width = std::max(width - width % kShapeWidth, kSmallestWidth);
  return {width, width * kShapeHeight / kShapeWidth};
}

platform::Size WindowSize(Game& game, std::int64_t index) {
  return WindowSize(index, game.display().DesktopWorkArea());
}

std::string WindowSizeText(Game& game, std::int64_t index) {
  const platform::Size workArea = game.display().DesktopWorkArea();
  if (EntryFits(Listed(index), workArea)) return ResolutionList[static_cast<std::size_t>(Listed(index))];
  const platform::Size size = WindowSize(index, workArea);
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::int64_t NextFittingResolution(Game& game, std::int64_t index) {
  const platform::Size workArea = game.display().DesktopWorkArea();
  for (std::int64_t step = 1; step <= kListed; ++step) {
    const std::int64_t next = (Listed(index) + step) % kListed;
    if (EntryFits(next, workArea)) return next;
  }
  return 0;  // nothing fits: the smallest is all there is
}

std::int64_t ChosenResolution(Game& game, std::int64_t pending) {
  const std::int64_t stored = game.settings.Resolution;
  return pending == FittingResolution(game, stored) ? stored : pending;
}

}  // namespace orl
