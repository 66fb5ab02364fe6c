/*
 * Runs libvorbisfile over a byte span through callbacks that imitate a file, and returns the
 * stream's format and length. The callbacks share one MemoryStream on ProbeOgg's stack, whose
 * position never passes its size.
 */
#include "platform/soft/OggProbe.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace orl::platform::soft {
namespace {

struct MemoryStream {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t position;
};

std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
  auto* s = static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  // Like fread, this hands out whole items only: with 10 bytes left and a size of 4, at most 2
  // items are copied and 2 bytes remain.
  const std::size_t items = std::min(count, (s->size - s->position) / size);
  std::memcpy(out, s->data + s->position, items * size);
  s->position += items * size;
  return items;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto* s = static_cast<MemoryStream*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(s->position);
  if (whence == SEEK_END) base = static_cast<ogg_int64_t>(s->size);
  const ogg_int64_t to = base + offset;
  // The end itself is a valid position, since the library seeks there to learn the size. A refused
  // seek leaves the position unchanged, which keeps the subtraction in Read from wrapping.
  if (to < 0 || to > static_cast<ogg_int64_t>(s->size)) return -1;
  s->position = static_cast<std::size_t>(to);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

}  // namespace

std::optional<OggInfo> ProbeOgg(std::span<const std::uint8_t> ogg) {
  if (ogg.empty()) return std::nullopt;
  MemoryStream stream{ogg.data(), ogg.size(), 0};
  // There is no close callback because the bytes stay with the caller.
  const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  OggVorbis_File file;
  if (ov_test_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
  if (ov_test_open(&file) != 0) {
    ov_clear(&file);
    return std::nullopt;
  }
  OggInfo info;
  if (const vorbis_info* vi = ov_info(&file, -1)) {
    info.channels = vi->channels;
    info.rate = vi->rate;
  }
  const double seconds = ov_time_total(&file, -1);
  // ov_time_total reports an error as a negative number, which becomes 0 here.
  info.seconds = seconds > 0 ? seconds : 0;
  ov_clear(&file);
  // The values were copied before ov_clear, which frees what vi points to. If ov_info gave
  // nothing, both are still 0 and the stream is rejected.
  if (info.channels <= 0 || info.rate <= 0) return std::nullopt;
  return info;
}

}  // namespace orl::platform::soft
