/*
 * Compares each call of a frame with the call at the same position in the frame last shown, and
 * draws only once they differ. Clear and Sprite build a DrawnCall and pass it to Record; GoLive
 * replays what was held back, and from then on Record issues calls directly. EndFrame settles
 * frames that never went live and makes a drawn frame the new reference.
 */
#include "platform/soft/FrameRecorder.h"

#include <algorithm>

#include "platform/soft/SoftSprites.h"

namespace orl::platform::soft {

// A clear is compared by colour alone, since its sprite fields mean nothing.
bool DrawnCall::operator==(const DrawnCall& other) const {
  if (clear != other.clear) return false;
  if (clear) {
    return colour.r == other.colour.r && colour.g == other.colour.g && colour.b == other.colour.b;
  }
  return sprite == other.sprite && x == other.x && y == other.y && blended == other.blended &&
         version == other.version && zoomWidth == other.zoomWidth &&
         zoomHeight == other.zoomHeight;
}

void FrameRecorder::Clear(Colour colour) {
  DrawnCall call;
  call.clear = true;
  call.colour = colour;
  Record(call);
}

void FrameRecorder::Sprite(int sprite, std::int64_t x, std::int64_t y, bool blended) {
  DrawnCall call;
  call.sprite = sprite;
  call.x = x;
  call.y = y;
  call.blended = blended;
  // The state is captured now, so a later change to the sprite shows up as a different call. For a
  // missing sprite the version stays 0.
  if (const Picture* picture = pictures_.Sprite(sprite)) {
    call.version = picture->version;
    call.zoomWidth = picture->zoomWidth;
    call.zoomHeight = picture->zoomHeight;
  }
  Record(call);
}

void FrameRecorder::Record(const DrawnCall& call) {
  // The call is stored even when live, because the finished list becomes shown_. It is also stored
  // before GoLive, which therefore draws it along with the earlier ones.
  frame_.push_back(call);
  if (live_) {
    Issue(call);
    return;
  }
  const std::size_t at = frame_.size() - 1;
  // If shown_ has 3 calls, a fourth has at = 3 and goes live, as there is nothing to match it
  // against.
  if (invalid_ || at >= shown_.size() || !(shown_[at] == call)) GoLive();
}

void FrameRecorder::GoLive() {
  live_ = true;
  for (const DrawnCall& call : frame_) Issue(call);
}

void FrameRecorder::Issue(const DrawnCall& call) {
  if (call.clear) {
    renderer_.RenderClear(call.colour);
  } else {
    renderer_.RenderSprite(call.sprite, call.x, call.y, call.blended);
  }
}

void FrameRecorder::BeforeSpriteChange(int sprite) {
  if (live_) return;
  const bool waiting = std::any_of(frame_.begin(), frame_.end(), [sprite](const DrawnCall& call) {
    return !call.clear && call.sprite == sprite;
  });
  if (waiting) GoLive();
}

void FrameRecorder::BeforeDrawingChanges() {
  if (frame_.empty()) {
    invalid_ = true;
    return;
  }
  // Calls drawn so far keep the old way; the next frame is drawn anew.
  if (!live_) GoLive();
  // Set apart from invalid_ because EndFrame overwrites that flag when this frame is shown; the
  // request must survive until the next one.
  invalidNext_ = true;
}

void FrameRecorder::RenderSoFar() {
  if (live_) return;
  if (frame_.empty()) frame_ = shown_;
  if (!frame_.empty()) GoLive();
}

bool FrameRecorder::EndFrame() {
  bool show = live_;
  if (!live_ && invalid_) {
    // A frame that described nothing (the game paused) repaints what the
    // screen showed.
    if (frame_.empty()) frame_ = shown_;
    show = !frame_.empty();
    for (const DrawnCall& call : frame_) Issue(call);
  } else if (!live_ && !frame_.empty() && frame_.size() != shown_.size()) {
    // The frame so far matched, but it ends early.
    show = true;
    for (const DrawnCall& call : frame_) Issue(call);
  }
  // Without a new picture, shown_ and invalid_ stay as they are, so a pending repaint is not
  // forgotten.
  if (show) {
    std::swap(shown_, frame_);
    invalid_ = invalidNext_;
    invalidNext_ = false;
    ++rendered_;
  }
  frame_.clear();
  live_ = false;
  return show;
}

void FrameRecorder::Reset() {
  frame_.clear();
  shown_.clear();
  live_ = false;
  invalid_ = true;
  invalidNext_ = false;
}

}  // namespace orl::platform::soft
