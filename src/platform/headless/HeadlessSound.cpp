/*
 * Plays sounds on paper: a log of calls and a table of channels take the place of a mixer.
 * CreateFromOgg turns OGG data into a length in frames, Play opens a numbered channel that copies
 * this length, and Tick counts unlooped channels towards it. The control calls log themselves
 * first and then reach their channels through ForChannels. Init has to succeed before
 * CreateFromOgg can register a sound, and Play opens a channel only for a registered sound.
 */
#include "platform/headless/HeadlessSound.h"

#include <algorithm>
#include <cmath>

#include "platform/soft/OggProbe.h"

namespace orl::platform::headless {
namespace {

constexpr double kFramesPerSecond = 60.0;

std::int64_t ClampVolume(std::int64_t volume) { return std::clamp<std::int64_t>(volume, 0, 100); }

}  // namespace

void HeadlessSound::Record(SoundCall::Kind kind, int sound, std::int64_t channel,
                           std::int64_t volume, int flags) {
  calls_.push_back(SoundCall{kind, sound, channel, volume, flags});
}

bool HeadlessSound::Init() {
  initialised_ = available_;
  return initialised_;
}

// The old sound under this number is dropped before any check, so a failed create leaves the
// number empty. Channels opened from the old sound hold their own copy of its length and still run
// down in Tick.
bool HeadlessSound::CreateFromOgg(int sound, std::span<const std::uint8_t> ogg) {
  Record(SoundCall::Create, sound, 0);
  sounds_.erase(sound);
  if (!initialised_ || sound < 0) return false;
  const std::optional<soft::OggInfo> info = soft::ProbeOgg(ogg);
  if (!info) return false;
  // Rounding up keeps a partly filled last frame: 1.01 seconds give 60.6 and so 61 frames. A
  // stream of 0 seconds gets 1 frame from the line below.
  const auto frames = static_cast<std::int64_t>(std::ceil(info->seconds * kFramesPerSecond));
  sounds_[sound] = std::max<std::int64_t>(frames, 1);
  return true;
}

std::int64_t HeadlessSound::Play(int sound, int flags, std::int64_t volume) {
  auto it = sounds_.find(sound);
  // The failed call is still logged, with handle 0. Real handles start at 1, so 0 cannot name a
  // channel.
  if (it == sounds_.end()) {
    Record(SoundCall::Play, sound, 0, ClampVolume(volume), flags);
    return 0;
  }
  const std::int64_t handle = nextChannel_++;
  Channel channel;
  channel.sound = sound;
  channel.volume = ClampVolume(volume);
  channel.loop = (flags & kLoop) != 0;
  channel.lengthFrames = it->second;
  channels_[handle] = channel;
  if (!channel.loop) onceChannels_.push_back(handle);
  Record(SoundCall::Play, sound, handle, channel.volume, flags);
  return handle;
}

// The existence test comes first, so even a valid handle is left alone when the given sound is not
// registered.
template <typename F>
void HeadlessSound::ForChannels(int sound, std::int64_t channel, F&& action) {
  if (!Exists(sound)) return;
  if (channel == -1) {
    for (auto& [handle, c] : channels_) {
      if (c.sound == sound) action(c);
    }
    return;
  }
  auto it = channels_.find(channel);
  if (it != channels_.end()) action(it->second);
}

SoundStatus HeadlessSound::Status(int sound, std::int64_t channel) {
  Record(SoundCall::Status, sound, channel);
  bool playing = false, paused = false;
  ForChannels(sound, channel, [&](Channel& c) {
    playing = playing || c.status == SoundStatus::Playing;
    paused = paused || c.status == SoundStatus::Paused;
  });
  return playing ? SoundStatus::Playing : paused ? SoundStatus::Paused : SoundStatus::Stopped;
}

void HeadlessSound::Pause(int sound, std::int64_t channel) {
  Record(SoundCall::Pause, sound, channel);
  ForChannels(sound, channel, [](Channel& c) {
    if (c.status == SoundStatus::Playing) c.status = SoundStatus::Paused;
  });
}

void HeadlessSound::Resume(int sound, std::int64_t channel) {
  Record(SoundCall::Resume, sound, channel);
  ForChannels(sound, channel, [](Channel& c) {
    if (c.status == SoundStatus::Paused) c.status = SoundStatus::Playing;
  });
}

void HeadlessSound::Stop(int sound, std::int64_t channel) {
  Record(SoundCall::Stop, sound, channel);
  // ForChannels does not compare sounds for a named channel; this test keeps Stop from ending a
  // channel that plays another sound.
  ForChannels(sound, channel, [sound](Channel& c) {
    if (c.sound == sound) c.status = SoundStatus::Stopped;
  });
}

void HeadlessSound::SetVolume(int sound, std::int64_t volume, std::int64_t channel) {
  Record(SoundCall::Volume, sound, channel, ClampVolume(volume));
  ForChannels(sound, channel, [volume](Channel& c) { c.volume = ClampVolume(volume); });
}

void HeadlessSound::Tick() {
  // The status test guards the increment, so a paused channel is not counted but stays in the
  // list. With a length of 2 the first Tick counts 1 and the second stops the channel and drops
  // its handle.
  std::erase_if(onceChannels_, [this](std::int64_t handle) {
    Channel& c = channels_[handle];
    if (c.status == SoundStatus::Playing && ++c.playedFrames >= c.lengthFrames) {
      c.status = SoundStatus::Stopped;
    }
    return c.status == SoundStatus::Stopped;
  });
}

SoundStatus HeadlessSound::ChannelStatus(std::int64_t channel) const {
  auto it = channels_.find(channel);
  return it == channels_.end() ? SoundStatus::Stopped : it->second.status;
}

std::int64_t HeadlessSound::ChannelVolume(std::int64_t channel) const {
  auto it = channels_.find(channel);
  return it == channels_.end() ? -1 : it->second.volume;
}

int HeadlessSound::ChannelSound(std::int64_t channel) const {
  auto it = channels_.find(channel);
  return it == channels_.end() ? -1 : it->second.sound;
}

}  // namespace orl::platform::headless
