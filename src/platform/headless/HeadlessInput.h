// Scripted input: frames queued by the test, then idle frames.
//
// The helpers build frames from the state at the moment of the call (mouse
// position, held keys, screen activity) and queue them; MoveMouse, HoldKey
// (down) and SetScreenActive only change that state, which every frame
// queued afterwards and every idle frame carries.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "platform/Platform.h"

namespace orl::platform::headless {

class HeadlessInput final : public Input {
 public:
  void ReadFrame(InputFrame& frame) override;
  void ReleasePointer() override { pointerReleased_ = true; }
  void CapturePointer() override { pointerReleased_ = false; }
  // The desktop pointer moves: later frames see the mouse there.
  void MovePointer(std::int64_t x, std::int64_t y) override;

  void QueueFrame(const InputFrame& frame);
  void MoveMouse(std::int64_t x, std::int64_t y);
  void PressLeft();   // queues a frame with the button down and one with it up
  void PressRight();
  void TapKey(Key key);  // queues a frame in which the key was released
  // Down: held in the following frames. Up (when it was held): queues the
  // frame in which it is released.
  void HoldKey(Key key, bool held);
  void SendWindowEvent(WindowEvent event);  // queues a frame with the event
  void SetScreenActive(bool active);

  std::size_t QueuedFrames() const { return queue_.size(); }
  bool pointerReleased() const { return pointerReleased_; }
  std::optional<std::pair<std::int64_t, std::int64_t>> lastPointerMove() const {
    return lastPointerMove_;
  }
  std::int64_t framesRead() const { return framesRead_; }

  // Runs when a frame with a repaint request is read: the screen lost its
  // picture, as a desktop window's does when it is exposed.
  std::function<void()> onRepaint;

 private:
  InputFrame Idle() const;

  std::deque<InputFrame> queue_;
  std::int64_t mouseX_ = 0, mouseY_ = 0;
  std::bitset<kKeyCount> held_;
  bool screenActive_ = true;
  bool pointerReleased_ = false;
  std::optional<std::pair<std::int64_t, std::int64_t>> lastPointerMove_;
  std::int64_t framesRead_ = 0;
};

}  // namespace orl::platform::headless
