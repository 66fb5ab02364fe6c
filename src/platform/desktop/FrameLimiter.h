// Holds the loop at a fixed number of frames per second where the display
// does not (no swap control) or runs faster than the game's rate.
#pragma once

#include <chrono>

namespace orl::platform::desktop {

class FrameLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  void SetRate(int framesPerSecond);
  // How long to wait at `now` before showing the next frame; advances the
  // schedule. A frame that is late starts a new schedule instead of
  // hurrying the following frames to catch up.
  Clock::duration WaitBeforeFrame(Clock::time_point now);

 private:
  Clock::duration period_ = std::chrono::nanoseconds(1'000'000'000 / 60);
  Clock::time_point next_{};
  bool started_ = false;
};

}  // namespace orl::platform::desktop
