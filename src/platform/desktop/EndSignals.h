// SIGTERM and SIGINT (kill, Ctrl+C, a session that ends) ask the game to end
// as the window's close button does: the frame runs to its end, the game
// saves and exits normally, in every screen mode.
#pragma once

#include "platform/desktop/InputState.h"

namespace orl::platform::desktop {

class EndSignals {
 public:
  // Handles the signals from now on, for as long as this object lives.
  explicit EndSignals(InputState& input);
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  unsigned sources_[3] = {};
};

}  // namespace orl::platform::desktop
