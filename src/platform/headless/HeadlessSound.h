// Sound without a sound device: every call is recorded and channels keep
// their state as a mixer would.
//
// A sound played once counts as playing for its length in frames (at 60
// frames per second, at least one frame); at the flip that reaches its length
// it stops. Paused frames do not count. Looped sounds play until stopped.
#pragma once

#include <map>

#include "platform/headless/HeadlessPlatform.h"

namespace orl::platform::headless {

class HeadlessSound final : public Sound {
 public:
  HeadlessSound(bool available, bool device) : available_(available), device_(device) {}

  bool Init() override;
  bool Audible() const override { return initialised_ && device_; }
  bool CreateFromOgg(int sound, std::span<const std::uint8_t> ogg) override;
  std::int64_t Play(int sound, int flags, std::int64_t volume) override;
  SoundStatus Status(int sound, std::int64_t channel) override;
  void Pause(int sound, std::int64_t channel) override;
  void Resume(int sound, std::int64_t channel) override;
  void Stop(int sound, std::int64_t channel) override;
  void SetVolume(int sound, std::int64_t volume, std::int64_t channel) override;

  // One frame of play time passes.
  void Tick();

  const std::vector<SoundCall>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  SoundStatus ChannelStatus(std::int64_t channel) const;
  std::int64_t ChannelVolume(std::int64_t channel) const;  // -1 for no such channel
  int ChannelSound(std::int64_t channel) const;             // -1 for no such channel
  bool Exists(int sound) const { return sounds_.count(sound) != 0; }
  bool initialised() const { return initialised_; }

 private:
  struct Channel {
    int sound = 0;
    SoundStatus status = SoundStatus::Playing;
    std::int64_t volume = 100;
    bool loop = false;
    std::int64_t playedFrames = 0;
    std::int64_t lengthFrames = 1;
  };

  // The channels a call acts on: all channels of the sound for -1, else the
  // named channel whatever sound plays on it (when the sound exists).
  template <typename F>
  void ForChannels(int sound, std::int64_t channel, F&& action);
  void Record(SoundCall::Kind kind, int sound, std::int64_t channel, std::int64_t volume = 0,
              int flags = 0);

  bool available_;
  bool device_;
  bool initialised_ = false;
  std::map<int, std::int64_t> sounds_;  // sound -> length in frames
  std::map<std::int64_t, Channel> channels_;
  std::vector<std::int64_t> onceChannels_;  // played once and not yet stopped
  std::int64_t nextChannel_ = 1;
  std::vector<SoundCall> calls_;
};

}  // namespace orl::platform::headless
