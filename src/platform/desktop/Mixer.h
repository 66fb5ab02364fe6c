// The sound mixer: numbered sounds, a channel per start with its own volume,
// loop flag and pause state, mixed into one 44,100 Hz 16-bit stereo stream.
//
// The game calls everything except Mix on the main thread; Mix runs on the
// audio device's thread. A channel's decoder is opened on the main thread,
// decodes on the audio thread and is released on the main thread again, so
// the audio thread never allocates or frees.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Platform.h"

namespace orl::platform::desktop {

inline constexpr int kOutputRate = 44100;

// Interleaved stereo frames at the output rate.
class PcmStream {
 public:
  virtual ~PcmStream() = default;
  // Up to `frames` frames into `out`; fewer only at the end of the sound.
  virtual std::size_t Read(std::int16_t* out, std::size_t frames) = 0;
  // Back to the first frame; false when that is impossible.
  virtual bool Rewind() = 0;
};

// A sound that can play on several channels at once, each from its start.
class SoundSource {
 public:
  virtual ~SoundSource() = default;
  virtual std::unique_ptr<PcmStream> Open() const = 0;
};

class Mixer {
 public:
  static constexpr std::size_t kChannelCount = 32;

  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Creating a sound under a number stops the sound that was there.
  void SetSound(int sound, std::shared_ptr<const SoundSource> source);
  bool HasSound(int sound) const;

  // A new channel handle (counting from 1), or 0 when the sound does not
  // exist or cannot be opened. Volume 0..100, clamped.
  std::int64_t Play(int sound, bool loop, std::int64_t volume);
  // With a handle: that channel, whatever sound plays on it (the sound must
  // exist). With -1: the sound's channels (playing if any plays, else paused
  // if any is paused).
  SoundStatus Status(int sound, std::int64_t channel);
  void Pause(int sound, std::int64_t channel);
  void Resume(int sound, std::int64_t channel);
  // With a handle only when this sound plays on that channel; -1: every
  // channel of the sound.
  void Stop(int sound, std::int64_t channel);
  void SetVolume(int sound, std::int64_t volume, std::int64_t channel);
  std::int64_t Volume(std::int64_t channel) const;  // -1 for no such channel

  // Audio thread: the next `frames` frames of the mix into `out`.
  void Mix(std::int16_t* out, std::size_t frames);

 private:
  static constexpr std::size_t kChunkFrames = 1024;

  struct Channel {
    std::int64_t handle = 0;  // 0: free
    int sound = 0;
    std::unique_ptr<PcmStream> stream;
    bool loop = false;
    int volume = 100;
    SoundStatus status = SoundStatus::Stopped;
  };

  // The channel holding the handle, or nullptr (caller holds the lock).
  Channel* Find(std::int64_t handle);
  const Channel* Find(std::int64_t handle) const;
  // Calls `act` on the channels a (sound, channel) pair names.
  template <typename Act>
  void ForChannels(int sound, std::int64_t channel, bool anySound, Act act);
  // Takes the decoders of stopped channels out, to be freed without the lock.
  void CollectStopped(std::vector<std::unique_ptr<PcmStream>>& out);
  Channel& ChannelForNewStart();
  void MixChunk(std::int16_t* out, std::size_t frames);

  std::map<int, std::shared_ptr<const SoundSource>> sounds_;  // main thread only
  mutable std::mutex mutex_;
  std::array<Channel, kChannelCount> channels_;
  std::array<std::uint64_t, kChannelCount> startOrder_{};
  std::uint64_t starts_ = 0;
  std::int64_t lastHandle_ = 0;
  std::vector<std::int32_t> sum_;
  std::vector<std::int16_t> scratch_;
};

// 0..100
int ClampVolume(std::int64_t volume);

}  // namespace orl::platform::desktop
