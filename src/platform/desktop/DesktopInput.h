// Keyboard, mouse and window events, read once per frame from GTK, and the
// gamepads' buttons as keys.
#pragma once

#include "platform/Platform.h"
#include "platform/desktop/Gamepads.h"
#include "platform/desktop/GameWindow.h"
#include "platform/desktop/GtkSession.h"
#include "platform/desktop/InputState.h"

namespace orl::platform::desktop {

class DesktopInput final : public Input {
 public:
  DesktopInput(GtkSession& session, InputState& state, GameWindow& window)
      : session_(session), state_(state), window_(window) {}

  void ReadFrame(InputFrame& frame) override {
    session_.Pump();
    pads_.Poll(state_);
    state_.TakeFrame(frame);
  }
  void ReleasePointer() override { window_.HoldPointer(false); }
  void CapturePointer() override { window_.HoldPointer(true); }
  void MovePointer(std::int64_t x, std::int64_t y) override { window_.WarpPointer(x, y); }

 private:
  GtkSession& session_;
  InputState& state_;
  GameWindow& window_;
  Gamepads pads_;
};

}  // namespace orl::platform::desktop
