// Sprites, images, fonts and text drawing done on the CPU.
//
// Both backends keep their pictures here: the headless one composites them in
// software, the desktop one uploads a sprite's pixels to a texture whenever
// its `version` changed. Pixels are cairo's native format: 32-bit native-
// endian ARGB, alpha premultiplied, `stride` bytes per row.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace orl::platform::soft {

struct Picture {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t stride = 0;  // bytes per row
  std::vector<std::uint8_t> pixels;  // premultiplied ARGB32, native endian
  bool alpha = true;
  std::int64_t zoomWidth = 0;   // displayed size
  std::int64_t zoomHeight = 0;
  // Bumped on every pixel change. Versions come from one counter per store,
  // so a picture created anew under an old number never repeats the version
  // of the picture it replaced.
  std::uint64_t version = 0;

  std::uint32_t* Row(std::int64_t y) {
    return reinterpret_cast<std::uint32_t*>(pixels.data() + y * stride);
  }
  const std::uint32_t* Row(std::int64_t y) const {
    return reinterpret_cast<const std::uint32_t*>(pixels.data() + y * stride);
  }
  std::uint32_t Pixel(std::int64_t x, std::int64_t y) const { return Row(y)[x]; }
};

// The largest picture side accepted anywhere (decoding, empty sprites, zoom).
inline constexpr std::int64_t kMaxPictureSide = 16384;
// The largest number of pixels of one picture (256 MiB of pixels).
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{64} * 1024 * 1024;

// A picture of the given size, zeroed (transparent black) or opaque black,
// displayed at its own size; nullptr when the size is not acceptable.
std::unique_ptr<Picture> MakePicture(std::int64_t width, std::int64_t height, bool alpha);
// Premultiplied ARGB32 from straight red, green, blue and alpha bytes.
std::uint32_t PackPremultiplied(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

class SoftSprites;
class SoftImages;
class FrameRecorder;

// Shared by the backends: owns every sprite and image picture.
class PictureStore {
 public:
  std::map<int, std::unique_ptr<Picture>> sprites;
  std::map<int, std::unique_ptr<Picture>> images;
  int nextFreeSprite = 1000;  // numbers chosen by the service start above the fixed ones
  std::uint64_t lastVersion = 0;
  // The open screen's frames: told before any sprite changes.
  FrameRecorder* recorder = nullptr;

  Picture* Sprite(int n);
  const Picture* Sprite(int n) const;
  Picture* Image(int n);
  // Marks the picture's pixels as changed.
  void Touch(Picture& picture) { picture.version = ++lastVersion; }
  // Every change of a sprite (pixels, size, zoom, freeing) is announced
  // first, while it still shows what the frames so far displayed.
  void BeforeSpriteChange(int n);
  // Stores a new sprite or image under a number, replacing what was there.
  Picture& PutSprite(int n, std::unique_ptr<Picture> picture);
  Picture& PutImage(int n, std::unique_ptr<Picture> picture);
  void EraseSprite(int n);
  // The lowest free sprite number from nextFreeSprite upward.
  int FreeSpriteNumber() const;
};

class SoftSprites final : public Sprites {
 public:
  explicit SoftSprites(PictureStore& store) : store_(store) {}

  bool CreateFromPng(int sprite, std::span<const std::uint8_t> png, bool alpha) override;
  int CreateFromPngNew(std::span<const std::uint8_t> png, bool alpha) override;
  bool CreateEmpty(int sprite, std::int64_t width, std::int64_t height, bool alpha) override;
  bool Copy(int source, int target) override;
  int CopyNew(int source) override;
  void Free(int sprite) override;
  bool Exists(int sprite) override;
  void Zoom(int sprite, std::int64_t width, std::int64_t height) override;
  std::int64_t Width(int sprite) override;
  std::int64_t Height(int sprite) override;
  std::int64_t PixelWidth(int sprite) override;
  std::int64_t PixelHeight(int sprite) override;
  bool SaveBmp(int sprite, const std::string& path) override;

  // Replaces (or creates) a sprite with a copy of a rectangle of a picture,
  // opaque; false when the rectangle is not inside the picture.
  bool CreateFromRect(int sprite, const Picture& from, std::int64_t x, std::int64_t y,
                      std::int64_t width, std::int64_t height);

 private:
  PictureStore& store_;
};

}  // namespace orl::platform::soft
