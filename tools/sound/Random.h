// A small seeded generator: the same seed gives the same noise, the same
// humanised timing and so the same sound files on every build.
#pragma once

#include <cstdint>

namespace orl::sound {

class Random {
public:
  explicit Random(std::uint64_t seed) : state_(Mix(seed)) {}

  std::uint64_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  // In [0, 1).
  float Uniform() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
  // In [-1, 1).
  float Bipolar() { return Uniform() * 2.0f - 1.0f; }

  // Spreads neighbouring seeds (1, 2, 3, ...) far apart.
  static std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    return x != 0 ? x : 1;
  }

private:
  std::uint64_t state_;
};

}  // namespace orl::sound
