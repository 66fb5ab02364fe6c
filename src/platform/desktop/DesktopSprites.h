// The sprites of the CPU-side store, with their textures dropped when they
// are freed.
#pragma once

#include "platform/desktop/GlScreen.h"
#include "platform/soft/SoftSprites.h"

namespace orl::platform::desktop {

// Passes each sprite call to the store and keeps the screen's textures in step with it. Creating,
// copying, zooming and measuring involve the store alone; Free and Rest go on to tell the screen
// to forget the same sprite number. No state is held here beyond the two references.
class DesktopSprites final : public Sprites {
 public:
  DesktopSprites(soft::SoftSprites& sprites, GlScreen& screen)
      : sprites_(sprites), screen_(screen) {}

  bool CreateFromPng(int sprite, std::span<const std::uint8_t> png, bool alpha) override {
    return sprites_.CreateFromPng(sprite, png, alpha);
  }
  // The result stands in for the PNG bytes in the CreateFromPng and CreateFromPngNew overloads
  // that take no alpha flag.
  PictureAheadRef DecodeAhead(std::span<const std::uint8_t> png) override {
    return sprites_.DecodeAhead(png);
  }
  bool CreateFromPng(int sprite, const PictureAheadRef& png) override {
    return sprites_.CreateFromPng(sprite, png);
  }
  int CreateFromPngNew(std::span<const std::uint8_t> png, bool alpha) override {
    return sprites_.CreateFromPngNew(png, alpha);
  }
  int CreateFromPngNew(const PictureAheadRef& png) override { return sprites_.CreateFromPngNew(png); }
  bool CreateEmpty(int sprite, std::int64_t width, std::int64_t height, bool alpha) override {
    return sprites_.CreateEmpty(sprite, width, height, alpha);
  }
  bool Copy(int source, int target) override { return sprites_.Copy(source, target); }
  int CopyNew(int source) override { return sprites_.CopyNew(source); }
  // Both halves are needed: without Forget, the screen could keep a texture for a number the store
  // has already freed.
  void Free(int sprite) override {
    sprites_.Free(sprite);
    screen_.Forget(sprite);
  }
  bool Exists(int sprite) override { return sprites_.Exists(sprite); }
  void Zoom(int sprite, std::int64_t width, std::int64_t height) override {
    sprites_.Zoom(sprite, width, height);
  }
  std::int64_t Width(int sprite) override { return sprites_.Width(sprite); }
  std::int64_t Height(int sprite) override { return sprites_.Height(sprite); }
  std::int64_t PixelWidth(int sprite) override { return sprites_.PixelWidth(sprite); }
  std::int64_t PixelHeight(int sprite) override { return sprites_.PixelHeight(sprite); }
  bool SaveBmp(int sprite, const std::string& path) override {
    return sprites_.SaveBmp(sprite, path);
  }
  // Drops the texture as Free does, but calls the store's Rest instead of its Free.
  void Rest(int sprite) override {
    sprites_.Rest(sprite);
    screen_.Forget(sprite);
  }
  void Prepare(int sprite) override { sprites_.Prepare(sprite); }

 private:
  // Neither object is owned, so both must outlive this one; DesktopPlatform::Impl declares them
  // earlier for that reason.
  soft::SoftSprites& sprites_;
  GlScreen& screen_;
};

}  // namespace orl::platform::desktop
