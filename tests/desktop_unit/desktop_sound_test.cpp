// The sound service through SDL: what reaches the device (SDL's file
// driver writes the mixed stream to disk), and a service without a device.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <unistd.h>

#include "support/OggEncoder.h"
#include "platform/desktop/SdlSound.h"

namespace orl::platform::desktop {
namespace {

using test::EncodeSine;

// A scratch file removed at the end of the test.
struct ScratchFile {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("orlimen-sound-" + std::to_string(::getpid()) + ".raw");
  ~ScratchFile() { std::filesystem::remove(path); }
};

// Interleaved 16-bit stereo samples of a raw file.
std::vector<std::int16_t> ReadRaw(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

// Frames from the first to the last one that is not silent, and their RMS
// on the left side.
struct Heard {
  std::size_t frames = 0;
  double rms = 0;
};

Heard Listen(const std::vector<std::int16_t>& samples) {
  std::size_t first = samples.size(), last = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(samples[i]) > 100) {
      first = std::min(first, i / 2);
      last = i / 2;
    }
  }
  Heard heard;
  if (first > last) return heard;
  heard.frames = last - first + 1;
  double sum = 0;
  for (std::size_t f = first; f <= last; ++f) sum += double(samples[f * 2]) * samples[f * 2];
  heard.rms = std::sqrt(sum / heard.frames);
  return heard;
}

// Plays the sound once to its end on SDL's file driver; what was written.
std::vector<std::int16_t> PlayToFile(const std::vector<std::uint8_t>& ogg, std::int64_t volume) {
  ScratchFile file;
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.path.c_str(), 1);
  {
    SdlSound sound;
    EXPECT_TRUE(sound.Init());
    EXPECT_TRUE(sound.Audible());
    EXPECT_TRUE(sound.CreateFromOgg(4, ogg));
    const std::int64_t channel = sound.Play(4, Sound::kOwnChannel, volume);
    EXPECT_GT(channel, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (sound.Status(4, channel) == SoundStatus::Playing &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(sound.Status(4, channel), SoundStatus::Stopped);
    // A little silence after it, so that the whole sound is on disk.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_AUDIODRIVER");
  return ReadRaw(file.path);
}

TEST(SdlSoundTest, APlayedSoundReachesTheDeviceWholeAtItsVolume) {
  const auto ogg = EncodeSine(44100, {440, 440}, 13230);  // 0.3 s
  const Heard full = Listen(PlayToFile(ogg, 100));
  EXPECT_NEAR(static_cast<double>(full.frames), 13230, 300);
  EXPECT_NEAR(full.rms, 32767 * 0.5 / std::sqrt(2.0), 800);

  const Heard quarter = Listen(PlayToFile(ogg, 25));
  EXPECT_NEAR(quarter.rms, full.rms / 4, 200);
}

TEST(SdlSoundTest, WithoutADeviceTheServiceRunsSilentAndKeepsItsChannels) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlSound sound;
  EXPECT_TRUE(sound.Init());
  EXPECT_FALSE(sound.Audible());
  ASSERT_TRUE(sound.CreateFromOgg(0, EncodeSine(44100, {440, 440}, 4410)));
  const std::int64_t music = sound.Play(0, Sound::kLoop | Sound::kOwnChannel, 100);
  EXPECT_GT(music, 0);
  EXPECT_EQ(sound.Status(0, music), SoundStatus::Playing);
  sound.Pause(0, music);
  EXPECT_EQ(sound.Status(0, music), SoundStatus::Paused);
  sound.Resume(0, music);
  sound.Stop(0, music);
  EXPECT_EQ(sound.Status(0, music), SoundStatus::Stopped);
  unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlSoundTest, DataThatIsNotVorbisLeavesNoSoundUnderTheNumber) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlSound sound;
  ASSERT_TRUE(sound.Init());
  ASSERT_TRUE(sound.CreateFromOgg(2, EncodeSine(44100, {440, 440}, 4410)));
  const std::vector<std::uint8_t> damaged(300, 0x4f);
  EXPECT_FALSE(sound.CreateFromOgg(2, damaged));
  EXPECT_EQ(sound.Play(2, Sound::kOwnChannel, 100), 0);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace orl::platform::desktop
