// Ogg Vorbis sounds kept as their compressed bytes and decoded while they
// play, one decoder per channel: creating a sound only checks its headers.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/desktop/Mixer.h"

namespace orl::platform::desktop {

class OggSound final : public SoundSource {
 public:
  // Copies the bytes; nullptr when they are not an Ogg Vorbis stream.
  static std::shared_ptr<OggSound> FromBytes(std::span<const std::uint8_t> bytes);

  // Stereo at the output rate: mono is doubled, extra channels dropped,
  // other rates resampled.
  std::unique_ptr<PcmStream> Open() const override;

  int rate() const { return rate_; }
  int channels() const { return channels_; }

 private:
  OggSound(std::shared_ptr<const std::vector<std::uint8_t>> bytes, int rate, int channels)
      : bytes_(std::move(bytes)), rate_(rate), channels_(channels) {}

  std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
  int rate_;
  int channels_;
};

// Linear interpolation from one rate to the output rate.
std::unique_ptr<PcmStream> Resample(std::unique_ptr<PcmStream> source, int sourceRate);

}  // namespace orl::platform::desktop
