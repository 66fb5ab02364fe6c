// How far apart two pixels are, for the pixel tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace orl::test {

// The largest difference of one channel (alpha included) of two pixels.
inline int ChannelDifference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8)
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xff) -
                                   static_cast<int>((b >> shift) & 0xff)));
  return most;
}

}  // namespace orl::test
