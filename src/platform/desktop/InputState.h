// What the player and the desktop did between two frames, gathered from the
// window's events as they arrive and handed over once per frame.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

#include "platform/Platform.h"

namespace orl::platform::desktop {

enum class MouseButton { Left, Right };

class InputState {
 public:
  void KeyDown(Key key);
  void KeyUp(Key key);
  // Focus went elsewhere: no release will come for keys that are down.
  void ForgetHeldKeys();
  // The keys the gamepads hold now, and those they let go of since the last
  // call (released once, unless the keyboard or another pad holds them).
  void SetPadKeys(const std::bitset<kKeyCount>& held, const std::bitset<kKeyCount>& released);

  void ButtonDown(MouseButton button);
  void ButtonUp(MouseButton button);
  void PointerAt(std::int64_t x, std::int64_t y);

  void AddWindowEvent(WindowEvent event);
  // The system asked the program to end. The request is never lost: it goes
  // first into the next frame, whatever else waits.
  void RequestEnd() { endRequested_ = true; }
  void SetScreenActive(bool active) { screenActive_ = active; }
  bool ScreenActive() const { return screenActive_; }

  // Fills the frame and starts gathering the next one. A button pressed and
  // released between two frames still shows as down in the first, so that a
  // quick click is never lost; events beyond the frame's capacity wait for
  // the next frame.
  void TakeFrame(InputFrame& frame);

  // Back to the state of a newly opened window.
  void Reset();

 private:
  struct ButtonState {
    bool down = false;
    bool pressedSinceFrame = false;
  };
  static constexpr std::size_t kQueueCapacity = 64;

  std::bitset<kKeyCount> held_;
  std::bitset<kKeyCount> padHeld_;
  std::bitset<kKeyCount> released_;
  ButtonState left_, right_;
  std::int64_t mouseX_ = 0, mouseY_ = 0;
  bool screenActive_ = true;
  bool endRequested_ = false;
  std::array<WindowEvent, kQueueCapacity> queue_{};
  std::size_t queued_ = 0;

  ButtonState& Button(MouseButton button) {
    return button == MouseButton::Left ? left_ : right_;
  }
};

}  // namespace orl::platform::desktop
