// SIGTERM and SIGINT (kill, Ctrl+C, a session that ends) ask the game to end
// as the window's close button does: the frame runs to its end, the game
// saves and exits normally, in every screen mode.
#pragma once

#include <csignal>

#include "platform/desktop/InputState.h"

namespace orl::platform::desktop {

// SIGHUP too: a closed terminal or an ended session should not lose the run.
inline constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Holds the end signals back until the watch below takes them: the first
// thing the program does. Threads started meanwhile keep them held, so
// they always reach the main thread.
void HoldEndSignals();

class EndSignals {
 public:
  // Handles the signals from now on, for as long as this object lives;
  // one that came while they were held is handled now.
  explicit EndSignals(InputState& input);
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  unsigned sources_[3] = {};
};

}  // namespace orl::platform::desktop
