// Which of the listed window sizes fit the desktop. A window never opens
// larger than the part of the monitor that windows may use; the stored
// size stays as the player chose it, so a bigger monitor gets it back. On a
// desktop smaller than the smallest listed size, that size opens as large
// as fits, in the same shape.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Platform.h"

namespace orl {

struct Game;

// Whether a window whose drawing area is width x height fits the work area
// together with its title bar and border.
bool WindowFits(std::int64_t width, std::int64_t height, platform::Size workArea);

// The ResolutionList entry a window opens at: the entry itself when it fits,
// else the largest listed size that does (the smallest when none does). An
// index outside the list reads as the default, 1.
std::int64_t FittingResolution(std::int64_t index, platform::Size workArea);
std::int64_t FittingResolution(Game& game, std::int64_t index);

// The drawing area a window of entry `index` gets: the entry itself when it
// fits, else the largest listed size that does, else the largest window of
// the listed sizes' 16:9 shape that fits the work area with its frame.
platform::Size WindowSize(std::int64_t index, platform::Size workArea);
platform::Size WindowSize(Game& game, std::int64_t index);
// "1280x720": what the settings' window size row shows for an entry.
std::string WindowSizeText(Game& game, std::int64_t index);

// The entry after index that fits, wrapping round to the first: the
// settings screen's window size choice.
std::int64_t NextFittingResolution(Game& game, std::int64_t index);

// The entry the player's choice on the settings screen stores: the stored
// entry while the player kept the size the window has, else the new one.
std::int64_t ChosenResolution(Game& game, std::int64_t pending);

}  // namespace orl
