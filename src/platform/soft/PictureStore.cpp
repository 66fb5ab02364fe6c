/*
 * Holds sprites and images by number and hands out plain pointers to pictures the store still
 * owns. A sprite is announced to the recorder before it is replaced or erased, while the old
 * picture is still in the map; images change without that.
 */
#include "platform/soft/PictureStore.h"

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

// Steps over consecutive taken numbers to the first gap: with 1000, 1001 and 1003 in use it gives
// 1002. Nothing is reserved, so asking twice without a PutSprite between gives the same number.
int PictureStore::FreeSpriteNumber() const {
  int n = nextFreeSprite;
  for (auto it = sprites.lower_bound(n); it != sprites.end() && it->first == n; ++it) ++n;
  return n;
}

}  // namespace orl::platform::soft
