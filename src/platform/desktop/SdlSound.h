// The sound service: the mixer played through SDL's audio device. Without a
// device the service still runs, silent, so the game plays muted.
#pragma once

#include "platform/Platform.h"
#include "platform/desktop/Mixer.h"

namespace orl::platform::desktop {

class SdlSound final : public Sound {
 public:
  SdlSound() = default;
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Without a device (none works, or the one asked for does not exist) the
  // service still starts and runs muted.
  bool Init() override;
  bool Audible() const override { return deviceOpen_; }
  bool CreateFromOgg(int sound, std::span<const std::uint8_t> ogg) override;
  std::int64_t Play(int sound, int flags, std::int64_t volume) override;
  SoundStatus Status(int sound, std::int64_t channel) override;
  void Pause(int sound, std::int64_t channel) override;
  void Resume(int sound, std::int64_t channel) override;
  void Stop(int sound, std::int64_t channel) override;
  void SetVolume(int sound, std::int64_t volume, std::int64_t channel) override;

  // Stops the device; the sounds and channels stay as they are.
  void Close();

 private:
  static void FillBuffer(void* self, unsigned char* stream, int length);

  Mixer mixer_;
  bool subsystemStarted_ = false;
  bool deviceOpen_ = false;
};

}  // namespace orl::platform::desktop
