#include "platform/soft/SoftSprites.h"

#include <cstring>

#include "platform/soft/BmpWriter.h"
#include "platform/soft/FrameRecorder.h"
#include "platform/soft/PngDecoder.h"

namespace orl::platform::soft {

std::unique_ptr<Picture> MakePicture(std::int64_t width, std::int64_t height, bool alpha) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      width * height > kMaxPicturePixels) {
    return nullptr;
  }
  auto picture = std::make_unique<Picture>();
  picture->width = width;
  picture->height = height;
  picture->stride = width * 4;
  picture->alpha = alpha;
  picture->zoomWidth = width;
  picture->zoomHeight = height;
  picture->pixels.assign(static_cast<std::size_t>(picture->stride * height), 0);
  if (!alpha) {
    for (std::int64_t y = 0; y < height; ++y) {
      std::uint32_t* row = picture->Row(y);
      for (std::int64_t x = 0; x < width; ++x) row[x] = 0xff000000u;
    }
  }
  return picture;
}

std::uint32_t PackPremultiplied(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  auto mul = [a](std::uint32_t c) {
    const std::uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;  // c * a / 255, rounded
  };
  return (std::uint32_t{a} << 24) | (mul(r) << 16) | (mul(g) << 8) | mul(b);
}

// ------------------------------------------------------------ the store ----

Picture* PictureStore::Sprite(int n) {
  auto it = sprites.find(n);
  return it == sprites.end() ? nullptr : it->second.get();
}

const Picture* PictureStore::Sprite(int n) const {
  auto it = sprites.find(n);
  return it == sprites.end() ? nullptr : it->second.get();
}

void PictureStore::BeforeSpriteChange(int n) {
  if (recorder != nullptr) recorder->BeforeSpriteChange(n);
}

void PictureStore::EraseSprite(int n) {
  if (sprites.count(n) == 0) return;
  BeforeSpriteChange(n);
  sprites.erase(n);
}

Picture* PictureStore::Image(int n) {
  auto it = images.find(n);
  return it == images.end() ? nullptr : it->second.get();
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

int PictureStore::FreeSpriteNumber() const {
  int n = nextFreeSprite;
  for (auto it = sprites.lower_bound(n); it != sprites.end() && it->first == n; ++it) ++n;
  return n;
}

// ----------------------------------------------------------- the sprites ----

bool SoftSprites::CreateFromPng(int sprite, std::span<const std::uint8_t> png, bool alpha) {
  if (sprite < 0) return false;
  std::unique_ptr<Picture> picture = DecodePng(png, alpha);
  if (!picture) {
    // The number no longer holds the picture it had before.
    store_.EraseSprite(sprite);
    return false;
  }
  store_.PutSprite(sprite, std::move(picture));
  return true;
}

int SoftSprites::CreateFromPngNew(std::span<const std::uint8_t> png, bool alpha) {
  const int n = store_.FreeSpriteNumber();
  return CreateFromPng(n, png, alpha) ? n : -1;
}

bool SoftSprites::CreateEmpty(int sprite, std::int64_t width, std::int64_t height, bool alpha) {
  if (sprite < 0) return false;
  std::unique_ptr<Picture> picture = MakePicture(width, height, alpha);
  if (!picture) return false;
  store_.PutSprite(sprite, std::move(picture));
  return true;
}

bool SoftSprites::Copy(int source, int target) {
  const Picture* from = store_.Sprite(source);
  if (!from || target < 0) return false;
  auto copy = std::make_unique<Picture>(*from);
  copy->zoomWidth = copy->width;
  copy->zoomHeight = copy->height;
  store_.PutSprite(target, std::move(copy));
  return true;
}

int SoftSprites::CopyNew(int source) {
  const int n = store_.FreeSpriteNumber();
  return Copy(source, n) ? n : -1;
}

void SoftSprites::Free(int sprite) { store_.EraseSprite(sprite); }

bool SoftSprites::Exists(int sprite) { return store_.Sprite(sprite) != nullptr; }

void SoftSprites::Zoom(int sprite, std::int64_t width, std::int64_t height) {
  Picture* p = store_.Sprite(sprite);
  if (!p || width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
    return;
  }
  if (p->zoomWidth == width && p->zoomHeight == height) return;
  store_.BeforeSpriteChange(sprite);
  p->zoomWidth = width;
  p->zoomHeight = height;
}

std::int64_t SoftSprites::Width(int sprite) {
  const Picture* p = store_.Sprite(sprite);
  return p ? p->zoomWidth : 0;
}

std::int64_t SoftSprites::Height(int sprite) {
  const Picture* p = store_.Sprite(sprite);
  return p ? p->zoomHeight : 0;
}

std::int64_t SoftSprites::PixelWidth(int sprite) {
  const Picture* p = store_.Sprite(sprite);
  return p ? p->width : 0;
}

std::int64_t SoftSprites::PixelHeight(int sprite) {
  const Picture* p = store_.Sprite(sprite);
  return p ? p->height : 0;
}

bool SoftSprites::SaveBmp(int sprite, const std::string& path) {
  const Picture* p = store_.Sprite(sprite);
  return p && soft::SaveBmp(*p, path);
}

bool SoftSprites::CreateFromRect(int sprite, const Picture& from, std::int64_t x, std::int64_t y,
                                 std::int64_t width, std::int64_t height) {
  if (sprite < 0 || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > from.width ||
      y + height > from.height) {
    return false;
  }
  std::unique_ptr<Picture> picture = MakePicture(width, height, false);
  if (!picture) return false;
  for (std::int64_t row = 0; row < height; ++row) {
    const std::uint32_t* src = from.Row(y + row) + x;
    std::uint32_t* dst = picture->Row(row);
    for (std::int64_t col = 0; col < width; ++col) dst[col] = src[col] | 0xff000000u;
  }
  store_.PutSprite(sprite, std::move(picture));
  return true;
}

}  // namespace orl::platform::soft
