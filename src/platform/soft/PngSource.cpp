#include "platform/soft/PngSource.h"

#include <cstring>

#include "platform/soft/PixelPack.h"
#include "platform/soft/PngDecoder.h"
#include "platform/soft/WorkQueue.h"

namespace orl::platform::soft {

PngSource::PngSource(std::span<const std::uint8_t> png, bool alpha)
    : png_(std::make_shared<const std::vector<std::uint8_t>>(png.begin(), png.end())),
      alpha_(alpha) {}

bool PngSource::Matches(std::span<const std::uint8_t> png, bool alpha) const {
  return alpha == alpha_ && png_ && png_->size() == png.size() &&
         std::memcmp(png_->data(), png.data(), png.size()) == 0;
}

std::shared_ptr<PngSource::Result> PngSource::Decode(const std::vector<std::uint8_t>& png,
                                                     bool alpha, bool pack) {
  auto result = std::make_shared<Result>();
  std::unique_ptr<Picture> picture = DecodePng(png, alpha);
  if (!picture) return result;
  result->ok = true;
  result->width = picture->width;
  result->height = picture->height;
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(picture->Data());
  if (pack) {
    auto packed = std::make_shared<const std::vector<std::uint8_t>>(
        PackPixels(pixels, picture->width * picture->height, picture->width));
    if (packed->size() * 2 <= picture->ByteSize()) {
      result->packed = std::move(packed);
      return result;
    }
  }
  result->pixels.assign(picture->Data(), picture->Data() + picture->ByteSize());
  return result;
}

void PngSource::DecodeAhead(WorkQueue& workers) {
  if (ahead_.valid() || result_) return;
  ahead_ = workers.Submit([png = png_, alpha = alpha_]() mutable {
    std::shared_ptr<Result> result = Decode(*png, alpha, true);
    png.reset();  // the job lives on with its result
    return result;
  });
}

bool PngSource::Decoded() {
  if (!result_) {
    result_ = ahead_.valid() ? ahead_.get() : Decode(*png_, alpha_, false);
    ahead_ = {};
  }
  return result_->ok;
}

void PngSource::Fill(std::vector<std::uint8_t>& pixels, PackedBytes& packed) {
  const std::size_t size = static_cast<std::size_t>(width() * height() * 4);
  if (!Decoded()) return;
  if (!result_->pixels.empty()) {
    pixels.swap(result_->pixels);
    std::vector<std::uint8_t>().swap(result_->pixels);
    return;
  }
  pixels.resize(size);
  if (result_->packed) {
    packed = result_->packed;
    UnpackPixels(*packed, reinterpret_cast<std::uint32_t*>(pixels.data()), width() * height(),
                 width());
  } else if (png_) {
    std::unique_ptr<Picture> again = DecodePng(*png_, alpha_);
    if (again && again->ByteSize() == pixels.size()) {
      std::memcpy(pixels.data(), again->Data(), pixels.size());
    }
  }
}

void PngSource::Settle() {
  if (result_ && result_->packed) png_.reset();
}

}  // namespace orl::platform::soft
