// What the pixel tests go over: every language file in the source tree, and
// how far apart two pixels are.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace orl::test {

// The languages shipped with the game, by their file names, sorted.
inline std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> ids;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(ORL_SOURCE_DIR) + "/assets/languages"))
    if (entry.path().extension() == ".language") ids.push_back(entry.path().stem().string());
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The largest difference of one channel (alpha included) of two pixels.
inline int ChannelDifference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8)
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xff) -
                                   static_cast<int>((b >> shift) & 0xff)));
  return most;
}

}  // namespace orl::test
