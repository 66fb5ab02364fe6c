#include "platform/desktop/InputState.h"

#include <algorithm>

namespace orl::platform::desktop {

namespace {
std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
}  // namespace

void InputState::KeyDown(Key key) { held_.set(Index(key)); }

void InputState::KeyUp(Key key) {
  // A release without a press (the key went down before the window had the
  // focus) still counts: the player let go of the key over the game.
  held_.reset(Index(key));
  released_.set(Index(key));
}

void InputState::ForgetHeldKeys() { held_.reset(); }

void InputState::SetPadKeys(const std::bitset<kKeyCount>& held,
                            const std::bitset<kKeyCount>& released) {
  padHeld_ = held;
  released_ |= released & ~(held | held_);
}

void InputState::ButtonDown(MouseButton button) {
  ButtonState& state = Button(button);
  state.down = true;
  state.pressedSinceFrame = true;
}

void InputState::ButtonUp(MouseButton button) { Button(button).down = false; }

void InputState::PointerAt(std::int64_t x, std::int64_t y) {
  mouseX_ = x;
  mouseY_ = y;
}

void InputState::AddWindowEvent(WindowEvent event) {
  // Expose storms bring many repaints; one per frame is enough.
  if (event == WindowEvent::Repaint &&
      std::find(queue_.begin(), queue_.begin() + queued_, WindowEvent::Repaint) !=
          queue_.begin() + queued_) {
    return;
  }
  if (queued_ < kQueueCapacity) queue_[queued_++] = event;
}

void InputState::TakeFrame(InputFrame& frame) {
  frame.windowEventCount = 0;
  if (endRequested_) frame.AddWindowEvent(WindowEvent::EndRequested);
  endRequested_ = false;
  const std::size_t handed =
      std::min(queued_, InputFrame::kMaxWindowEvents - frame.windowEventCount);
  for (std::size_t i = 0; i < handed; ++i) frame.AddWindowEvent(queue_[i]);
  std::copy(queue_.begin() + handed, queue_.begin() + queued_, queue_.begin());
  queued_ -= handed;

  frame.screenActive = screenActive_;
  frame.mouseX = mouseX_;
  frame.mouseY = mouseY_;
  frame.leftButton = left_.down || left_.pressedSinceFrame;
  frame.rightButton = right_.down || right_.pressedSinceFrame;
  frame.released = released_;
  frame.held = held_ | padHeld_;

  left_.pressedSinceFrame = false;
  right_.pressedSinceFrame = false;
  released_.reset();
}

void InputState::Reset() {
  // A request to end the program outlives the window.
  const bool endRequested = endRequested_;
  *this = InputState();
  endRequested_ = endRequested;
}

}  // namespace orl::platform::desktop
