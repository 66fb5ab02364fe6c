// Draws a frame only when it would change the picture on the screen.
//
// The game describes every frame in full (a clear and its sprites, back to
// front). Both backends hand those calls to a recorder, which compares them
// with the frame last shown: the same calls on the same sprites (same
// pixels, size and zoom) at the same places give the same picture, so such
// a frame is neither drawn nor shown. As long as a frame matches the shown
// one call by call, its calls are only recorded; at the first difference
// the calls so far are drawn and every further call is drawn as it comes.
// A sprite that is about to change while it waits to be drawn makes the
// frame drawn at once, so every frame shows its sprites as they were when
// the game displayed them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Platform.h"

namespace orl::platform::soft {

class PictureStore;

// The screen the recorded calls are drawn into.
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  virtual void RenderClear(Colour colour) = 0;
  virtual void RenderSprite(int sprite, std::int64_t x, std::int64_t y, bool blended) = 0;
};

// One call of a frame with everything that decides what it shows.
struct DrawnCall {
  bool clear = false;  // a clear in `colour`; otherwise a sprite
  Colour colour;
  int sprite = 0;
  std::int64_t x = 0, y = 0;
  bool blended = false;
  std::uint64_t version = 0;  // of the sprite's pixels; 0 when it does not exist
  std::int64_t zoomWidth = 0, zoomHeight = 0;

  bool operator==(const DrawnCall& other) const;
};

class FrameRecorder {
 public:
  FrameRecorder(FrameRenderer& renderer, PictureStore& pictures)
      : renderer_(renderer), pictures_(pictures) {}

  void Clear(Colour colour);
  void Sprite(int sprite, std::int64_t x, std::int64_t y, bool blended);

  // The sprite's pixels, size or zoom are about to change, or it is about
  // to be freed: a frame that shows it and is still only recorded is drawn
  // now, as the game described it.
  void BeforeSpriteChange(int sprite);
  // The way sprites are drawn changes (their filtering): the frame so far is
  // drawn the old way, and the next frame is drawn in full.
  void BeforeDrawingChanges();

  // The back buffer gets the frame described so far (to read it back). A
  // frame without any call yet gets the picture the screen shows.
  void RenderSoFar();
  // At the flip: true when the back buffer holds a new picture to show.
  // Either way the frame ends and the next one starts empty.
  bool EndFrame();

  // The screen lost its picture (exposed, mapped, restored): the next flip
  // shows a full picture, the one last shown when no frame was described.
  void Invalidate() { invalid_ = true; }
  // A new screen: nothing has been shown on it.
  void Reset();

  // Frames drawn and shown so far.
  std::uint64_t renderedFrames() const { return rendered_; }
  bool drawing() const { return live_; }

 private:
  void Record(const DrawnCall& call);
  void GoLive();
  void Issue(const DrawnCall& call);

  FrameRenderer& renderer_;
  PictureStore& pictures_;
  std::vector<DrawnCall> frame_;  // this frame's calls so far
  std::vector<DrawnCall> shown_;  // the calls of the picture on the screen
  bool live_ = false;     // this frame's calls are drawn as they come
  bool invalid_ = true;   // the screen holds no picture worth keeping
  bool invalidNext_ = false;  // nor will it after this frame
  std::uint64_t rendered_ = 0;
};

}  // namespace orl::platform::soft
