// A fast, exact packing of a picture's pixels for the time nobody looks at
// them. Pictures of the game are mostly wide areas of one colour and rows
// that repeat the row above (panels, buttons, tiles): the packing stores
// runs of one pixel, runs copied from the row above, and plain pixels.
// Panels shrink to a few percent, photographs to about three quarters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orl::platform::soft {

// `count` pixels, rows of `width`; nothing when the packing would take more
// than `limit` bytes.
std::vector<std::uint8_t> PackPixels(const std::uint32_t* pixels, std::int64_t count,
                                     std::int64_t width, std::size_t limit = SIZE_MAX);
// Writes the `count` pixels back; false when the packing does not hold
// exactly that many pixels of that width.
bool UnpackPixels(const std::vector<std::uint8_t>& packed, std::uint32_t* pixels,
                  std::int64_t count, std::int64_t width);

}  // namespace orl::platform::soft
