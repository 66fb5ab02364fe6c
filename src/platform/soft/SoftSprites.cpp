/*
 * Carries out the sprite calls on the numbered pictures of a PictureStore. New content is built as
 * a whole picture first and then put under its number, so most failures leave the earlier sprite
 * alone. Zooming and resting announce themselves through BeforeSpriteChange before they alter a
 * sprite, and resting and preparing are then left to the residency policy. Sizes asked of a number
 * without a sprite are 0.
 */
#include "platform/soft/SoftSprites.h"

#include "platform/soft/BmpWriter.h"

namespace orl::platform::soft {

bool SoftSprites::CreateFromPng(int sprite, std::span<const std::uint8_t> png, bool alpha) {
  return CreateFromSource(sprite, std::make_shared<PngSource>(png, alpha));
}

bool SoftSprites::CreateFromPng(int sprite, const PictureAheadRef& png) {
  return CreateFromSource(sprite, std::static_pointer_cast<PngSource>(png));
}

bool SoftSprites::CreateFromSource(int sprite, std::shared_ptr<PngSource> source) {
  if (sprite < 0 || !source) return false;
  if (!source->Decoded()) {
    // The number no longer holds the picture it had before.
    store_.EraseSprite(sprite);
    return false;
  }
  store_.PutSprite(sprite, Picture::FromSource(std::move(source)));
  return true;
}

// The source is read with alpha, and CreateFromPng on the returned reference takes no other
// choice. The caller holds the shared source until it makes a sprite of it.
PictureAheadRef SoftSprites::DecodeAhead(std::span<const std::uint8_t> png) {
  auto source = std::make_shared<PngSource>(png, true);
  source->DecodeAhead(store_.workers);
  return source;
}

int SoftSprites::CreateFromPngNew(std::span<const std::uint8_t> png, bool alpha) {
  const int n = store_.FreeSpriteNumber();
  return CreateFromPng(n, png, alpha) ? n : -1;
}

int SoftSprites::CreateFromPngNew(const PictureAheadRef& png) {
  const int n = store_.FreeSpriteNumber();
  return CreateFromPng(n, png) ? n : -1;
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
  // The copy is finished before PutSprite replaces anything, so source and target may be the same
  // number.
  store_.PutSprite(target, from->Copy());
  return true;
}

int SoftSprites::CopyNew(int source) {
  const int n = store_.FreeSpriteNumber();
  return Copy(source, n) ? n : -1;
}

void SoftSprites::Free(int sprite) { store_.EraseSprite(sprite); }

bool SoftSprites::Exists(int sprite) { return store_.Sprite(sprite) != nullptr; }

// Changes only the size that Width and Height report; the pixels and PixelWidth and PixelHeight
// stay as they are. A size out of range is ignored.
void SoftSprites::Zoom(int sprite, std::int64_t width, std::int64_t height) {
  Picture* p = store_.Sprite(sprite);
  if (!p || width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
    return;
  }
  // An unchanged size returns before the store is told of a change.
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
  // The qualifier picks the free function of the namespace; plain SaveBmp would name this method.
  return p && soft::SaveBmp(*p, path);
}

bool SoftSprites::CreateFromRect(int sprite, const Picture& from, std::int64_t x, std::int64_t y,
                                 std::int64_t width, std::int64_t height) {
  // The rectangle must lie wholly inside: in a picture 10 wide, x = 8 with width 3 ends at 11 and
  // is refused, not clipped.
  if (sprite < 0 || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > from.width ||
      y + height > from.height) {
    return false;
  }
  std::unique_ptr<Picture> picture = MakePicture(width, height, false);
  if (!picture) return false;
  for (std::int64_t row = 0; row < height; ++row) {
    const std::uint32_t* src = from.Row(y + row) + x;
    std::uint32_t* dst = picture->Row(row);
    // Only the alpha byte is forced to full: 0x80402010 becomes 0xff402010. The premultiplied
    // colours stay, so translucent pixels look as if laid over black.
    for (std::int64_t col = 0; col < width; ++col) dst[col] = src[col] | 0xff000000u;
  }
  // Stored only after the last row was read, so `from` may be the very picture that is replaced
  // here.
  store_.PutSprite(sprite, std::move(picture));
  return true;
}

void SoftSprites::Rest(int sprite) {
  // A frame still waiting to be drawn shows it as it is now.
  if (store_.Sprite(sprite) != nullptr) store_.BeforeSpriteChange(sprite);
  // A number without a sprite is passed on as nullptr, so it can be set to rest before its sprite
  // exists.
  store_.residency.Rest(sprite, store_.Sprite(sprite));
}

void SoftSprites::Prepare(int sprite) { store_.residency.Prepare(sprite, store_.Sprite(sprite)); }

}  // namespace orl::platform::soft
