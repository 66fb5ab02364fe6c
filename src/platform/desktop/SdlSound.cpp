#include "platform/desktop/SdlSound.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/desktop/OggSound.h"

namespace orl::platform::desktop {

namespace {
constexpr Uint16 kDeviceBufferFrames = 2048;  // about 46 ms
}

SdlSound::~SdlSound() { Close(); }

bool SdlSound::Init() {
  if (subsystemStarted_) return true;
  // SDL would turn SIGINT and SIGTERM into quit events that nothing reads;
  // the platform handles them itself (EndSignals), and SDL must not touch
  // their handlers whatever the order things start in.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "Orlimen: no sound (%s); playing muted\n", SDL_GetError());
    return true;
  }
  subsystemStarted_ = true;

  SDL_AudioSpec wanted{};
  wanted.freq = kOutputRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = kDeviceBufferFrames;
  wanted.callback = FillBuffer;
  wanted.userdata = this;
  // Without an obtained format SDL converts to whatever the device takes.
  if (SDL_OpenAudio(&wanted, nullptr) != 0) {
    std::fprintf(stderr, "Orlimen: no sound (%s); playing muted\n", SDL_GetError());
    return true;
  }
  deviceOpen_ = true;
  SDL_PauseAudio(0);
  return true;
}

void SdlSound::Close() {
  if (deviceOpen_) {
    SDL_CloseAudio();
    deviceOpen_ = false;
  }
  if (subsystemStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
  }
}

void SdlSound::FillBuffer(void* self, unsigned char* stream, int length) {
  auto* sound = static_cast<SdlSound*>(self);
  sound->mixer_.Mix(reinterpret_cast<std::int16_t*>(stream),
                    static_cast<std::size_t>(length) / (2 * sizeof(std::int16_t)));
}

bool SdlSound::CreateFromOgg(int sound, std::span<const std::uint8_t> ogg) {
  // A failed creation leaves nothing under the number, as a replaced
  // sound would not be there either.
  std::shared_ptr<OggSound> decoded = OggSound::FromBytes(ogg);
  mixer_.SetSound(sound, decoded);
  return decoded != nullptr;
}

std::int64_t SdlSound::Play(int sound, int flags, std::int64_t volume) {
  // Every start gets a channel of its own, with or without kOwnChannel.
  return mixer_.Play(sound, (flags & kLoop) != 0, volume);
}

SoundStatus SdlSound::Status(int sound, std::int64_t channel) {
  return mixer_.Status(sound, channel);
}

void SdlSound::Pause(int sound, std::int64_t channel) { mixer_.Pause(sound, channel); }

void SdlSound::Resume(int sound, std::int64_t channel) { mixer_.Resume(sound, channel); }

void SdlSound::Stop(int sound, std::int64_t channel) { mixer_.Stop(sound, channel); }

void SdlSound::SetVolume(int sound, std::int64_t volume, std::int64_t channel) {
  mixer_.SetVolume(sound, volume, channel);
}

}  // namespace orl::platform::desktop
