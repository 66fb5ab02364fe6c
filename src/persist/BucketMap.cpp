/*
 * Hashes UTF-8 keys as if they were UTF-16 text, by decoding one code point at a time and feeding
 * its units to a running 32-bit hash.
 */
#include "persist/BucketMap.h"

namespace orl {

namespace {

// Decodes one code point; a byte that starts no valid sequence counts as
// U+FFFD on its own.
std::uint32_t NextCodePoint(std::string_view& s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  std::uint32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1Fu)
                                        : length == 3   ? (lead & 0x0Fu)
                                                        : (lead & 0x07u);
  // Stray continuation bytes and sequences cut off by the end join the invalid case, which drops
  // one byte only.
  if (length == 0 || length > s.size()) length = 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      length = 0;
      break;
    }
    // Six bits per continuation byte: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  if (length == 0 || code > 0x10FFFF) {
    s.remove_prefix(1);
    return 0xFFFD;
  }
  s.remove_prefix(length);
  return code;
}

}  // namespace

std::uint32_t HashKey(std::string_view utf8) {
  std::uint32_t h = 0;
  // Overflow wraps by design; "ab" gives 97 * 65599 + 98 = 6363201.
  const auto add = [&h](std::uint32_t unit) { h = h * 65599u + unit; };
  while (!utf8.empty()) {
    const std::uint32_t code = NextCodePoint(utf8);
    if (code >= 0x10000) {
      // Surrogate pair: U+1F600 adds 0xD83D, then 0xDE00.
      add(0xD800u + ((code - 0x10000u) >> 10));
      add(0xDC00u + ((code - 0x10000u) & 0x3FFu));
    } else {
      add(code);
    }
  }
  return h;
}

}  // namespace orl
