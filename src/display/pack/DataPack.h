// The data pack "Orlimen.data": named entries, stored as is or as BriefLZ
// block streams. The game only reads packs; the pack tool writes them.
//
// File: magic "2zlp" (18-byte entry heads) or "1zlp" (24-byte heads), then
// entries up to the end of the file. A head holds the unpacked size (int64),
// the stored size (int64) and the name length (int16), all little-endian;
// the name and the stored data follow. Data whose stored size differs from
// its unpacked size is a block stream: "1zlb", 4 unused bytes, the unpacked
// size (int64), the block size (int64), then the blocks back to back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/pack/RegularFile.h"

namespace orl {

struct PackEntryInfo {
  std::string name;
  std::int64_t unpackedSize = 0;
  std::int64_t storedSize = 0;
  std::int64_t dataOffset = 0;  // where the stored data starts in the file
};

class DataPack {
 public:
  // Fails when the file cannot be opened, is not a regular file or does not
  // start with a pack magic.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return file_.IsOpen(); }

  // Unpacks the first entry named exactly name into buffer; the number of
  // bytes produced, or nothing when there is no such entry, it does not fit
  // the buffer, or its data is cut short or damaged.
  std::optional<std::size_t> Unpack(std::string_view name, void* buffer, std::size_t size);

  // Every entry in file order (the list is read on first use).
  const std::vector<PackEntryInfo>& Entries();
  const PackEntryInfo* Find(std::string_view name);

 private:
  void ReadEntryList();

  RegularFile file_;
  std::int64_t fileSize_ = 0;
  std::size_t headSize_ = 0;
  bool listRead_ = false;
  std::vector<PackEntryInfo> entries_;
};

// Decodes a "1zlb" block stream into out; the unpacked size, or nothing when
// the stream is damaged or would not fit.
std::optional<std::size_t> UnpackBlockStream(const std::uint8_t* stream, std::size_t streamSize,
                                             std::uint8_t* out, std::size_t outSize);

// ---------------------------------------------------------------- writing

struct PackSource {
  std::string name;
  std::vector<std::uint8_t> data;
};

struct PackOptions {
  int format = 2;                          // 2: "2zlp", 1: "1zlp"
  std::int64_t blockSize = 1024 * 1024;    // bytes per BriefLZ block
  bool storeOnly = false;                  // store every entry as is
};

constexpr std::int64_t kMaxBlockSize = std::int64_t{1} << 30;

// Encodes data as a "1zlb" block stream.
std::vector<std::uint8_t> PackBlockStream(const std::vector<std::uint8_t>& data,
                                          std::int64_t blockSize);

// Writes a pack; entries that do not shrink are stored as is. Writes to a
// temporary file first and renames it, so a failed run leaves no half pack.
// On failure returns false with a message in error.
bool WritePack(const std::string& path, const std::vector<PackSource>& entries,
               const PackOptions& options, std::string& error);

}  // namespace orl
