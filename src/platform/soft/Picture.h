// A picture of the sprite and image services: its size, how it is displayed
// and its pixels. Pixels are cairo's native format: 32-bit native-endian
// ARGB, alpha premultiplied, `stride` bytes per row.
//
// Pixels nobody looks at need not stay in memory: a picture keeps one form
// they come back from exactly (one colour, the PNG data they were decoded
// from, packed by PixelPack), and brings them back the moment they are read
// or written. When they go is Residency's decision. Reading goes through
// the const accessors; writing through the others, which forget every
// other form of the pixels (the writer then touches the picture).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/soft/PixelMemory.h"
#include "platform/soft/WorkQueue.h"

namespace orl::platform::soft {

class PngSource;

// The largest picture side accepted anywhere (decoding, empty sprites, zoom).
inline constexpr std::int64_t kMaxPictureSide = 16384;
// The largest number of pixels of one picture (256 MiB of pixels).
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{64} * 1024 * 1024;

using PackedBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

inline constexpr std::uint32_t kOpaqueBlack = 0xff000000u;

// Where a picture's pixels are: in memory, or only in a form that makes
// them again exactly (see Residency, which moves them).
enum class Residence {
  Blank,    // one colour, not made yet
  Source,   // the PNG data they were decoded from
  Packed,   // packed (or being packed on a worker)
  Pixels,   // in memory
  Texture,  // on the screen's side only; the picture keeps a form above
};

class Picture {
 public:
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t stride = 0;  // bytes per row
  bool alpha = true;
  std::int64_t zoomWidth = 0;  // displayed size
  std::int64_t zoomHeight = 0;
  // Bumped on every pixel change. Versions come from one counter per store,
  // so a picture created anew under an old number never repeats the version
  // of the picture it replaced.
  std::uint64_t version = 0;

  Picture() = default;
  // The same pixels, owned anew (any packed or PNG form is shared).
  Picture(const Picture& other);
  Picture& operator=(const Picture&) = delete;

  // Pixels all of `fill` for the picture's size (made when first needed),
  // displayed at its own size.
  void Allocate(std::uint32_t fill);
  // The picture decoded from PNG data; its pixels come when first needed.
  static std::unique_ptr<Picture> FromSource(std::shared_ptr<PngSource> source);
  // A copy displayed at its own size. It shares this picture's packed or PNG
  // form and takes pixels of its own only when they are needed.
  std::unique_ptr<Picture> Copy() const;

  const std::uint8_t* Data() const;
  const std::uint32_t* Row(std::int64_t y) const {
    return reinterpret_cast<const std::uint32_t*>(Data() + y * stride);
  }
  std::uint32_t Pixel(std::int64_t x, std::int64_t y) const { return Row(y)[x]; }
  std::uint8_t* MutableData();
  std::uint32_t* Row(std::int64_t y) {
    return reinterpret_cast<std::uint32_t*>(MutableData() + y * stride);
  }
  std::size_t ByteSize() const { return static_cast<std::size_t>(stride * height); }
  // Room for pixels about to be written in full: what they were is lost.
  std::uint8_t* Overwrite();
  // The pixels, handed over: the picture is left without any.
  PixelBytes TakePixels();

  // Whether the pixels are in memory, and where (nullptr when they are not).
  bool Resident() const { return !pixels_.empty(); }
  const std::uint8_t* ResidentData() const { return Resident() ? pixels_.data() : nullptr; }
  // Where the pixels are kept now.
  Residence residence() const;
  // Frees the pixels when they can be brought back exactly: at once when
  // they have a form to come back from, else once `workers` packed them
  // (here when there are none). A pinned picture keeps them.
  void Park(WorkQueue* workers);
  // Pixels that left memory and come back from PNG data start decoding on
  // a worker, to be ready when they are next needed.
  void Prepare(WorkQueue& workers);
  // The packing a worker does for Park, if any.
  const Job<PackedBytes>& packing() const { return packing_; }
  // Whether the pixels can come back from the PNG data they were made of,
  // and whether they are being decoded again ahead.
  bool FromPng() const { return form_ == Form::Png; }
  bool ComingBack() const;
  // Drawing into the pixels: they stay where they are until unpinned.
  void Pin(bool pinned) { pinned_ = pinned; }

  // Opaque black as made, nothing drawn on it since.
  bool OpaqueBlank() const { return form_ == Form::Blank && fill_ == kOpaqueBlack; }
  // Becomes `picture` (of the same size) drawn over opaque black: its
  // colours with full alpha. Pixels that `picture` can bring back from PNG
  // data are taken over rather than copied.
  void TakeOpaque(Picture& picture);

 private:
  // The form the pixels are made again from, exactly; while the pixels are
  // in memory it holds the same pixels. Only the members of the current
  // form are set.
  enum class Form {
    PixelsOnly,  // nothing but the pixels (drawn on)
    Blank,    // every pixel is `fill_`
    Png,      // `source_` decodes them (`opaque_`: with full alpha)
    Packing,  // `packing_` packs them on a worker
    Packed,   // `packed_`
  };

  void Bring() const;
  void Unpack() const;
  void Forget();  // the pixels alone remain

  // Reading brings the pixels back and turns a packing into its result:
  // the picture shows the same pixels throughout.
  mutable PixelBytes pixels_;
  mutable Form form_ = Form::PixelsOnly;
  mutable Job<PackedBytes> packing_;
  mutable PackedBytes packed_;
  std::shared_ptr<PngSource> source_;
  bool opaque_ = false;
  std::uint32_t fill_ = 0;
  bool pinned_ = false;
};

// A picture of the given size, zeroed (transparent black) or opaque black,
// displayed at its own size; nullptr when the size is not acceptable.
std::unique_ptr<Picture> MakePicture(std::int64_t width, std::int64_t height, bool alpha);
// Premultiplied ARGB32 from straight red, green, blue and alpha bytes.
std::uint32_t PackPremultiplied(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

}  // namespace orl::platform::soft
