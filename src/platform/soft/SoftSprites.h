// Sprites, images, fonts and text drawing done on the CPU.
//
// Both backends keep their pictures in one PictureStore: the headless one
// composites them in software, the desktop one uploads a sprite's pixels to
// a texture whenever its `version` changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/soft/Picture.h"
#include "platform/soft/PictureStore.h"

namespace orl::platform::soft {

class SoftSprites final : public Sprites {
 public:
  explicit SoftSprites(PictureStore& store) : store_(store) {}

  bool CreateFromPng(int sprite, std::span<const std::uint8_t> png, bool alpha) override;
  PictureAheadRef DecodeAhead(std::span<const std::uint8_t> png) override;
  bool CreateFromPng(int sprite, const PictureAheadRef& png) override;
  int CreateFromPngNew(std::span<const std::uint8_t> png, bool alpha) override;
  int CreateFromPngNew(const PictureAheadRef& png) override;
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
  void Rest(int sprite) override;
  void Prepare(int sprite) override;

  // Replaces (or creates) a sprite with a copy of a rectangle of a picture,
  // opaque; false when the rectangle is not inside the picture.
  bool CreateFromRect(int sprite, const Picture& from, std::int64_t x, std::int64_t y,
                      std::int64_t width, std::int64_t height);

 private:
  bool CreateFromSource(int sprite, std::shared_ptr<PngSource> source);

  PictureStore& store_;
};

}  // namespace orl::platform::soft
