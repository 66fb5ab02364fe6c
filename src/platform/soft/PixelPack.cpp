/*
 * Packs pixels without loss into a stream of tokens and unpacks them again. PackPixels walks the
 * pixels as one long sequence, so runs cross row ends, and writes through PutToken and PutPixels.
 * UnpackPixels reads the tokens back through Reader in the same order. Both need the same width,
 * since a copy from the row above is stored as a length alone.
 */
#include "platform/soft/PixelPack.h"

#include <cstring>

namespace orl::platform::soft {
namespace {

// A token is one byte, kind in the low two bits and length - 1 in the high
// six (63: the length follows as 64 + a variable-length number), then for a
// run its pixel and for plain pixels the pixels themselves.
enum Kind : std::uint8_t { kPlain = 0, kRun = 1, kAbove = 2 };
constexpr std::int64_t kShortest = 2;  // runs shorter than this are plain pixels
constexpr std::int64_t kInlineLengths = 63;

// Length must be at least 1. Up to 63 it fits in the head byte; a run of 200 gives head 253, then
// 200 - 64 = 136 in groups of seven bits, low group first: bytes 136 and 1.
void PutToken(std::vector<std::uint8_t>& out, Kind kind, std::int64_t length) {
  if (length <= kInlineLengths) {
    out.push_back(static_cast<std::uint8_t>(kind | ((length - 1) << 2)));
    return;
  }
  out.push_back(static_cast<std::uint8_t>(kind | (kInlineLengths << 2)));
  std::uint64_t rest = static_cast<std::uint64_t>(length - kInlineLengths - 1);
  while (rest >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(rest | 0x80));
    rest >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(rest));
}

void PutPixels(std::vector<std::uint8_t>& out, const std::uint32_t* pixels, std::int64_t count) {
  const std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(count) * 4);
  std::memcpy(out.data() + at, pixels, static_cast<std::size_t>(count) * 4);
}

class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  bool Token(Kind& kind, std::int64_t& length) {
    if (at_ >= bytes_.size()) return false;
    const std::uint8_t head = bytes_[at_++];
    kind = static_cast<Kind>(head & 3);
    length = (head >> 2) + 1;
    if (length <= kInlineLengths) return true;
    std::uint64_t rest = 0;
    // Nine groups of seven bits at most, so a number that doesn't end is refused instead of being
    // shifted out of range.
    for (int shift = 0; shift < 63; shift += 7) {
      if (at_ >= bytes_.size()) return false;
      const std::uint8_t b = bytes_[at_++];
      rest |= static_cast<std::uint64_t>(b & 0x7f) << shift;
      if ((b & 0x80) == 0) {
        length = kInlineLengths + 1 + static_cast<std::int64_t>(rest);
        return length > 0;
      }
    }
    return false;
  }
  bool Pixels(std::uint32_t* into, std::int64_t count) {
    const std::size_t size = static_cast<std::size_t>(count) * 4;
    // at_ never passes the end, so the subtraction can't wrap.
    if (bytes_.size() - at_ < size) return false;
    std::memcpy(into, bytes_.data() + at_, size);
    at_ += size;
    return true;
  }
  bool Done() const { return at_ == bytes_.size(); }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
};

}  // namespace

// Greedy: at each pixel the longer of the two kinds of run is taken, and pixels that start neither
// wait from plainFrom on. An empty result means the limit was passed, or that count was 0.
std::vector<std::uint8_t> PackPixels(const std::uint32_t* pixels, std::int64_t count,
                                     std::int64_t width, std::size_t limit) {
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(count) / 8 + 64);
  std::int64_t plainFrom = 0;
  std::int64_t i = 0;
  auto flushPlain = [&] {
    if (i > plainFrom) {
      PutToken(out, kPlain, i - plainFrom);
      PutPixels(out, pixels + plainFrom, i - plainFrom);
    }
  };
  while (i < count) {
    std::int64_t above = 0;
    // The first row has nothing above it to compare with.
    if (i >= width) {
      while (i + above < count && pixels[i + above] == pixels[i + above - width]) ++above;
    }
    std::int64_t run = 1;
    while (i + run < count && pixels[i + run] == pixels[i]) ++run;
    if (above < kShortest && run < kShortest) {
      ++i;
      // A photograph is given up on early rather than packed to no use.
      if ((i & 4095) == 0 && out.size() + 4 * static_cast<std::size_t>(i - plainFrom) > limit) {
        return {};
      }
      continue;
    }
    // The waiting pixels must go out before the token, and before i moves: the lambda measures
    // them by i.
    flushPlain();
    // On a tie the copy from above wins, as it needs no pixel after its token.
    if (above >= run) {
      PutToken(out, kAbove, above);
      i += above;
    } else {
      PutToken(out, kRun, run);
      PutPixels(out, pixels + i, 1);
      i += run;
    }
    plainFrom = i;
  }
  flushPlain();
  if (out.size() > limit) return {};
  out.shrink_to_fit();
  return out;
}

// On false, part of the pixels may already be overwritten, so the caller must discard them.
bool UnpackPixels(const std::vector<std::uint8_t>& packed, std::uint32_t* pixels,
                  std::int64_t count, std::int64_t width) {
  Reader reader(packed);
  std::int64_t i = 0;
  Kind kind;
  std::int64_t length = 0;
  while (i < count && reader.Token(kind, length)) {
    // Checked before anything is written, so no token reaches past the buffer.
    if (length > count - i) return false;
    switch (kind) {
      case kPlain:
        if (!reader.Pixels(pixels + i, length)) return false;
        break;
      case kRun: {
        std::uint32_t pixel = 0;
        if (!reader.Pixels(&pixel, 1)) return false;
        for (std::int64_t k = 0; k < length; ++k) pixels[i + k] = pixel;
        break;
      }
      case kAbove:
        if (i < width) return false;
        // Pixel by pixel on purpose: a copy longer than a row reads what it has just written. With
        // width 4 and length 8 from pixel 4, pixel 8 comes from pixel 4.
        for (std::int64_t k = 0; k < length; ++k) pixels[i + k] = pixels[i + k - width];
        break;
      default:
        return false;
    }
    i += length;
  }
  return i == count && reader.Done();
}

}  // namespace orl::platform::soft
