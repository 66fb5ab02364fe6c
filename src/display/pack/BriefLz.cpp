#include "display/pack/BriefLz.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace orl {

namespace {

// ---------------------------------------------------------------- decoding

// Unread tag bits sit at the top of a 32-bit word, the next one at bit 31.
struct TagReader {
  const std::uint8_t* src;
  const std::uint8_t* end;
  std::uint32_t tag = 0;
  unsigned bits = 0;

  // Loads the next tag word once the previous one is used up.
  bool Refill() {
    if (end - src < 2) return false;
    tag = (std::uint32_t{src[0]} | std::uint32_t{src[1]} << 8) << 16;
    src += 2;
    bits = 16;
    return true;
  }

  bool Bit(unsigned& bit) {
    if (bits == 0 && !Refill()) return false;
    bit = tag >> 31;
    tag <<= 1;
    --bits;
    return true;
  }

  // Gamma code: start at 1, then double and add a bit while the following
  // bit is 1. Fails once the value exceeds limit, so hostile streams cannot
  // overflow it (limit stays far below the top of size_t).
  bool Gamma(std::size_t limit, std::size_t& value) {
    std::size_t v = 1;
    for (;;) {
      unsigned bit = 0;
      unsigned more = 0;
      if (!Bit(bit) || !Bit(more)) return false;
      v = (v << 1) + bit;
      if (!more) break;
      if (v > limit) return false;
    }
    value = v;
    return true;
  }
};

// The two gamma values of a match: length code and distance high code.
struct GammaPair {
  std::size_t first = 0;
  std::size_t second = 0;
};

// Gamma values that end within the top 8 bits of a window: bits taken and
// value, by those 8 bits (0 bits taken: the value goes on further).
struct ShortGamma {
  std::uint8_t used = 0;
  std::uint8_t value = 0;
};

constexpr std::array<ShortGamma, 256> MakeShortGammas() {
  std::array<ShortGamma, 256> table{};
  for (unsigned top = 0; top < 256; ++top) {
    unsigned v = 1;
    for (unsigned pair = 0; pair < 4; ++pair) {
      v = (v << 1) | ((top >> (7 - 2 * pair)) & 1);
      if (((top >> (6 - 2 * pair)) & 1) == 0) {
        table[top] = {static_cast<std::uint8_t>(2 * pair + 2), static_cast<std::uint8_t>(v)};
        break;
      }
    }
  }
  return table;
}

constexpr std::array<ShortGamma, 256> kShortGammas = MakeShortGammas();

inline bool DecodeGamma(std::uint64_t window, unsigned& used, std::size_t& value) {
  const ShortGamma& known = kShortGammas[window >> 56];
  if (known.used != 0) {
    used = known.used;
    value = known.value;
    return true;
  }
  // Data bits sit at odd distances from the top (63, 61, ...) and "more"
  // bits after each; the first 0 "more" bit ends the value.
  const std::uint64_t stops = ~window & 0x5555555555555555ull;
  if (stops == 0) return false;
  const unsigned length = static_cast<unsigned>(std::countl_zero(stops)) + 1;  // bits taken
  std::size_t v = 1;
  for (unsigned i = 0; i < length; i += 2) v = (v << 1) | ((window >> (63 - i)) & 1);
  used = length;
  value = v;
  return true;
}

// Both gamma values of a match at once, from a 64-bit window of the tag bits
// still unread and the tag words that follow them. Within a match no byte is
// read between its two gamma values, so those words are the next ones in the
// stream. Returns false when the window does not hold both values; the slow
// bit-by-bit reader then decides (it also catches the end of the input).
inline bool FastGammaPair(TagReader& reader, GammaPair& pair) {
  std::uint64_t window = std::uint64_t{reader.tag} << 32;
  unsigned avail = reader.bits;
  const std::uint8_t* peek = reader.src;
  while (avail <= 48 && reader.end - peek >= 2) {
    const std::uint64_t word = std::uint64_t{peek[0]} | std::uint64_t{peek[1]} << 8;
    window |= word << (48 - avail);
    avail += 16;
    peek += 2;
  }
  unsigned usedFirst = 0;
  unsigned usedSecond = 0;
  if (!DecodeGamma(window, usedFirst, pair.first) || usedFirst > avail) return false;
  if (usedFirst >= 64 || !DecodeGamma(window << usedFirst, usedSecond, pair.second)) return false;
  const unsigned used = usedFirst + usedSecond;
  if (used > avail) return false;
  if (used <= reader.bits) {
    reader.tag <<= used;
    reader.bits -= used;
    return true;
  }
  // Some whole tag words were used up: the last one read keeps what is left.
  const unsigned beyond = used - reader.bits;
  const unsigned words = (beyond + 15) / 16;
  reader.src += 2 * words;
  reader.bits = 16 * words - beyond;
  const auto rest = used >= 64 ? 0u : static_cast<std::uint32_t>((window << used) >> 32);
  reader.tag = reader.bits == 0 ? 0 : rest & ~(0xFFFFFFFFu >> reader.bits);
  return true;
}

// Copies a match of len bytes from off bytes back; the caller has checked
// that both ends lie inside the output, which ends at dstEnd.
inline void CopyMatch(std::uint8_t* dst, std::size_t off, std::size_t len, std::uint8_t* dstEnd) {
  std::uint8_t* const stop = dst + len;
  if (off < 8) {
    const std::uint8_t* const period = dst - off;
    if (len < 16) {
      for (std::size_t i = 0; i < len; ++i) dst[i] = period[i];
      return;
    }
    // Long short-period repeats: lay down the first 8 bytes one by one, then
    // copy from a whole number of periods back, at least 8 bytes away.
    for (std::size_t i = 0; i < 8; ++i) dst[i] = period[i];
    off *= (8 + off - 1) / off;
    dst += 8;
  }
  // Whole 8-byte chunks may run past the match but never past the output;
  // later output overwrites them. Each chunk's source is already written.
  const std::uint8_t* from = dst - off;
  while (dst < stop && dstEnd - dst >= 8) {
    std::memcpy(dst, from, 8);
    dst += 8;
    from += 8;
  }
  while (dst < stop) *dst++ = *from++;
}

}  // namespace

std::size_t BlzDecodeBlock(const std::uint8_t* in, std::size_t inSize, std::uint8_t* out,
                           std::size_t outSize) {
  if (inSize == 0 || outSize == 0) return 0;
  // No real block comes near this; it keeps gamma arithmetic far from overflow.
  if (outSize > std::numeric_limits<std::size_t>::max() / 8) return 0;
  TagReader reader{in + 1, in + inSize};
  std::uint8_t* dst = out;
  std::uint8_t* const dstEnd = out + outSize;
  *dst++ = in[0];

  while (dst < dstEnd) {
    if (reader.bits == 0 && !reader.Refill()) return 0;

    // A run of 0 bits is a run of literals: copy them at once.
    const unsigned zeros = static_cast<unsigned>(std::countl_zero(reader.tag));
    const unsigned run = std::min(zeros, reader.bits);
    if (run > 0) {
      const std::size_t room = static_cast<std::size_t>(dstEnd - dst);
      const std::size_t left = static_cast<std::size_t>(reader.end - reader.src);
      const std::size_t n = std::min<std::size_t>(run, room);
      if (left < n) return 0;
      if (left >= 16 && room >= 16) {
        std::memcpy(dst, reader.src, 16);
      } else {
        std::memcpy(dst, reader.src, n);
      }
      dst += n;
      reader.src += n;
      reader.tag <<= n;
      reader.bits -= static_cast<unsigned>(n);
      continue;
    }

    // A 1 bit: a match.
    reader.tag <<= 1;
    --reader.bits;
    GammaPair codes;
    if (!FastGammaPair(reader, codes)) {
      if (!reader.Gamma(outSize, codes.first) || !reader.Gamma(outSize, codes.second)) return 0;
    }
    if (reader.src == reader.end) return 0;
    const std::size_t low = *reader.src++;
    const std::size_t produced = static_cast<std::size_t>(dst - out);
    const std::size_t high = codes.second - 2;
    if (high > produced >> 8) return 0;
    const std::size_t off = (high << 8) + low + 1;
    const std::size_t room = static_cast<std::size_t>(dstEnd - dst);
    if (off > produced || codes.first > room || codes.first + 2 > room) return 0;
    const std::size_t len = codes.first + 2;
    CopyMatch(dst, off, len, dstEnd);
    dst += len;
  }
  return static_cast<std::size_t>(reader.src - in);
}

// ---------------------------------------------------------------- encoding

namespace {

constexpr std::size_t kMinMatch = 4;        // the shortest length a match can code
constexpr std::size_t kWindowBits = 20;     // matches reach at most 1 MiB back
constexpr std::size_t kMaxChain = 32;       // candidates tried per position
constexpr std::size_t kNiceLength = 128;    // a match this long ends the search
constexpr std::size_t kLazyLength = 32;     // below this, the next position may do better
constexpr std::size_t kMissShift = 6;       // after 64 literals in a row, searches thin out
constexpr std::size_t kMaxSkip = 32;        // at most this many positions go unsearched
constexpr std::uint32_t kNoPosition = std::numeric_limits<std::uint32_t>::max();

// Bits a gamma code of v (v >= 2) takes.
inline std::size_t GammaBits(std::size_t v) {
  return 2 * static_cast<std::size_t>(std::bit_width(v) - 1);
}

inline std::size_t HighCode(std::size_t off) { return ((off - 1) >> 8) + 2; }

// Bits a match saves over coding its bytes as literals (9 bits each).
inline std::ptrdiff_t Savings(std::size_t len, std::size_t off) {
  const std::size_t cost = 1 + GammaBits(len - 2) + GammaBits(HighCode(off)) + 8;
  return static_cast<std::ptrdiff_t>(9 * len) - static_cast<std::ptrdiff_t>(cost);
}

inline std::uint32_t Read32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Length of the common prefix of a and b, at most limit bytes.
inline std::size_t MatchLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
  std::size_t n = 0;
  while (n + 8 <= limit) {
    std::uint64_t x;
    std::uint64_t y;
    std::memcpy(&x, a + n, 8);
    std::memcpy(&y, b + n, 8);
    const std::uint64_t diff = x ^ y;
    if (diff != 0) {
      if constexpr (std::endian::native == std::endian::little) {
        return n + static_cast<std::size_t>(std::countr_zero(diff)) / 8;
      } else {
        return n + static_cast<std::size_t>(std::countl_zero(diff)) / 8;
      }
    }
    n += 8;
  }
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

class TagWriter {
 public:
  explicit TagWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void Bit(unsigned bit) {
    if (free_ == 0) {
      tagPos_ = out_.size();
      out_.push_back(0);
      out_.push_back(0);
      free_ = 16;
      tag_ = 0;
    }
    tag_ = (tag_ << 1) | bit;
    if (--free_ == 0) Store();
  }

  // v >= 2: the bits below the leading 1, each followed by "more to come".
  void Gamma(std::size_t v) {
    for (int i = std::bit_width(v) - 2; i >= 0; --i) {
      Bit(static_cast<unsigned>(v >> i) & 1u);
      Bit(i > 0 ? 1u : 0u);
    }
  }

  void Byte(std::uint8_t b) { out_.push_back(b); }

  // Pads the last tag word with 0 bits.
  void Finish() {
    if (free_ != 0 && free_ != 16) {
      tag_ <<= free_;
      free_ = 0;
      Store();
    }
  }

 private:
  void Store() {
    out_[tagPos_] = static_cast<std::uint8_t>(tag_ & 0xFF);
    out_[tagPos_ + 1] = static_cast<std::uint8_t>(tag_ >> 8);
  }

  std::vector<std::uint8_t>& out_;
  std::size_t tagPos_ = 0;
  std::uint32_t tag_ = 0;
  unsigned free_ = 0;
};

struct Match {
  std::size_t len = 0;
  std::size_t off = 0;
  std::ptrdiff_t savings = 0;
};

// Hash chains over a sliding window: head holds the newest position of each
// hash, prev links every position to the previous one with the same hash.
class MatchFinder {
 public:
  MatchFinder(const std::uint8_t* in, std::size_t size) : in_(in), size_(size) {
    // Small blocks get small tables, so many tiny blocks stay cheap.
    hashBits_ = std::clamp<unsigned>(static_cast<unsigned>(std::bit_width(size)), 4, 20);
    head_.assign(std::size_t{1} << hashBits_, kNoPosition);
    const std::size_t window = std::min<std::size_t>(std::bit_ceil(size), std::size_t{1} << kWindowBits);
    windowMask_ = window - 1;
    prev_.assign(window, kNoPosition);
  }

  void Insert(std::size_t pos) {
    if (pos + kMinMatch > size_) return;
    const std::size_t h = Hash(pos);
    prev_[pos & windowMask_] = head_[h];
    head_[h] = static_cast<std::uint32_t>(pos);
  }

  // Best match at pos among the chain's candidates (not yet inserted itself).
  Match Find(std::size_t pos, std::size_t depth) const {
    Match best;
    if (pos + kMinMatch > size_) return best;
    const std::size_t limit = size_ - pos;
    const std::uint8_t* const here = in_ + pos;
    std::uint32_t cand = head_[Hash(pos)];
    while (cand != kNoPosition && depth-- > 0) {
      const std::size_t off = pos - cand;
      if (off > windowMask_) break;
      const std::uint8_t* const there = in_ + cand;
      // Only a candidate that could beat the best so far is measured.
      if (best.len < limit && there[best.len] == here[best.len]) {
        const std::size_t len = MatchLength(there, here, limit);
        if (len >= kMinMatch) {
          const std::ptrdiff_t savings = Savings(len, off);
          if (savings > best.savings) best = {len, off, savings};
          if (len >= kNiceLength || len == limit) break;
        }
      }
      const std::uint32_t next = prev_[cand & windowMask_];
      if (next == kNoPosition || next >= cand) break;
      cand = next;
    }
    return best;
  }

 private:
  std::size_t Hash(std::size_t pos) const {
    return (Read32(in_ + pos) * 2654435761u) >> (32 - hashBits_);
  }

  const std::uint8_t* in_;
  std::size_t size_;
  unsigned hashBits_;
  std::size_t windowMask_;
  std::vector<std::uint32_t> head_;
  std::vector<std::uint32_t> prev_;
};

}  // namespace

std::size_t BlzEncodeBound(std::size_t size) { return size + 2 * ((size + 15) / 16) + 2; }

std::vector<std::uint8_t> BlzEncodeBlock(const std::uint8_t* in, std::size_t size) {
  std::vector<std::uint8_t> out;
  if (size == 0) return out;
  out.reserve(BlzEncodeBound(size));
  TagWriter writer(out);
  writer.Byte(in[0]);

  // Positions are kept in 32 bits; a block beyond that is coded as literals.
  const bool searchMatches = size < kNoPosition;
  if (!searchMatches) {
    for (std::size_t pos = 1; pos < size; ++pos) {
      writer.Bit(0);
      writer.Byte(in[pos]);
    }
    writer.Finish();
    return out;
  }

  MatchFinder finder(in, size);
  finder.Insert(0);
  std::size_t pos = 1;
  std::size_t misses = 0;  // literals since the last match
  Match match = finder.Find(pos, kMaxChain);
  while (pos < size) {
    if (match.savings > 0 && match.len < kLazyLength) {
      // Lazy step: a literal here may let the next position code better.
      finder.Insert(pos);
      const Match next = finder.Find(pos + 1, kMaxChain);
      if (next.savings > match.savings) {
        writer.Bit(0);
        writer.Byte(in[pos]);
        ++pos;
        match = next;
        continue;
      }
    } else {
      finder.Insert(pos);
    }

    if (match.savings > 0) {
      writer.Bit(1);
      writer.Gamma(match.len - 2);
      const std::size_t code = match.off - 1;
      writer.Gamma((code >> 8) + 2);
      writer.Byte(static_cast<std::uint8_t>(code & 0xFF));
      for (std::size_t p = pos + 1; p < pos + match.len; ++p) finder.Insert(p);
      pos += match.len;
      misses = 0;
    } else {
      writer.Bit(0);
      writer.Byte(in[pos]);
      ++pos;
      // Data that does not repeat (compressed pictures and sound) is searched
      // less and less often, so it passes quickly.
      ++misses;
      const std::size_t skip = std::min(misses >> kMissShift, kMaxSkip);
      for (std::size_t k = 0; k < skip && pos < size; ++k, ++pos) {
        writer.Bit(0);
        writer.Byte(in[pos]);
      }
    }
    match = pos < size ? finder.Find(pos, kMaxChain) : Match{};
  }
  writer.Finish();
  return out;
}

}  // namespace orl
