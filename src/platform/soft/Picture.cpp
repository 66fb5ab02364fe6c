/*
 * Keeps a picture's pixels in memory only while they are needed. An empty pixels_ means that form_
 * says how to get them back: from a fill colour, packed bytes or PNG data. Bring rebuilds them,
 * Park gives them up, and Forget drops the other form once the pixels may differ from it. Code
 * that hands out writable pixels must call Forget, or a later Park would discard the changes.
 */
#include "platform/soft/Picture.h"

#include <algorithm>
#include <cstring>

#include "platform/soft/PixelPack.h"
#include "platform/soft/PngSource.h"
#include "platform/soft/WorkQueue.h"

namespace orl::platform::soft {

// Bring runs before the members are copied because it can change them: a picture still being
// packed turns into a packed one. The copy therefore starts with pixels of its own.
Picture::Picture(const Picture& other)
    : width(other.width),
      height(other.height),
      stride(other.stride),
      alpha(other.alpha),
      zoomWidth(other.zoomWidth),
      zoomHeight(other.zoomHeight),
      version(other.version) {
  other.Bring();
  pixels_ = other.pixels_;
  form_ = other.form_;
  packing_ = other.packing_;
  packed_ = other.packed_;
  source_ = other.source_;
  opaque_ = other.opaque_;
  fill_ = other.fill_;
}

void Picture::Forget() {
  form_ = Form::PixelsOnly;
  packing_ = {};
  packed_.reset();
  source_.reset();
  opaque_ = false;
}

// No pixels are made here; Bring fills them on the first read. Width, height and stride must be
// set before that. Swapping with an empty buffer releases the memory, which clear would keep.
void Picture::Allocate(std::uint32_t fill) {
  zoomWidth = width;
  zoomHeight = height;
  PixelBytes().swap(pixels_);
  Forget();
  form_ = Form::Blank;
  fill_ = fill;
}

// Takes over the other picture's colours with full alpha. When that picture has PNG data and the
// same layout, its buffer is moved instead of copied.
void Picture::TakeOpaque(Picture& picture) {
  picture.Bring();
  const bool fromPng = picture.form_ == Form::Png;
  if (fromPng && picture.ByteSize() == ByteSize() && picture.stride == stride) {
    // The picture comes back from its PNG data when it is needed again.
    pixels_.swap(picture.pixels_);
    // After the swap the other picture holds this one's old pixels. They must go, since only an
    // empty buffer makes Bring decode again.
    PixelBytes().swap(picture.pixels_);
  } else {
    pixels_.assign(ByteSize(), 0);
    std::memcpy(pixels_.data(), picture.pixels_.data(), std::min(ByteSize(), picture.ByteSize()));
  }
  // Drawn over opaque black, each colour stays and the alpha becomes full.
  auto* first = reinterpret_cast<std::uint32_t*>(pixels_.data());
  for (std::size_t i = 0; i < pixels_.size() / 4; ++i) first[i] |= kOpaqueBlack;
  Forget();
  if (fromPng) {
    form_ = Form::Png;
    source_ = picture.source_;
    // The PNG data still has its own alpha, so Bring must repeat the step above after each decode.
    opaque_ = true;
  }
}

std::unique_ptr<Picture> Picture::FromSource(std::shared_ptr<PngSource> source) {
  auto picture = std::make_unique<Picture>();
  // The size is read before source is moved from at the end. The pixels wait for the first Bring.
  picture->width = source->width();
  picture->height = source->height();
  picture->stride = picture->width * 4;
  picture->alpha = source->alpha();
  picture->zoomWidth = picture->width;
  picture->zoomHeight = picture->height;
  picture->form_ = Form::Png;
  picture->source_ = std::move(source);
  return picture;
}

// Unlike the copy constructor, this resets the zoom to the plain size and does not bring back
// pixels that can be rebuilt.
std::unique_ptr<Picture> Picture::Copy() const {
  std::unique_ptr<Picture> copy;
  if (form_ == Form::PixelsOnly) {
    copy = std::make_unique<Picture>(*this);
  } else {
    // The form the pixels come back from is shared; pixels come when needed.
    copy = std::make_unique<Picture>();
    copy->form_ = form_;
    copy->packing_ = packing_;
    copy->packed_ = packed_;
    copy->source_ = source_;
    copy->opaque_ = opaque_;
    copy->fill_ = fill_;
  }
  copy->width = width;
  copy->height = height;
  copy->stride = stride;
  copy->alpha = alpha;
  copy->zoomWidth = width;
  copy->zoomHeight = height;
  return copy;
}

Residence Picture::residence() const {
  if (Resident()) return Residence::Pixels;
  switch (form_) {
    case Form::Blank:
      return Residence::Blank;
    case Form::Png:
      return Residence::Source;
    case Form::Packing:
    case Form::Packed:
      return Residence::Packed;
    case Form::PixelsOnly:
      break;
  }
  return Residence::Pixels;  // none made yet: they are made clear when read
}

void Picture::Unpack() const {
  pixels_.resize(ByteSize());
  if (!packed_ || !UnpackPixels(*packed_, reinterpret_cast<std::uint32_t*>(pixels_.data()),
                                width * height, width)) {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  }
}

// Although const, this changes pixels_ and sometimes form_, with no lock, so even reads of one
// picture must not run on two threads at once.
void Picture::Bring() const {
  if (!pixels_.empty() || ByteSize() == 0) return;
  switch (form_) {
    case Form::Blank: {
      pixels_.resize(ByteSize());
      auto* first = reinterpret_cast<std::uint32_t*>(pixels_.data());
      std::fill(first, first + pixels_.size() / 4, fill_);
      return;
    }
    case Form::Packing:
      // Packed here when no worker has finished it: never waited for.
      packed_ = packing_.Take();
      packing_ = {};
      // The packed bytes are kept, so the next Park can drop unchanged pixels without packing them
      // again.
      form_ = Form::Packed;
      Unpack();
      break;
    case Form::Packed:
    case Form::PixelsOnly:
      Unpack();
      break;
    case Form::Png: {
      // A small picture that several share (a button's background, copied
      // for every button) stays decoded for the next copy.
      const bool keep = source_.use_count() > 1 && ByteSize() < kMappedPixelsFrom;
      source_->Fill(pixels_, keep);
      if (opaque_) {
        auto* first = reinterpret_cast<std::uint32_t*>(pixels_.data());
        for (std::size_t i = 0; i < pixels_.size() / 4; ++i) first[i] |= kOpaqueBlack;
      }
      break;
    }
  }
  // Pixels that cannot be made (PNG data that did not decode) are clear.
  if (pixels_.size() != ByteSize()) pixels_.assign(ByteSize(), 0);
}

// For callers that replace the whole picture: old pixels are not brought back, and the buffer's
// content is not to be relied on. A fresh buffer of the right size avoids carrying old bytes over.
std::uint8_t* Picture::Overwrite() {
  if (pixels_.size() != ByteSize()) {
    PixelBytes room;
    room.resize(ByteSize());
    pixels_.swap(room);
  }
  Forget();
  return pixels_.data();
}

// Leaves the picture without pixels or another form, so a later read finds it clear.
PixelBytes Picture::TakePixels() {
  Bring();
  PixelBytes pixels;
  pixels.swap(pixels_);
  Forget();
  return pixels;
}

const std::uint8_t* Picture::Data() const {
  Bring();
  return pixels_.data();
}

std::uint8_t* Picture::MutableData() {
  Bring();
  // Must follow Bring, which needs the form that Forget drops.
  Forget();
  return pixels_.data();
}

// Frees the pixel buffer, after which pointers from Data or MutableData are no longer valid.
// Pixels with another form are simply dropped; the rest are packed first, on a worker if there is
// one.
void Picture::Park(WorkQueue* workers) {
  if (pinned_ || pixels_.empty()) return;
  if (form_ != Form::PixelsOnly) {
    PixelBytes().swap(pixels_);
    return;
  }
  // Packing treats the buffer as width * height pixels in one run, so rows with padding stay
  // unpacked.
  if (stride != width * 4) return;
  auto pixels = std::make_shared<PixelBytes>();
  pixels->swap(pixels_);
  // The job lets go of the pixels as soon as they are packed.
  auto pack = [pixels, count = width * height, w = width]() mutable -> PackedBytes {
    auto packed = std::make_shared<const std::vector<std::uint8_t>>(
        PackPixels(reinterpret_cast<const std::uint32_t*>(pixels->data()), count, w));
    pixels.reset();
    return packed;
  };
  if (workers != nullptr) {
    form_ = Form::Packing;
    packing_ = workers->Submit(std::move(pack));
  } else {
    form_ = Form::Packed;
    packed_ = pack();
  }
}

bool Picture::ComingBack() const { return form_ == Form::Png && source_->DecodingAhead(); }

// Only PNG data is decoded ahead; other forms wait for Bring.
void Picture::Prepare(WorkQueue& workers) {
  if (!pixels_.empty() || form_ != Form::Png) return;
  source_->DecodeAgainAhead(workers);
}

std::unique_ptr<Picture> MakePicture(std::int64_t width, std::int64_t height, bool alpha) {
  // The product is formed only when both sides are within their own limit.
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      width * height > kMaxPicturePixels) {
    return nullptr;
  }
  auto picture = std::make_unique<Picture>();
  picture->width = width;
  picture->height = height;
  picture->stride = width * 4;
  picture->alpha = alpha;
  // With alpha the picture starts fully clear, otherwise opaque black.
  picture->Allocate(alpha ? 0u : kOpaqueBlack);
  return picture;
}

std::uint32_t PackPremultiplied(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  auto mul = [a](std::uint32_t c) {
    // Divides by 255 without a division. For c = 200 and a = 128, t is 25728, t >> 8 is 100, and
    // 25828 >> 8 gives 100. With c and a both 255 the result is exactly 255, so full alpha leaves
    // colours unchanged.
    const std::uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;  // c * a / 255, rounded
  };
  return (std::uint32_t{a} << 24) | (mul(r) << 16) | (mul(g) << 8) | mul(b);
}

}  // namespace orl::platform::soft
