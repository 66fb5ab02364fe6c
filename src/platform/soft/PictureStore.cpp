#include "platform/soft/PictureStore.h"

#include <chrono>

#include "platform/soft/FrameRecorder.h"

namespace orl::platform::soft {

Picture* PictureStore::Sprite(int n) {
  auto it = sprites.find(n);
  return it == sprites.end() ? nullptr : it->second.get();
}

const Picture* PictureStore::Sprite(int n) const {
  auto it = sprites.find(n);
  return it == sprites.end() ? nullptr : it->second.get();
}

Picture* PictureStore::Image(int n) {
  auto it = images.find(n);
  return it == images.end() ? nullptr : it->second.get();
}

void PictureStore::BeforeSpriteChange(int n) {
  if (recorder != nullptr) recorder->BeforeSpriteChange(n);
}

Picture& PictureStore::PutSprite(int n, std::unique_ptr<Picture> picture) {
  BeforeSpriteChange(n);
  Touch(*picture);
  auto& slot = sprites[n];
  slot = std::move(picture);
  return *slot;
}

Picture& PictureStore::PutImage(int n, std::unique_ptr<Picture> picture) {
  Touch(*picture);
  auto& slot = images[n];
  slot = std::move(picture);
  return *slot;
}

void PictureStore::EraseSprite(int n) {
  if (sprites.count(n) == 0) return;
  BeforeSpriteChange(n);
  sprites.erase(n);
}

int PictureStore::FreeSpriteNumber() const {
  int n = nextFreeSprite;
  for (auto it = sprites.lower_bound(n); it != sprites.end() && it->first == n; ++it) ++n;
  return n;
}

void PictureStore::Park(Picture& picture) {
  constexpr std::size_t kPackingAtOnce = 2;
  while (!packing_.empty() &&
         (packing_.size() >= kPackingAtOnce ||
          packing_.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
    packing_.front().wait();
    packing_.pop_front();
  }
  picture.Park(&workers);
  if (picture.packing().valid()) packing_.push_back(picture.packing());
}

void PictureStore::DecodeAhead(std::span<const std::uint8_t> png, bool alpha) {
  flipsSinceAhead_ = 0;
  // Pictures made from the same bytes share one decoding.
  for (const auto& source : ahead_) {
    if (source->Matches(png, alpha)) return;
  }
  ahead_.push_back(std::make_shared<PngSource>(png, alpha));
  ahead_.back()->DecodeAhead(workers);
}

std::shared_ptr<PngSource> PictureStore::SourceFor(std::span<const std::uint8_t> png,
                                                   bool alpha) {
  for (const auto& source : ahead_) {
    if (source->Matches(png, alpha)) return source;
  }
  return std::make_shared<PngSource>(png, alpha);
}

bool PictureStore::EndLoading() {
  if (ahead_.empty() || ++flipsSinceAhead_ < 2) return false;
  ahead_.clear();
  return true;
}

}  // namespace orl::platform::soft
