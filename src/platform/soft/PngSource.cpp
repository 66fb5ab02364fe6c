/*
 * Keeps a copy of PNG data and supplies its pixels to pictures. Decoded settles on one result: the
 * one already held, the job started ahead, or a decoding made on the spot. Fill then serves from
 * the packed form, from the waiting pixels, or from a fresh decoding.
 */
#include "platform/soft/PngSource.h"

#include "platform/soft/PixelPack.h"
#include "platform/soft/PngDecoder.h"
#include "platform/soft/WorkQueue.h"

namespace orl::platform::soft {

PngSource::PngSource(std::span<const std::uint8_t> png, bool alpha)
    : png_(std::make_shared<const std::vector<std::uint8_t>>(png.begin(), png.end())),
      alpha_(alpha) {}

// Static, so a worker shares no members with the source, just the constant bytes its job holds on
// to. Data without a picture gives a result with ok false, not a null pointer.
std::shared_ptr<PngSource::Result> PngSource::Decode(const std::vector<std::uint8_t>& png,
                                                     bool alpha, bool pack) {
  auto result = std::make_shared<Result>();
  std::unique_ptr<Picture> picture = DecodePng(png, alpha);
  if (!picture) return result;
  result->ok = true;
  result->width = picture->width;
  result->height = picture->height;
  // A 1024 x 512 picture is exactly 2 MiB and so is tried; it stays packed if that takes at most 1
  // MiB.
  if (pack && picture->ByteSize() >= kMappedPixelsFrom) {
    std::vector<std::uint8_t> packed =
        PackPixels(reinterpret_cast<const std::uint32_t*>(picture->Data()),
                   picture->width * picture->height, picture->width, picture->ByteSize() / 2);
    if (!packed.empty()) {
      result->packed = std::make_shared<const std::vector<std::uint8_t>>(std::move(packed));
      return result;
    }
  }
  result->pixels = picture->TakePixels();
  return result;
}

void PngSource::DecodeAhead(WorkQueue& workers) {
  if (ahead_.valid() || result_) return;
  ahead_ = workers.Submit([png = png_, alpha = alpha_] { return Decode(*png, alpha, true); });
}

void PngSource::DecodeAgainAhead(WorkQueue& workers) {
  // Goes on only when a good result has given its pixels away.
  if (ahead_.valid() || !result_ || !result_->ok || result_->packed || !result_->pixels.empty())
    return;
  // Dropped so that Decoded takes the new job instead of the emptied result.
  result_.reset();
  ahead_ = workers.Submit([png = png_, alpha = alpha_] { return Decode(*png, alpha, false); });
}

bool PngSource::Decoded() {
  if (!result_) {
    result_ = ahead_.valid() ? ahead_.Take() : Decode(*png_, alpha_, false);
    ahead_ = {};
  }
  return result_->ok;
}

void PngSource::Fill(PixelBytes& pixels, bool keep) {
  if (!Decoded()) return;
  if (result_->packed) {
    pixels.resize(static_cast<std::size_t>(width() * height() * 4));
    const bool whole = UnpackPixels(*result_->packed,
                                    reinterpret_cast<std::uint32_t*>(pixels.data()),
                                    width() * height(), width());
    if (whole) return;
    pixels.clear();
  } else if (!result_->pixels.empty()) {
    if (keep) {
      pixels = result_->pixels;
    } else {
      pixels.swap(result_->pixels);
      // After the swap the result holds the asker's old buffer; this frees it and leaves the
      // emptiness that marks the pixels as handed over.
      PixelBytes().swap(result_->pixels);
    }
    return;
  }
  // Reached when the pixels were handed over earlier or unpacking failed. With keep, the new
  // result replaces the old one and serves later askers too.
  std::shared_ptr<Result> again = Decode(*png_, alpha_, false);
  if (again->ok && again->width == width() && again->height == height()) {
    if (keep) {
      result_ = again;
      pixels = result_->pixels;
    } else {
      pixels.swap(again->pixels);
    }
  }
}

}  // namespace orl::platform::soft
