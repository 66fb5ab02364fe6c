// Images: pictures that are never displayed, only resized and drawn into
// sprites.
#pragma once

#include "platform/soft/SoftSprites.h"

namespace orl::platform::soft {

class SoftImages final : public Images {
 public:
  explicit SoftImages(PictureStore& store) : store_(store) {}

  bool CreateFromPng(int image, std::span<const std::uint8_t> png) override;
  bool CreateFromPng(int image, const PictureAheadRef& png) override;
  bool Exists(int image) override;
  std::int64_t Width(int image) override;
  std::int64_t Height(int image) override;
  bool Resize(int image, std::int64_t width, std::int64_t height) override;
  void Free(int image) override;

 private:
  bool CreateFromSource(int image, std::shared_ptr<PngSource> source);

  PictureStore& store_;
};

// A smoothly resized copy (gdk-pixbuf's bilinear filter, which integrates
// over the covered area when shrinking); nullptr when the size is not
// acceptable.
std::unique_ptr<Picture> ResizePicture(const Picture& from, std::int64_t width, std::int64_t height);

}  // namespace orl::platform::soft
