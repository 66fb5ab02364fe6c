/*
 * Expands one 64-bit seed into four words of state and draws raw values, bounded values and
 * shuffles from it. Each draw advances the state, so a result depends on the seed and on the draws
 * made before it.
 */
#include "platform/soft/SeededRandom.h"

#include <utility>

namespace orl::platform::soft {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
  for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

// xoshiro256**
std::uint64_t SeededRandom::Next() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

// -bound wraps to 2^64 - bound. For bound 10 the limit is 6: raw values 0 to 5 are drawn again,
// and what remains divides evenly into tens.
std::uint64_t SeededRandom::Below(std::uint64_t bound) {
  // Reject the top values that would make some results more likely.
  const std::uint64_t limit = -bound % bound;  // 2^64 mod bound
  for (;;) {
    const std::uint64_t r = Next();
    if (r >= limit) return r % bound;
  }
}

void SeededRandom::Shuffle(std::span<std::int64_t> values) {
  // Stopping at i = 2 leaves spans of zero or one value alone, without a draw.
  for (std::size_t i = values.size(); i > 1; --i) {
    const std::size_t j = static_cast<std::size_t>(Below(i));
    std::swap(values[i - 1], values[j]);
  }
}

}  // namespace orl::platform::soft
