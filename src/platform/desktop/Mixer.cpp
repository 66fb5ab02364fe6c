/*
 * Keeps the registered sounds and a fixed set of channels, and adds whatever is playing into
 * 16-bit stereo. Play opens a decoder and puts it on a channel; Mix pulls frames from it and marks
 * the channel stopped when the sound ends. The decoder then stays there until a later Play or Stop
 * takes it out. The mutex guards the channels, which both threads use, while the sound table is
 * read and changed without it.
 */
#include "platform/desktop/Mixer.h"

#include <algorithm>
#include <limits>

namespace orl::platform::desktop {

int ClampVolume(std::int64_t volume) {
  return static_cast<int>(std::clamp<std::int64_t>(volume, 0, 100));
}

Mixer::Mixer() : sum_(kChunkFrames * 2), scratch_(kChunkFrames * 2) {}

Mixer::~Mixer() = default;

Mixer::Channel* Mixer::Find(std::int64_t handle) {
  // Free channels carry handle 0, so a lookup of 0 must be turned away here or it would match one
  // of them.
  if (handle <= 0) return nullptr;
  for (Channel& c : channels_) {
    if (c.handle == handle) return &c;
  }
  return nullptr;
}

const Mixer::Channel* Mixer::Find(std::int64_t handle) const {
  return const_cast<Mixer*>(this)->Find(handle);
}

template <typename Act>
void Mixer::ForChannels(int sound, std::int64_t channel, bool anySound, Act act) {
  if (channel == -1) {
    for (Channel& c : channels_) {
      // A stopped channel keeps its sound number, so `act` can be given finished channels too and
      // must check the status where that matters.
      if (c.handle != 0 && c.sound == sound) act(c);
    }
    return;
  }
  Channel* c = Find(channel);
  if (c != nullptr && (anySound || c->sound == sound)) act(*c);
}

void Mixer::CollectStopped(std::vector<std::unique_ptr<PcmStream>>& out) {
  for (Channel& c : channels_) {
    // Only the decoder leaves. The handle and volume stay, so Volume still answers for a finished
    // channel until a new start takes it over.
    if (c.status == SoundStatus::Stopped && c.stream) out.push_back(std::move(c.stream));
  }
}

void Mixer::SetSound(int sound, std::shared_ptr<const SoundSource> source) {
  Stop(sound, -1);
  if (source) {
    sounds_[sound] = std::move(source);
  } else {
    sounds_.erase(sound);
  }
}

bool Mixer::HasSound(int sound) const { return sounds_.count(sound) != 0; }

Mixer::Channel& Mixer::ChannelForNewStart() {
  // A free or finished channel; else the oldest sound that plays once (an
  // effect that has had its moment); else the oldest of all.
  std::size_t best = kChannelCount;
  for (std::size_t i = 0; i < kChannelCount; ++i) {
    const Channel& c = channels_[i];
    if (c.handle == 0 || c.status == SoundStatus::Stopped) return channels_[i];
    // With all channels busy, a loop started 1st and one-shots started 5th and 9th, the 5th is
    // taken. Paused channels count as busy.
    if (!c.loop && (best == kChannelCount || startOrder_[i] < startOrder_[best])) best = i;
  }
  if (best == kChannelCount) {
    best = static_cast<std::size_t>(
        std::min_element(startOrder_.begin(), startOrder_.end()) - startOrder_.begin());
  }
  return channels_[best];
}

std::int64_t Mixer::Play(int sound, bool loop, std::int64_t volume) {
  auto found = sounds_.find(sound);
  if (found == sounds_.end()) return 0;
  // Opening a decoder reads the sound's headers: done before taking the lock
  // so that the audio thread never waits for it.
  std::unique_ptr<PcmStream> stream = found->second->Open();
  if (!stream) return 0;

  std::vector<std::unique_ptr<PcmStream>> released;
  std::int64_t handle = 0;
  {
    std::lock_guard lock(mutex_);
    CollectStopped(released);
    Channel& c = ChannelForNewStart();
    // A channel taken over while busy still has its decoder; moving it out keeps the assignment
    // below from destroying it under the lock.
    if (c.stream) released.push_back(std::move(c.stream));
    // Numbers are not reused, so the old handle of a channel that was taken over finds nothing.
    handle = ++lastHandle_;
    c.handle = handle;
    c.sound = sound;
    c.stream = std::move(stream);
    c.loop = loop;
    c.volume = ClampVolume(volume);
    c.status = SoundStatus::Playing;
    startOrder_[static_cast<std::size_t>(&c - channels_.data())] = ++starts_;
  }
  return handle;  // `released` decoders are freed here, outside the lock
}

SoundStatus Mixer::Status(int sound, std::int64_t channel) {
  if (!HasSound(sound)) return SoundStatus::Stopped;
  std::lock_guard lock(mutex_);
  SoundStatus status = SoundStatus::Stopped;
  ForChannels(sound, channel, true, [&](Channel& c) {
    // Playing outranks paused in whatever order the channels come: once Playing is found, a later
    // paused channel does not lower it.
    if (c.status == SoundStatus::Playing ||
        (c.status == SoundStatus::Paused && status == SoundStatus::Stopped)) {
      status = c.status;
    }
  });
  return status;
}

void Mixer::Pause(int sound, std::int64_t channel) {
  if (!HasSound(sound)) return;
  std::lock_guard lock(mutex_);
  ForChannels(sound, channel, true, [](Channel& c) {
    // Only a playing channel changes, so Pause followed by Resume cannot bring a stopped one back.
    if (c.status == SoundStatus::Playing) c.status = SoundStatus::Paused;
  });
}

void Mixer::Resume(int sound, std::int64_t channel) {
  if (!HasSound(sound)) return;
  std::lock_guard lock(mutex_);
  ForChannels(sound, channel, true, [](Channel& c) {
    if (c.status == SoundStatus::Paused) c.status = SoundStatus::Playing;
  });
}

void Mixer::Stop(int sound, std::int64_t channel) {
  // Declared outside the locked block, so the decoders are destroyed after the mutex is released
  // and Mix does not wait for that.
  std::vector<std::unique_ptr<PcmStream>> released;
  {
    std::lock_guard lock(mutex_);
    ForChannels(sound, channel, false, [](Channel& c) { c.status = SoundStatus::Stopped; });
    CollectStopped(released);
  }
}

void Mixer::SetVolume(int sound, std::int64_t volume, std::int64_t channel) {
  if (!HasSound(sound)) return;
  std::lock_guard lock(mutex_);
  ForChannels(sound, channel, true, [&](Channel& c) { c.volume = ClampVolume(volume); });
}

std::int64_t Mixer::Volume(std::int64_t channel) const {
  std::lock_guard lock(mutex_);
  const Channel* c = Find(channel);
  return c == nullptr ? -1 : c->volume;
}

void Mixer::Mix(std::int16_t* out, std::size_t frames) {
  std::lock_guard lock(mutex_);
  while (frames > 0) {
    // The work buffers hold kChunkFrames frames, so a request for 2500 is mixed as 1024, 1024 and
    // 452.
    const std::size_t chunk = std::min(frames, kChunkFrames);
    MixChunk(out, chunk);
    out += chunk * 2;
    frames -= chunk;
  }
}

void Mixer::MixChunk(std::int16_t* out, std::size_t frames) {
  const std::size_t samples = frames * 2;
  std::fill_n(sum_.begin(), samples, 0);
  for (Channel& c : channels_) {
    if (c.status != SoundStatus::Playing || !c.stream) continue;
    std::size_t done = 0;
    bool rewound = false;  // a loop that yields nothing after a rewind ends
    // A loop that ends inside the chunk is rewound and goes on filling it, which leaves no gap: a
    // 600-frame loop gives 600 frames, then 424 more from its start.
    while (done < frames) {
      const std::size_t got = c.stream->Read(scratch_.data() + done * 2, frames - done);
      done += got;
      if (done == frames) break;
      if (got > 0) rewound = false;
      if (!c.loop || rewound || !c.stream->Rewind()) {
        // Only the status changes, because the decoder must not be freed on this thread. The
        // frames read before the end are still mixed below.
        c.status = SoundStatus::Stopped;
        break;
      }
      rewound = true;
    }
    // Volume 50 turns a sample of 1000 into 500. Even 32 channels at full scale add up to about
    // 1,048,576, well within 32 bits.
    for (std::size_t i = 0; i < done * 2; ++i) sum_[i] += scratch_[i] * c.volume / 100;
  }
  constexpr std::int32_t kLow = std::numeric_limits<std::int16_t>::min();
  constexpr std::int32_t kHigh = std::numeric_limits<std::int16_t>::max();
  for (std::size_t i = 0; i < samples; ++i) {
    // Limited only after all channels are added: 30000 + 30000 becomes 32767 instead of wrapping
    // round to a negative sample.
    out[i] = static_cast<std::int16_t>(std::clamp(sum_[i], kLow, kHigh));
  }
}

}  // namespace orl::platform::desktop
