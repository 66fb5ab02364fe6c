// The data pack reader and the BriefLZ decoder on arbitrary bytes: as a
// whole pack file, as one block stream and as one block. Nothing may read or
// write outside its buffers; what decodes must re-encode and decode the same.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "display/pack/BriefLz.h"
#include "display/pack/DataPack.h"

namespace {

constexpr std::size_t kMaxBuffer = 1 << 16;

// The pack reader takes a path: the bytes go into an in-memory file.
void FuzzPackFile(const std::uint8_t* data, std::size_t size) {
  const int fd = memfd_create("fuzz_pack", 0);
  if (fd < 0) return;
  if (write(fd, data, size) != static_cast<ssize_t>(size)) {
    close(fd);
    return;
  }
  orl::DataPack pack;
  if (pack.Open("/proc/self/fd/" + std::to_string(fd))) {
    const std::vector<orl::PackEntryInfo> entries = pack.Entries();
    std::size_t tried = 0;
    for (const orl::PackEntryInfo& entry : entries) {
      if (++tried > 8) break;
      // Its own size, one byte less, and a small fixed buffer.
      const std::int64_t own = entry.unpackedSize;
      for (std::int64_t wanted : {own, own > 0 ? own - 1 : 0, std::int64_t{64}}) {
        const std::size_t bufferSize =
            wanted < 0 ? 0 : static_cast<std::size_t>(std::min<std::int64_t>(wanted, kMaxBuffer));
        std::vector<std::uint8_t> buffer(bufferSize);
        const auto produced = pack.Unpack(entry.name, buffer.data(), buffer.size());
        if (produced && *produced > bufferSize) std::abort();
      }
    }
    std::uint8_t small[16];
    pack.Unpack("no such entry", small, sizeof small);
  }
  close(fd);
}

void FuzzBlockStream(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> out(4096);
  const auto produced = orl::UnpackBlockStream(data, size, out.data(), out.size());
  if (produced && *produced > out.size()) std::abort();
}

// The first two bytes give the block's size, the rest is the block.
void FuzzBlock(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return;
  const std::size_t outSize = 1 + (data[0] | data[1] << 8) % 8192;
  std::vector<std::uint8_t> out(outSize);
  const std::size_t used = orl::BlzDecodeBlock(data + 2, size - 2, out.data(), out.size());
  if (used > size - 2) std::abort();
  if (used == 0) return;
  const std::vector<std::uint8_t> coded = orl::BlzEncodeBlock(out.data(), out.size());
  std::vector<std::uint8_t> again(outSize);
  if (orl::BlzDecodeBlock(coded.data(), coded.size(), again.data(), again.size()) != coded.size()) std::abort();
  if (again != out) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPackFile(data, size);
  FuzzBlockStream(data, size);
  FuzzBlock(data, size);
  return 0;
}
