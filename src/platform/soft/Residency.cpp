#include "platform/soft/Residency.h"

namespace orl::platform::soft {

namespace {

// A copy no frame displayed for this many flips (half a second) is dropped:
// the screens left behind give their memory back. A large one (a panel, a
// backdrop) goes as soon as the frames moved on from it: large pictures
// leave the screen for good, and the next screen's may be about to arrive.
constexpr std::uint64_t kUnusedFlips = 30;
constexpr std::uint64_t kUnusedLargeFlips = 2;

// Images at least this large leave memory after each use; smaller ones,
// drawn many times over in a row (the level cells' stars), stay.
constexpr std::size_t kParkImagesFrom = 1 << 20;

constexpr std::size_t kPackingAtOnce = 2;

}  // namespace

Residence Residency::Of(int sprite, const Picture& picture) const {
  const Residence kept = picture.residence();
  if (kept != Residence::Pixels && onScreen_.count(sprite) != 0) return Residence::Texture;
  return kept;
}

void Residency::CopiedToScreen(int sprite, Picture& picture) {
  onScreen_.insert(sprite);
  Park(picture);
}

void Residency::DrawingEnded(int sprite, Picture& picture) {
  if (!picture.FromPng() || Resting(sprite)) Park(picture);
}

void Residency::ImageDrawn(Picture& image) {
  if (image.ByteSize() >= kParkImagesFrom) Park(image);
}

void Residency::Rest(int sprite, Picture* picture) {
  resting_.insert(sprite);
  onScreen_.erase(sprite);
  trimDue_ = true;
  if (picture != nullptr) Park(*picture);
}

void Residency::Prepare(int sprite, Picture* picture) {
  resting_.erase(sprite);
  // A copy on the screen's side shows it: nothing needs to come back.
  if (picture != nullptr && onScreen_.count(sprite) == 0) picture->Prepare(workers_);
}

bool Residency::KeepCopy(int sprite, std::int64_t pixels, std::uint64_t unusedFlips) const {
  if (onScreen_.count(sprite) == 0) return false;
  return unusedFlips <= (LargeCopy(pixels) ? kUnusedLargeFlips : kUnusedFlips);
}

void Residency::Park(Picture& picture) {
  while (!packing_.empty() &&
         (packing_.size() >= kPackingAtOnce || packing_.front().Ready())) {
    packing_.front().Take();
    packing_.pop_front();
  }
  picture.Park(&workers_);
  if (picture.packing().valid()) packing_.push_back(picture.packing());
}

}  // namespace orl::platform::soft
