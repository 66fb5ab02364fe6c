// PNG data and its decoding, shared by every picture made from the same
// bytes (the data pack holds some pictures that several panels draw on).
// The decoding can run ahead on a worker thread while the game goes on
// loading; whoever needs the result waits for it.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <vector>

#include "platform/soft/Picture.h"

namespace orl::platform::soft {

class WorkQueue;

class PngSource {
 public:
  PngSource(std::span<const std::uint8_t> png, bool alpha);

  bool Matches(std::span<const std::uint8_t> png, bool alpha) const;
  // Decodes on a worker; the result is kept packed when that saves at
  // least half of its memory.
  void DecodeAhead(WorkQueue& workers);

  // Waits for the decoding (decodes here when none was started); false
  // when the data holds no picture.
  bool Decoded();
  std::int64_t width() { return Decoded() ? result_->width : 0; }
  std::int64_t height() { return Decoded() ? result_->height : 0; }
  bool alpha() const { return alpha_; }
  // Writes the picture into `pixels` (of the decoded size): unpacked, the
  // decoding's own pixels (handed over to the first asker) or decoded
  // again. `packed` gets the packed form when there is one.
  void Fill(std::vector<std::uint8_t>& pixels, PackedBytes& packed);
  // Once decoded into a packed form the PNG data is of no further use.
  void Settle();

 private:
  struct Result {
    bool ok = false;
    std::int64_t width = 0, height = 0;
    PackedBytes packed;
    std::vector<std::uint8_t> pixels;  // when not packed; empty once handed over
  };
  static std::shared_ptr<Result> Decode(const std::vector<std::uint8_t>& png, bool alpha,
                                        bool pack);

  std::shared_ptr<const std::vector<std::uint8_t>> png_;
  bool alpha_;
  std::shared_future<std::shared_ptr<Result>> ahead_;
  std::shared_ptr<Result> result_;
};

}  // namespace orl::platform::soft
