// PNG data and its decoding, shared by a picture and its copies and by the
// pictures made from one picture asked for ahead (this is the service's
// PictureAhead). The decoding can run ahead on a worker thread while the
// game goes on loading; whoever needs the result first does the decoding
// itself when no worker has finished it (see Job::Take). A panel's clean
// background, only ever copied from, stays packed (panels pack to a few
// percent); a photograph is decoded again from the PNG data when it is
// needed again.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/Platform.h"
#include "platform/soft/Picture.h"
#include "platform/soft/WorkQueue.h"

namespace orl::platform::soft {

class PngSource final : public PictureAhead {
 public:
  PngSource(std::span<const std::uint8_t> png, bool alpha);

  // Decodes again on a worker when the decoding's pixels were handed over
  // (and are not kept packed), for the next asker.
  void DecodeAgainAhead(WorkQueue& workers);
  // Decodes on a worker.
  void DecodeAhead(WorkQueue& workers);
  // Whether a decoding was started ahead and not taken yet.
  bool DecodingAhead() const { return ahead_.valid(); }

  // The decoding, taken from the worker or made here (never waited for);
  // false when the data holds no picture.
  bool Decoded();
  std::int64_t width() { return Decoded() ? result_->width : 0; }
  std::int64_t height() { return Decoded() ? result_->height : 0; }
  bool alpha() const { return alpha_; }
  // Puts the picture into `pixels` (they stay as they are when the data
  // holds no picture). A packed result serves every asker; the decoding's
  // own pixels go to the first asker and any later one decodes again,
  // unless asked to `keep` them for more.
  void Fill(PixelBytes& pixels, bool keep);

 private:
  struct Result {
    bool ok = false;
    std::int64_t width = 0, height = 0;
    PackedBytes packed;  // or
    PixelBytes pixels;   // empty once handed over
  };
  // `pack`: a large result is kept packed when that saves at least half of
  // its memory (panels do; photographs do not), for the time it waits.
  static std::shared_ptr<Result> Decode(const std::vector<std::uint8_t>& png, bool alpha,
                                        bool pack);

  std::shared_ptr<const std::vector<std::uint8_t>> png_;
  bool alpha_;
  Job<std::shared_ptr<Result>> ahead_;
  std::shared_ptr<Result> result_;
};

}  // namespace orl::platform::soft
