/*
 * Reads packs and writes them. Open checks only the magic and settles the head size; the entry
 * list is built the first time Entries runs, and Find and Unpack go through it. Unpack either
 * reads the stored bytes straight into the caller's buffer or hands them to UnpackBlockStream,
 * which decodes block after block. WritePack goes the other way: PackBlockStream codes each entry,
 * and the shorter form is written. Both directions rely on one rule: equal stored and unpacked
 * sizes mean plain data.
 */
#include "display/pack/DataPack.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "display/pack/BriefLz.h"

namespace orl {

namespace {

constexpr char kMagicPack2[4] = {'2', 'z', 'l', 'p'};
constexpr char kMagicPack1[4] = {'1', 'z', 'l', 'p'};
constexpr char kMagicBlocks[4] = {'1', 'z', 'l', 'b'};
constexpr std::size_t kHeadSize2 = 18;
// Must stay the larger of the two head sizes, because the head buffers for both formats are this
// long.
constexpr std::size_t kHeadSize1 = 24;
constexpr std::size_t kStreamHeadSize = 24;

// Building the value byte by byte makes it independent of the host's byte order and alignment: 00
// 01 followed by six zeros gives 256.
std::int64_t LoadInt64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return static_cast<std::int64_t>(v);
}

// The bytes FF FF give -1, which ReadEntryList takes as the end of the list.
std::int16_t LoadInt16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

void StoreInt64(std::uint8_t* p, std::int64_t value) {
  auto v = static_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

// ---------------------------------------------------------------- reading

bool DataPack::Open(const std::string& path) {
  // Opening a second pack must drop the first one's entry list, or Find would return offsets into
  // the wrong file.
  Close();
  if (!file_.Open(path)) return false;
  char magic[4] = {};
  if (!file_.ReadAt(0, magic, 4)) {
    Close();
    return false;
  }
  if (std::memcmp(magic, kMagicPack2, 4) == 0) {
    headSize_ = kHeadSize2;
  } else if (std::memcmp(magic, kMagicPack1, 4) == 0) {
    headSize_ = kHeadSize1;
  } else {
    Close();
    return false;
  }
  return true;
}

void DataPack::Close() {
  file_.Close();
  fileSize_ = 0;
  headSize_ = 0;
  listRead_ = false;
  entries_.clear();
}

// Walks the heads from offset 4 until one cannot be read in full. A head
// whose sizes make no sense (negative) also ends the list: nothing after it
// can be found reliably.
void DataPack::ReadEntryList() {
  // Set even when nothing can be read, so a closed pack keeps answering with an empty list; Close
  // clears it for the next file.
  listRead_ = true;
  entries_.clear();
  if (!file_.IsOpen()) return;
  fileSize_ = file_.Size();
  std::int64_t pos = 4;
  std::uint8_t head[kHeadSize1];
  // pos never passes fileSize_, so the subtraction cannot go negative, and a tail shorter than a
  // head ends the walk.
  while (fileSize_ - pos >= static_cast<std::int64_t>(headSize_)) {
    if (!file_.ReadAt(pos, head, headSize_)) break;
    PackEntryInfo entry;
    // A negative unpacked size does not stop the walk, as the next head is found from the stored
    // size alone; Unpack refuses such an entry.
    entry.unpackedSize = LoadInt64(head);
    entry.storedSize = LoadInt64(head + 8);
    const std::int16_t nameLength = LoadInt16(head + 16);
    if (nameLength < 0 || entry.storedSize < 0) break;
    const std::int64_t namePos = pos + static_cast<std::int64_t>(headSize_);
    if (fileSize_ - namePos < nameLength) break;
    entry.name.resize(static_cast<std::size_t>(nameLength));
    if (nameLength > 0 && !file_.ReadAt(namePos, entry.name.data(), entry.name.size())) break;
    // With 18-byte heads, a first entry with a 5-byte name and 100 stored bytes has its name at
    // 22, its data at 27 and the next head at 127.
    entry.dataOffset = namePos + nameLength;
    // Data running past the end of the file still leaves the entry listed, but as the last one.
    // Subtracting instead of adding keeps a huge stored size from overflowing.
    const bool last = entry.storedSize > fileSize_ - entry.dataOffset;
    entries_.push_back(std::move(entry));
    if (last) break;
    pos = entries_.back().dataOffset + entries_.back().storedSize;
  }
}

const std::vector<PackEntryInfo>& DataPack::Entries() {
  if (!listRead_) ReadEntryList();
  return entries_;
}

// The pointer leads into entries_ and is good only until the pack is closed or opened again.
const PackEntryInfo* DataPack::Find(std::string_view name) {
  for (const PackEntryInfo& entry : Entries()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

std::optional<std::size_t> DataPack::Unpack(std::string_view name, void* buffer, std::size_t size) {
  const PackEntryInfo* found = Find(name);
  if (found == nullptr) return std::nullopt;
  const PackEntryInfo entry = *found;
  // The sign is tested first, since a negative size would turn into a huge unsigned one.
  if (entry.unpackedSize < 0 || static_cast<std::uint64_t>(entry.unpackedSize) > size) {
    return std::nullopt;
  }
  // Refuses the cut-short last entry that the list keeps, and so also bounds the allocation below
  // by the file size.
  if (entry.storedSize > fileSize_ - entry.dataOffset) return std::nullopt;
  auto* out = static_cast<std::uint8_t*>(buffer);
  const auto stored = static_cast<std::size_t>(entry.storedSize);

  if (entry.storedSize == entry.unpackedSize) {
    if (stored > 0 && !file_.ReadAt(entry.dataOffset, out, stored)) return std::nullopt;
    return stored;
  }
  std::vector<std::uint8_t> stream(stored);
  if (stored > 0 && !file_.ReadAt(entry.dataOffset, stream.data(), stored)) return std::nullopt;
  return UnpackBlockStream(stream.data(), stream.size(), out, size);
}

std::optional<std::size_t> UnpackBlockStream(const std::uint8_t* stream, std::size_t streamSize,
                                             std::uint8_t* out, std::size_t outSize) {
  if (streamSize < kStreamHeadSize || std::memcmp(stream, kMagicBlocks, 4) != 0) {
    return std::nullopt;
  }
  const std::int64_t unpacked = LoadInt64(stream + 8);
  const std::int64_t blockSize = LoadInt64(stream + 16);
  if (unpacked < 0 || static_cast<std::uint64_t>(unpacked) > outSize) return std::nullopt;
  const auto total = static_cast<std::size_t>(unpacked);
  // A stream of zero bytes may carry any block size, because the loop below then never runs.
  if (total > 0 && blockSize <= 0) return std::nullopt;

  const std::uint8_t* src = stream + kStreamHeadSize;
  std::size_t srcLeft = streamSize - kStreamHeadSize;
  std::size_t produced = 0;
  while (produced < total) {
    // The last block takes what is left: 2500 bytes in blocks of 1024 are decoded as 1024, 1024
    // and 452.
    const std::size_t count =
        static_cast<std::uint64_t>(blockSize) < total - produced ? static_cast<std::size_t>(blockSize)
                                                                  : total - produced;
    // Blocks carry no length of their own, so the count of used bytes is the only way to find the
    // next one.
    const std::size_t used = BlzDecodeBlock(src, srcLeft, out + produced, count);
    // count is at least 1 here, so 0 can only mean a malformed block. Earlier blocks have already
    // been written to out by then.
    if (used == 0) return std::nullopt;
    src += used;
    srcLeft -= used;
    produced += count;
  }
  return total;
}

// ---------------------------------------------------------------- writing

std::vector<std::uint8_t> PackBlockStream(const std::vector<std::uint8_t>& data,
                                          std::int64_t blockSize) {
  // The zero fill also covers the 4 unused bytes after the magic.
  std::vector<std::uint8_t> stream(kStreamHeadSize, 0);
  std::memcpy(stream.data(), kMagicBlocks, 4);
  StoreInt64(stream.data() + 8, static_cast<std::int64_t>(data.size()));
  StoreInt64(stream.data() + 16, blockSize);
  const auto block = static_cast<std::size_t>(std::max<std::int64_t>(blockSize, 1));
  // Stepping by the smaller of the two lands pos exactly on the end; empty data gives a stream of
  // just the head.
  for (std::size_t pos = 0; pos < data.size(); pos += std::min(block, data.size() - pos)) {
    const std::size_t count = std::min(block, data.size() - pos);
    const std::vector<std::uint8_t> coded = BlzEncodeBlock(data.data() + pos, count);
    stream.insert(stream.end(), coded.begin(), coded.end());
  }
  return stream;
}

bool WritePack(const std::string& path, const std::vector<PackSource>& entries,
               const PackOptions& options, std::string& error) {
  // Every argument is checked before the file is created, so a refused call leaves the disk
  // untouched.
  if (options.format != 1 && options.format != 2) {
    error = "pack format must be 1 or 2";
    return false;
  }
  if (options.blockSize < 1 || options.blockSize > kMaxBlockSize) {
    error = "block size must be between 1 and " + std::to_string(kMaxBlockSize) + " bytes";
    return false;
  }
  for (const PackSource& entry : entries) {
    if (entry.name.empty() || entry.name.size() > static_cast<std::size_t>(INT16_MAX)) {
      error = "entry name must be 1 to 32767 bytes long: \"" + entry.name + "\"";
      return false;
    }
  }

  const std::string temporary = path + ".tmp";
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot create " + temporary;
    return false;
  }
  out.write(options.format == 2 ? kMagicPack2 : kMagicPack1, 4);
  const std::size_t headSize = options.format == 2 ? kHeadSize2 : kHeadSize1;
  for (const PackSource& entry : entries) {
    std::vector<std::uint8_t> stream;
    if (!options.storeOnly && !entry.data.empty()) {
      stream = PackBlockStream(entry.data, options.blockSize);
    }
    // A stream is only kept when it is smaller: equal sizes would read as stored.
    const bool compressed = !stream.empty() && stream.size() < entry.data.size();
    // Refers to one of the two vectors without copying it.
    const std::vector<std::uint8_t>& stored = compressed ? stream : entry.data;

    // Bytes 18 to 23 stay zero and reach the file only with the 24-byte heads.
    std::uint8_t head[kHeadSize1] = {};
    StoreInt64(head, static_cast<std::int64_t>(entry.data.size()));
    StoreInt64(head + 8, static_cast<std::int64_t>(stored.size()));
    // Low byte first: a length of 300 is written as 2C 01.
    head[16] = static_cast<std::uint8_t>(entry.name.size() & 0xFF);
    head[17] = static_cast<std::uint8_t>(entry.name.size() >> 8);
    out.write(reinterpret_cast<const char*>(head), static_cast<std::streamsize>(headSize));
    out.write(entry.name.data(), static_cast<std::streamsize>(entry.name.size()));
    out.write(reinterpret_cast<const char*>(stored.data()), static_cast<std::streamsize>(stored.size()));
  }
  // Closing flushes the last bytes, so the test after it catches any write that failed since the
  // file was created.
  out.close();
  if (!out) {
    error = "cannot write " + temporary;
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  std::error_code renameError;
  std::filesystem::rename(temporary, path, renameError);
  if (renameError) {
    error = "cannot rename " + temporary + " to " + path + ": " + renameError.message();
    // The message has been taken already, so the error code can be reused here.
    std::filesystem::remove(temporary, renameError);
    return false;
  }
  return true;
}

}  // namespace orl
