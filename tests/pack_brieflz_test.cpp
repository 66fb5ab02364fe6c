// BriefLZ blocks: hand-built streams, hostile streams and compressor round trips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <random>
#include <string>
#include <vector>

#include "display/pack/BriefLz.h"
#include "pack_test_bytes.h"

namespace orl {
namespace {

using packtest::BlockBuilder;
using packtest::Bytes;

// Decodes into an output with guard bytes on both sides; fails the test if
// a guard was touched.
struct Decoded {
  // Input bytes the decoder says it consumed. Zero means the stream was refused; a good block
  // can't report it, because its first literal byte always counts.
  std::size_t used = 0;
  // Holds outSize bytes whether decoding worked or not. After a failure it may be part output and
  // part 0xA5 filler, so look at used first.
  Bytes out;
};

// Gives BlzDecodeBlock exactly outSize bytes in the middle of a larger buffer, so a stray write
// lands in memory the test owns and can inspect.
Decoded DecodeGuarded(const Bytes& in, std::size_t outSize) {
  constexpr std::size_t kGuard = 64;
  Bytes space(outSize + 2 * kGuard, 0xA5);
  Decoded result;
  // An exact-size copy of the input, so that reading past it is caught by
  // the sanitizer builds.
  const Bytes input(in);
  result.used = BlzDecodeBlock(input.data(), input.size(), space.data() + kGuard, outSize);
  // Checks both sides in one pass. With outSize 4 the guards are space[0..63] and space[68..131].
  for (std::size_t i = 0; i < kGuard; ++i) {
    EXPECT_EQ(space[i], 0xA5) << "wrote before the output";
    EXPECT_EQ(space[kGuard + outSize + i], 0xA5) << "wrote after the output";
  }
  result.out.assign(space.begin() + kGuard, space.begin() + kGuard + static_cast<std::ptrdiff_t>(outSize));
  return result;
}

// Turns bytes into a string so that a failed comparison prints readable text.
std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(BriefLz, FirstByteIsAPlainLiteral) {
  // The first byte has no tag bit in front of it, so a one-byte block needs no tag word at all.
  const Bytes block = BlockBuilder('Q').Get();
  ASSERT_EQ(block.size(), 1u);
  const Decoded d = DecodeGuarded(block, 1);
  EXPECT_EQ(d.used, 1u);
  EXPECT_EQ(AsText(d.out), "Q");
}

TEST(BriefLz, LiteralsAndMatchAcrossSeveralTagWords) {
  // 20 literals need a second tag word in the middle of the stream.
  BlockBuilder b('a');
  // The output is 1 + 20 + 6 + 1 = 28 bytes. Distance 21 reaches back over everything written so
  // far, so the match copies "abcdef" from the very start.
  b.Literals("bcdefghijklmnopqrstu").Match(6, 21).Literal('!');
  const Decoded d = DecodeGuarded(b.Get(), 28);
  EXPECT_EQ(d.used, b.Get().size());
  EXPECT_EQ(AsText(d.out), "abcdefghijklmnopqrstuabcdef!");
}

TEST(BriefLz, OverlappingMatchRepeatsWhatItJustProduced) {
  struct Case {
    std::string start;
    std::uint64_t len, off;
    std::string expected;
  };
  // In each case the length exceeds the distance, so the copy reads bytes it has just written. For
  // {"0123456789", 25, 9} it starts at the '1' and repeats nine digits as 9 + 9 + 7.
  const Case cases[] = {
      {"ab", 7, 2, "ababababa"},
      {"x", 9, 1, "xxxxxxxxxx"},
      {"abc", 10, 3, "abcabcabcabca"},
      {"0123456789", 25, 9, "0123456789" "123456789" "123456789" "1234567"},
      // Longer than any internal chunk, distance above 8.
      {"abcdefghij", 40, 10, "abcdefghij" + std::string("abcdefghijabcdefghijabcdefghijabcdefghij")},
  };
  for (const Case& c : cases) {
    // The first character goes to the constructor because it is the untagged literal; the others
    // each need a tag bit.
    BlockBuilder b(static_cast<std::uint8_t>(c.start[0]));
    b.Literals(c.start.substr(1)).Match(c.len, c.off);
    const Decoded d = DecodeGuarded(b.Get(), c.expected.size());
    EXPECT_EQ(d.used, b.Get().size()) << c.expected;
    EXPECT_EQ(AsText(d.out), c.expected);
  }
}

TEST(BriefLz, FarMatchUsesTheHighPartOfTheDistance) {
  // Distance 700 = (high 2) * 256 + low 187 + 1.
  std::string text;
  // The letters make a lost high part visible: distance 188 instead of 700 would start copying at
  // text[512], a 'w', where text[0] is an 'a'.
  for (int i = 0; i < 700; ++i) text.push_back(static_cast<char>('a' + (i * 7) % 26));
  BlockBuilder b(static_cast<std::uint8_t>(text[0]));
  b.Literals(text.substr(1)).Match(12, 700);
  const Decoded d = DecodeGuarded(b.Get(), 712);
  ASSERT_EQ(d.used, b.Get().size());
  EXPECT_EQ(AsText(d.out), text + text.substr(0, 12));
}

TEST(BriefLz, BlockEndsAtItsByteCountAndReportsTheBytesItUsed) {
  // Tag bits after the last token are padding; bytes after the block belong
  // to the next one.
  BlockBuilder b('k');
  // One leading byte, one two-byte tag word and two literals make 5 bytes. Only two of the 16 tag
  // bits carry tokens, and the two bytes appended below must not be counted.
  b.Literal('l').Literal('m');
  Bytes stream = b.Get();
  stream.push_back(0x77);
  stream.push_back(0x88);
  const Decoded d = DecodeGuarded(stream, 3);
  EXPECT_EQ(d.used, b.Get().size());
  EXPECT_EQ(AsText(d.out), "klm");
}

TEST(BriefLz, HostileStreamsFailCleanly) {
  struct Case {
    const char* what;
    Bytes stream;
    std::size_t outSize;
  };
  Bytes allOnes(64, 0xFF);
  // After the leading literal each tag bit is 1: a match token, then a gamma whose continue bit
  // never clears.
  allOnes[0] = 'a';
  const Bytes cutGamma = {'a', 0xFF, 0xFF};  // a match whose gamma runs off the end
  // Each stream must be refused for the size given beside it. For example, Match(4, 3) after "ab"
  // asks for distance 3 with 2 bytes written, and Match(8, 1) after 'a' wants 8 bytes where 4 of
  // the 5 remain.
  const Case cases[] = {
      {"empty input", {}, 4},
      {"tag word cut in half", {'a', 0x00}, 2},
      {"literal byte missing", BlockBuilder('a').Bit(0).Get(), 2},
      {"more output wanted than the literals give", BlockBuilder('a').Literals("bc").Get(), 10},
      {"distance before the start", BlockBuilder('a').Literal('b').Match(4, 3).Get(), 6},
      {"distance far before the start", BlockBuilder('a').RawMatch(2, 5000, 0).Get(), 5},
      {"distance of a whole lot", BlockBuilder('a').RawMatch(2, std::uint64_t{1} << 40, 7).Get(), 5},
      {"length past the end", BlockBuilder('a').Match(8, 1).Get(), 5},
      {"huge length", BlockBuilder('a').RawMatch(std::uint64_t{1} << 50, 2, 0).Get(), 100},
      {"gamma that never ends", allOnes, 1000},
      // 15 literals, the match bit ending the tag word, two 32-bit gammas.
      {"gammas filling 64 bits at once",
       BlockBuilder('a').Literals("bcdefghijklmnop").RawMatch(0x1ABCD, 0x1F00F, 1).Get(), 100},
      {"gamma cut short", cutGamma, 10},
      {"low distance byte missing", [] {
         // Gamma 2 is the smallest and gives length 4, so "ab" plus the match would fill the 6
         // bytes exactly. The dropped last byte is the only thing wrong with this stream.
         Bytes s = BlockBuilder('a').Literal('b').RawMatch(2, 2, 0).Get();
         s.pop_back();
         return s;
       }(),
       6},
  };
  for (const Case& c : cases) {
    const Decoded d = DecodeGuarded(c.stream, c.outSize);
    EXPECT_EQ(d.used, 0u) << c.what;
  }
}

TEST(BriefLz, RandomBytesNeverEscapeTheirBuffers) {
  // A fixed seed gives the same streams on each run, so a failure can be repeated.
  std::mt19937 random(1234);
  for (int round = 0; round < 3000; ++round) {
    Bytes stream(1 + random() % 200);
    for (auto& b : stream) b = static_cast<std::uint8_t>(random());
    // Mostly literals or mostly matches, to reach both paths deep.
    if (round % 3 == 1) {
      // Zero tag bits mean literals, so clearing every fifth byte makes long literal runs more
      // likely.
      for (std::size_t i = 1; i < stream.size(); i += 5) stream[i] = 0;
    }
    const std::size_t outSize = 1 + random() % 300;
    const Decoded d = DecodeGuarded(stream, outSize);
    // Success and refusal are both fine for random input. What matters is that used stays within
    // the stream and that the guards in DecodeGuarded survive.
    EXPECT_LE(d.used, stream.size());
  }
}

// The block format read the plain way, one bit at a time: the yardstick for
// the real decoder's fast paths.
std::optional<std::pair<std::size_t, Bytes>> ReferenceDecode(const Bytes& in, std::size_t outSize) {
  // The first byte is copied without a tag, so neither an empty input nor an empty output can hold
  // a block.
  if (in.empty() || outSize == 0) return std::nullopt;
  std::size_t pos = 0;
  Bytes out = {in[pos++]};
  unsigned tag = 0;
  int bitsLeft = 0;
  bool ok = true;
  auto bit = [&]() -> unsigned {
    if (bitsLeft == 0) {
      // A tag word is fetched only when a bit is needed, so it sits in the stream between the
      // literal and distance bytes. Half a word is a failure.
      if (pos + 2 > in.size()) {
        ok = false;
        return 0;
      }
      // Tag words are stored low byte first, but their bits are used from the top down.
      tag = in[pos] | in[pos + 1] << 8;
      pos += 2;
      bitsLeft = 16;
    }
    --bitsLeft;
    return (tag >> bitsLeft) & 1;
  };
  auto gamma = [&]() -> std::uint64_t {
    // Starts from an implied 1, then reads pairs of a value bit and a continue bit. The bits
    // 0,1,1,0 give 1, 2, then 5. At least one pair is read, so the result is never below 2.
    std::uint64_t v = 1;
    do {
      v = 2 * v + bit();
      // Stops a gamma that would go on growing, long before 64 bits overflow; the distance times
      // 256 below still fits too.
      if (v > (std::uint64_t{1} << 40)) ok = false;
    } while (ok && bit());
    return v;
  };
  while (ok && out.size() < outSize) {
    if (bit() == 0) {
      // A failed bit() also returns 0 and looks like a literal, so ok has to be tested before a
      // byte is taken.
      if (!ok || pos >= in.size()) return std::nullopt;
      out.push_back(in[pos++]);
      continue;
    }
    // The length comes before the distance in the stream, so these two reads can't be swapped. The
    // shortest match is 2 + 2 = 4 bytes.
    const std::uint64_t len = gamma() + 2;
    // Since a gamma is at least 2, this can't wrap below zero, and gamma 2 means distances 1 to
    // 256.
    const std::uint64_t high = gamma() - 2;
    if (!ok || pos >= in.size()) return std::nullopt;
    const std::uint64_t off = high * 256 + in[pos++] + 1;
    // Comparing len with the room left, rather than adding it to the size, avoids any overflow.
    if (off > out.size() || len > outSize - out.size()) return std::nullopt;
    // Goes byte by byte because the source may overlap the bytes being added; out.size() - off
    // moves forward with each push.
    for (std::uint64_t i = 0; i < len; ++i) out.push_back(out[out.size() - off]);
  }
  if (!ok) return std::nullopt;
  return std::make_pair(pos, out);
}

TEST(BriefLz, DamagedStreamsDecodeExactlyAsTheFormatSays) {
  std::mt19937 random(77);
  std::string text;
  while (text.size() < 3000) text += "tiles rise, stars shine; aaaaaaaaaaaaaaaaaaa abababababab 0123456789 ";
  const Bytes data(text.begin(), text.end());
  const Bytes good = BlzEncodeBlock(data.data(), data.size());
  for (int round = 0; round < 4000; ++round) {
    Bytes stream = good;
    const int changes = 1 + static_cast<int>(random() % 4);
    // Flips one to four single bits. Two flips can hit the same bit and cancel, which is harmless
    // because the expected result comes from ReferenceDecode, not from the original text.
    for (int c = 0; c < changes; ++c) stream[random() % stream.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
    // Every fifth round also cuts the stream, possibly down to nothing.
    if (round % 5 == 0) stream.resize(random() % stream.size());
    // Every seventh round asks for a size that may be smaller, so a match can run past the end of
    // the output.
    const std::size_t outSize = round % 7 == 0 ? 1 + random() % data.size() : data.size();
    const auto expected = ReferenceDecode(stream, outSize);
    const Decoded d = DecodeGuarded(stream, outSize);
    // Both decoders must agree on refusal first; only then are the bytes used and the output
    // compared.
    ASSERT_EQ(d.used != 0, expected.has_value()) << "round " << round;
    if (expected) {
      ASSERT_EQ(d.used, expected->first) << "round " << round;
      ASSERT_EQ(d.out, expected->second) << "round " << round;
    }
  }
}

// ---------------------------------------------------------------- compressor

Bytes RandomBytes(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  Bytes out(size);
  for (auto& b : out) b = static_cast<std::uint8_t>(random());
  return out;
}

// Text with many short repeats. The last word is cut off to hit the size exactly.
Bytes Repetitive(std::size_t size, std::uint32_t seed) {
  static const char* const kWords[] = {"tile ", "board ", "level ", "star ", "menu ", "rises ", "the ", "\n"};
  std::mt19937 random(seed);
  Bytes out;
  while (out.size() < size) {
    const std::string word = kWords[random() % 8];
    out.insert(out.end(), word.begin(), word.end());
  }
  out.resize(size);
  return out;
}

Bytes Runs(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  Bytes out;
  while (out.size() < size) out.insert(out.end(), 1 + random() % 3000, static_cast<std::uint8_t>(random() % 3));
  out.resize(size);
  return out;
}

Bytes RoundTrip(const Bytes& data) {
  const Bytes coded = BlzEncodeBlock(data.data(), data.size());
  EXPECT_LE(coded.size(), BlzEncodeBound(data.size()));
  // Empty data codes to no bytes, and there is no block to decode.
  if (data.empty()) {
    EXPECT_TRUE(coded.empty());
    return {};
  }
  const Decoded d = DecodeGuarded(coded, data.size());
  EXPECT_EQ(d.used, coded.size()) << "the decoder must use exactly the coded bytes";
  return d.out;
}

TEST(BriefLzCompressor, RoundTripsEveryKindAndSize) {
  // Sizes around the 256 distances one low byte can express, just past 16 bits, and 1048579, since
  // the shift binds tighter than the |.
  const std::size_t sizes[] = {0, 1, 2, 3, 4, 5, 17, 255, 256, 257, 4099, 65537, 1 << 20 | 3};
  std::uint32_t seed = 7;
  for (std::size_t size : sizes) {
    for (int kind = 0; kind < 4; ++kind) {
      ++seed;
      Bytes data = kind == 0   ? RandomBytes(size, seed)
                   : kind == 1 ? Repetitive(size, seed)
                   : kind == 2 ? Runs(size, seed)
                               : Bytes(size, 0x42);
      if (kind == 3 && size > 10) {  // a run with a few different bytes inside
        // Breaks the run in the middle and at its last byte, so a match must stop early and the
        // block ends on a literal.
        data[size / 2] = 0;
        data[size - 1] = 1;
      }
      EXPECT_EQ(RoundTrip(data), data) << "size " << size << " kind " << kind;
    }
  }
}

TEST(BriefLzCompressor, MixedDataRoundTripsAndFindsFarMatches) {
  // A random stretch repeated 600 KB later: only a far match can code it short.
  const Bytes piece = RandomBytes(50000, 99);
  Bytes data = piece;
  const Bytes filler = Repetitive(600000, 5);
  data.insert(data.end(), filler.begin(), filler.end());
  // Codes only the first 650000 bytes, as the baseline for the cost of the repeat.
  const std::size_t withoutRepeat = BlzEncodeBlock(data.data(), piece.size() + filler.size()).size();
  data.insert(data.end(), piece.begin(), piece.end());
  const std::size_t withRepeat = BlzEncodeBlock(data.data(), data.size()).size();
  // The repeat lies 650000 bytes behind its first copy and is random, so staying under 1000 extra
  // bytes for 50000 requires matches at that distance.
  EXPECT_LT(withRepeat, withoutRepeat + 1000);
  EXPECT_EQ(RoundTrip(data), data);
}

TEST(BriefLzCompressor, CompressesWhatRepeatsAndBarelyGrowsWhatDoesNot) {
  const Bytes run(8 << 20, 0);
  // A match length costs two tag bits per doubling, so 8 MiB of zeros can be a literal and a few
  // long matches.
  EXPECT_LT(BlzEncodeBlock(run.data(), run.size()).size(), 64u);
  const Bytes text = Repetitive(200000, 3);
  EXPECT_LT(BlzEncodeBlock(text.data(), text.size()).size(), text.size() / 3);
  const Bytes noise = RandomBytes(100000, 4);
  // A literal costs 8 bits plus a tag bit, hence 9/8. The 4 leaves room for a partly used tag
  // word.
  EXPECT_LE(BlzEncodeBlock(noise.data(), noise.size()).size(), noise.size() * 9 / 8 + 4);
}

TEST(BriefLzCompressor, SameInputGivesSameBytes) {
  const Bytes data = Runs(300000, 11);
  EXPECT_EQ(BlzEncodeBlock(data.data(), data.size()), BlzEncodeBlock(data.data(), data.size()));
}

}  // namespace
}  // namespace orl
