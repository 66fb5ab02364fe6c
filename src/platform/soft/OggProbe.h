// Checks OGG Vorbis data in memory and reads its length, without decoding
// the whole stream.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace orl::platform::soft {

struct OggInfo {
  int channels = 0;
  long rate = 0;
  double seconds = 0;  // 0 when the stream does not say
};

// nullopt when the bytes are not a Vorbis stream that libvorbisfile accepts.
std::optional<OggInfo> ProbeOgg(std::span<const std::uint8_t> ogg);

}  // namespace orl::platform::soft
