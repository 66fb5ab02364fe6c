// Where the pictures' pixels are kept, and when they move: the one policy
// of the pictures' memory, the same for both backends.
//
// A picture's pixels are in memory (Pixels), or only in a form that makes
// them again exactly: its PNG data (Source), packed (Packed), one colour
// (Blank); a sprite the screen holds a copy of (a texture) keeps only such
// a form (Texture). The backends and the sprite service report what
// happens to pictures; this decides what leaves memory and what is made
// again ahead of its use:
//   - the screen took its copy of a sprite: the picture's own pixels go;
//   - drawing into a sprite ended: its pixels are packed, unless its PNG
//     data makes them again (decoding anew would cost more than keeping
//     them) and the sprite is not resting;
//   - a large image was drawn from: its pixels go;
//   - a sprite rests (not shown for a while): its pixels and the screen's
//     copy go, now and whenever it is drawn into until it is prepared;
//   - a sprite is prepared (shown soon): pixels made from PNG data start
//     decoding on a worker, unless the screen holds its copy;
//   - the screen drops a copy no frame displayed for a while.
// Nothing here waits for a worker (see Job::Take).
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <utility>

#include "platform/soft/Picture.h"
#include "platform/soft/WorkQueue.h"

namespace orl::platform::soft {

class Residency {
 public:
  explicit Residency(WorkQueue& workers) : workers_(workers) {}

  // The state of sprite `sprite`, `picture`.
  Residence Of(int sprite, const Picture& picture) const;

  void CopiedToScreen(int sprite, Picture& picture);
  void CopyDropped(int sprite) { onScreen_.erase(sprite); }
  void DrawingEnded(int sprite, Picture& picture);
  void ImageDrawn(Picture& image);
  // `picture` is nullptr for a number without a sprite yet.
  void Rest(int sprite, Picture* picture);
  void Prepare(int sprite, Picture* picture);
  bool Resting(int sprite) const { return resting_.count(sprite) != 0; }
  // Whether the screen keeps its copy of sprite `sprite`, of `pixels`
  // pixels, that no frame displayed for `unusedFlips` flips.
  bool KeepCopy(int sprite, std::int64_t pixels, std::uint64_t unusedFlips) const;
  // A copy of a panel's or a backdrop's size.
  static bool LargeCopy(std::int64_t pixels) { return pixels >= kLargeCopyPixels; }

  // Whether free memory should go back to the system now: pictures came to
  // rest (a screen changed, or a loading ended with the first change).
  bool TakeTrim() { return std::exchange(trimDue_, false); }

  // The picture's pixels may leave memory (see Picture::Park). Packing
  // runs on the workers, a few pictures at a time: rather than let pictures
  // pile up unpacked, the main thread packs the oldest itself.
  void Park(Picture& picture);

 private:
  static constexpr std::int64_t kLargeCopyPixels = 512 * 1024;

  WorkQueue& workers_;
  std::deque<Job<PackedBytes>> packing_;
  std::set<int> resting_;
  std::set<int> onScreen_;
  bool trimDue_ = false;
};

}  // namespace orl::platform::soft
