// Hand-built data pack bytes for tests: a small writer of its own for the
// pack layout and for BriefLZ blocks token by token, so that the reader is
// checked against bytes the game's writer did not produce.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace orl::packtest {

using Bytes = std::vector<std::uint8_t>;

inline void PutInt(Bytes& out, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

// One BriefLZ block, token by token.
class BlockBuilder {
 public:
  explicit BlockBuilder(std::uint8_t first) { bytes_.push_back(first); }

  BlockBuilder& Literal(std::uint8_t byte) {
    Bit(0);
    bytes_.push_back(byte);
    return *this;
  }
  BlockBuilder& Literals(const std::string& text) {
    for (char c : text) Literal(static_cast<std::uint8_t>(c));
    return *this;
  }
  // Copy len bytes (len >= 4) from off bytes back.
  BlockBuilder& Match(std::uint64_t len, std::uint64_t off) {
    return RawMatch(len - 2, ((off - 1) >> 8) + 2, static_cast<std::uint8_t>((off - 1) & 0xFF));
  }
  // The coded fields as they stand, for streams that break the rules.
  BlockBuilder& RawMatch(std::uint64_t lenCode, std::uint64_t highCode, std::uint8_t low) {
    Bit(1);
    Gamma(lenCode);
    Gamma(highCode);
    bytes_.push_back(low);
    return *this;
  }
  BlockBuilder& Gamma(std::uint64_t value) {
    int top = 63;
    while (top > 0 && !((value >> top) & 1)) --top;
    for (int i = top - 1; i >= 0; --i) {
      Bit(static_cast<int>((value >> i) & 1));
      Bit(i > 0 ? 1 : 0);
    }
    return *this;
  }
  BlockBuilder& Bit(int bit) {
    if (used_ == 16) {
      tagAt_ = bytes_.size();
      bytes_.push_back(0);
      bytes_.push_back(0);
      used_ = 0;
    }
    if (bit) {
      const int shift = 15 - used_;
      bytes_[tagAt_ + (shift >= 8 ? 1 : 0)] |= static_cast<std::uint8_t>(1u << (shift % 8));
    }
    ++used_;
    return *this;
  }
  BlockBuilder& Byte(std::uint8_t byte) {
    bytes_.push_back(byte);
    return *this;
  }
  const Bytes& Get() const { return bytes_; }

 private:
  Bytes bytes_;
  std::size_t tagAt_ = 0;
  int used_ = 16;
};

// A "1zlb" block stream from ready blocks.
inline Bytes StreamBytes(std::int64_t unpacked, std::int64_t blockSize, const std::vector<Bytes>& blocks,
                         const std::string& magic = "1zlb") {
  Bytes out = Text(magic);
  PutInt(out, 0xDEADBEEF, 4);  // unused bytes
  PutInt(out, static_cast<std::uint64_t>(unpacked), 8);
  PutInt(out, static_cast<std::uint64_t>(blockSize), 8);
  for (const Bytes& block : blocks) out.insert(out.end(), block.begin(), block.end());
  return out;
}

struct RawEntry {
  std::string name;
  std::int64_t unpackedSize;
  std::int64_t storedSize;
  Bytes data;
};

// An entry stored as is.
inline RawEntry Stored(const std::string& name, const Bytes& data) {
  return {name, static_cast<std::int64_t>(data.size()), static_cast<std::int64_t>(data.size()), data};
}

// An entry holding a block stream.
inline RawEntry Streamed(const std::string& name, std::int64_t unpacked, const Bytes& stream) {
  return {name, unpacked, static_cast<std::int64_t>(stream.size()), stream};
}

// A pack of format 2 ("2zlp", 18-byte heads) or 1 ("1zlp", 24-byte heads).
inline Bytes PackBytes(int format, const std::vector<RawEntry>& entries) {
  Bytes out = Text(format == 2 ? "2zlp" : "1zlp");
  for (const RawEntry& entry : entries) {
    PutInt(out, static_cast<std::uint64_t>(entry.unpackedSize), 8);
    PutInt(out, static_cast<std::uint64_t>(entry.storedSize), 8);
    PutInt(out, entry.name.size(), 2);
    if (format == 1) PutInt(out, 0x5A5A5A5A5A5A, 6);  // never read
    out.insert(out.end(), entry.name.begin(), entry.name.end());
    out.insert(out.end(), entry.data.begin(), entry.data.end());
  }
  return out;
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace orl::packtest
