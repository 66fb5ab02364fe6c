/*
 * Turns a test's calls into a queue of input frames that ReadFrame hands out from the front, one
 * per call, falling back to an idle frame when the queue is empty. The helpers start from Idle, so
 * their frames carry the mouse, held keys and activity of that moment.
 */
#include "platform/headless/HeadlessInput.h"

namespace orl::platform::headless {

InputFrame HeadlessInput::Idle() const {
  InputFrame frame;
  frame.screenActive = screenActive_;
  frame.mouseX = mouseX_;
  frame.mouseY = mouseY_;
  frame.held = held_;
  return frame;
}

void HeadlessInput::ReadFrame(InputFrame& frame) {
  ++framesRead_;
  if (queue_.empty()) {
    frame = Idle();
    return;
  }
  frame = queue_.front();
  queue_.pop_front();
  for (std::uint8_t i = 0; i < frame.windowEventCount; ++i) {
    // The repaint takes effect when the game reads the frame, not when the test queues it.
    if (frame.windowEvents[i] == WindowEvent::Repaint && onRepaint) onRepaint();
  }
}

void HeadlessInput::MovePointer(std::int64_t x, std::int64_t y) {
  lastPointerMove_ = std::make_pair(x, y);
  MoveMouse(x, y);
}

void HeadlessInput::QueueFrame(const InputFrame& frame) {
  queue_.push_back(frame);
  // The position is taken over at queueing, so helper frames built next start from it even before
  // this one is read.
  mouseX_ = frame.mouseX;
  mouseY_ = frame.mouseY;
}

void HeadlessInput::MoveMouse(std::int64_t x, std::int64_t y) {
  mouseX_ = x;
  mouseY_ = y;
}

void HeadlessInput::PressLeft() {
  InputFrame down = Idle();
  down.leftButton = true;
  queue_.push_back(down);
  queue_.push_back(Idle());
}

void HeadlessInput::PressRight() {
  InputFrame down = Idle();
  down.rightButton = true;
  queue_.push_back(down);
  queue_.push_back(Idle());
}

void HeadlessInput::TapKey(Key key) {
  InputFrame frame = Idle();
  frame.released.set(static_cast<std::size_t>(key));
  queue_.push_back(frame);
}

void HeadlessInput::HoldKey(Key key, bool held) {
  const auto k = static_cast<std::size_t>(key);
  if (held) {
    held_.set(k);
    return;
  }
  // Letting go of a key that is not held queues nothing.
  if (!held_.test(k)) return;
  // Cleared before TapKey builds its frame from Idle, so the key is released there and no longer
  // held.
  held_.reset(k);
  TapKey(key);
}

void HeadlessInput::SendWindowEvent(WindowEvent event) {
  InputFrame frame = Idle();
  frame.AddWindowEvent(event);
  queue_.push_back(frame);
}

void HeadlessInput::SetScreenActive(bool active) { screenActive_ = active; }

}  // namespace orl::platform::headless
