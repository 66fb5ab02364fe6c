#include "platform/desktop/FrameLimiter.h"

namespace orl::platform::desktop {

void FrameLimiter::SetRate(int framesPerSecond) {
  if (framesPerSecond <= 0) {
    period_ = Clock::duration::zero();
  } else {
    period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(
        1'000'000'000 / framesPerSecond));
  }
  started_ = false;
}

FrameLimiter::Clock::duration FrameLimiter::WaitBeforeFrame(Clock::time_point now) {
  if (period_ == Clock::duration::zero()) return Clock::duration::zero();
  if (!started_ || now > next_ + period_) {
    // First frame, or more than a whole frame late: show it now and count
    // the next period from here.
    started_ = true;
    next_ = now + period_;
    return Clock::duration::zero();
  }
  const Clock::duration wait = now < next_ ? next_ - now : Clock::duration::zero();
  next_ += period_;
  return wait;
}

}  // namespace orl::platform::desktop
