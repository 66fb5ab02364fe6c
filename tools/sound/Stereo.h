// A stereo recording in float, -1..1 full scale.
#pragma once

#include <cstddef>
#include <vector>

namespace orl::sound {

struct Stereo {
  std::vector<float> left, right;

  Stereo() = default;
  explicit Stereo(std::size_t samples) : left(samples, 0.0f), right(samples, 0.0f) {}
  std::size_t Size() const { return left.size(); }
};

}  // namespace orl::sound
