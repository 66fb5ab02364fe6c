// Shuffles from a seeded 64-bit generator: the same seed gives the same
// permutations on every machine.
#pragma once

#include "platform/Platform.h"

namespace orl::platform::soft {

class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed);
  // Fisher-Yates, each index drawn without modulo bias.
  void Shuffle(std::span<std::int64_t> values) override;

  std::uint64_t Next();                        // uniform 64 bits
  std::uint64_t Below(std::uint64_t bound);    // uniform in [0, bound), bound > 0

 private:
  std::uint64_t state_[4];
};

}  // namespace orl::platform::soft
