// Ogg Vorbis sounds from memory: checked when created, decoded as they play,
// turned into stereo at the output rate.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "platform/desktop/OggSound.h"
#include "support/OggEncoder.h"

namespace orl::platform::desktop {
namespace {

using test::EncodeSine;

// Every frame of a stream, interleaved.
std::vector<std::int16_t> ReadAll(PcmStream& stream) {
  std::vector<std::int16_t> all;
  std::int16_t chunk[700 * 2];
  while (std::size_t n = stream.Read(chunk, 700)) all.insert(all.end(), chunk, chunk + n * 2);
  return all;
}

double Rms(const std::vector<std::int16_t>& samples, std::size_t channel) {
  double sum = 0;
  std::size_t n = 0;
  for (std::size_t i = channel; i < samples.size(); i += 2, ++n) sum += double(samples[i]) * samples[i];
  return n == 0 ? 0 : std::sqrt(sum / n);
}

TEST(OggSoundTest, BytesThatAreNotVorbisMakeNoSound) {
  const std::vector<std::uint8_t> empty;
  EXPECT_EQ(OggSound::FromBytes(empty), nullptr);
  std::vector<std::uint8_t> noise(5000);
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 37 + 11);
  EXPECT_EQ(OggSound::FromBytes(noise), nullptr);
  // An Ogg stream cut inside its headers.
  std::vector<std::uint8_t> ogg = EncodeSine(44100, {440, 440}, 4410);
  ogg.resize(60);
  EXPECT_EQ(OggSound::FromBytes(ogg), nullptr);
}

TEST(OggSoundTest, StereoAtTheOutputRateDecodesToEveryFrame) {
  std::vector<std::uint8_t> ogg = EncodeSine(44100, {440, 880}, 22050);
  auto sound = OggSound::FromBytes(ogg);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->rate(), 44100);
  EXPECT_EQ(sound->channels(), 2);
  // The caller's bytes may go away once the sound is made.
  std::memset(ogg.data(), 0, ogg.size());
  ogg.clear();
  ogg.shrink_to_fit();

  auto stream = sound->Open();
  ASSERT_NE(stream, nullptr);
  const auto samples = ReadAll(*stream);
  EXPECT_EQ(samples.size(), 22050u * 2);
  // A half-scale sine has an RMS of 0.5 / sqrt(2) of full scale.
  EXPECT_NEAR(Rms(samples, 0), 32767 * 0.5 / std::sqrt(2.0), 600);
  EXPECT_NEAR(Rms(samples, 1), 32767 * 0.5 / std::sqrt(2.0), 600);
}

TEST(OggSoundTest, MonoPlaysOnBothSides) {
  auto sound = OggSound::FromBytes(EncodeSine(44100, {440}, 4410));
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->channels(), 1);
  const auto samples = ReadAll(*sound->Open());
  ASSERT_EQ(samples.size(), 4410u * 2);
  for (std::size_t i = 0; i < samples.size(); i += 2) ASSERT_EQ(samples[i], samples[i + 1]);
  EXPECT_GT(Rms(samples, 0), 5000);
}

TEST(OggSoundTest, OtherRatesAreResampledToTheOutputRate) {
  // Half a second at 22,050 Hz lasts half a second at 44,100 Hz.
  auto sound = OggSound::FromBytes(EncodeSine(22050, {441, 441}, 11025));
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->rate(), 22050);
  const auto samples = ReadAll(*sound->Open());
  EXPECT_NEAR(static_cast<double>(samples.size() / 2), 22050.0, 2.0);
  // The pitch is kept: 441 Hz crosses zero upwards about 220 times in half
  // a second.
  int upwards = 0;
  for (std::size_t i = 2; i < samples.size(); i += 2) {
    if (samples[i - 2] < 0 && samples[i] >= 0) ++upwards;
  }
  EXPECT_NEAR(upwards, 220, 3);
}

TEST(OggSoundTest, RewindStartsTheSameSoundAgain) {
  auto sound = OggSound::FromBytes(EncodeSine(44100, {440, 660}, 8000));
  ASSERT_NE(sound, nullptr);
  auto stream = sound->Open();
  const auto first = ReadAll(*stream);
  ASSERT_TRUE(stream->Rewind());
  const auto second = ReadAll(*stream);
  EXPECT_EQ(first, second);
}

TEST(OggSoundTest, EachStartHasItsOwnPosition) {
  auto sound = OggSound::FromBytes(EncodeSine(44100, {440, 440}, 8000));
  ASSERT_NE(sound, nullptr);
  auto a = sound->Open();
  auto b = sound->Open();
  std::int16_t skip[1000 * 2];
  ASSERT_EQ(a->Read(skip, 1000), 1000u);
  std::int16_t fromA[10 * 2], fromB[10 * 2], reference[1010 * 2];
  a->Read(fromA, 10);
  b->Read(fromB, 10);
  sound->Open()->Read(reference, 1010);
  EXPECT_EQ(0, std::memcmp(fromB, reference, sizeof fromB));
  EXPECT_EQ(0, std::memcmp(fromA, reference + 1000 * 2, sizeof fromA));
}

}  // namespace
}  // namespace orl::platform::desktop
