// Ogg Vorbis sounds from memory: checked when created, decoded as they play,
// turned into stereo at the output rate.
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "platform/desktop/OggSound.h"

namespace orl::platform::desktop {
namespace {

// An Ogg Vorbis stream of `frames` frames: channel c holds a sine of
// `hertz[c]` at half scale.
std::vector<std::uint8_t> EncodeSine(int rate, std::vector<double> hertz, long frames) {
  const int channels = static_cast<int>(hertz.size());
  vorbis_info info;
  vorbis_info_init(&info);
  EXPECT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.6f), 0);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::vector<std::uint8_t> bytes;
  auto append = [&](const ogg_page& page) {
    bytes.insert(bytes.end(), page.header, page.header + page.header_len);
    bytes.insert(bytes.end(), page.body, page.body + page.body_len);
  };
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  auto drain = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) append(page);
      }
    }
  };
  constexpr long kBlock = 1024;
  for (long done = 0; done < frames; done += kBlock) {
    const long n = std::min(kBlock, frames - done);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    for (int c = 0; c < channels; ++c) {
      for (long i = 0; i < n; ++i) {
        buffer[c][i] = static_cast<float>(
            0.5 * std::sin(2 * std::numbers::pi * hertz[c] * double(done + i) / rate));
      }
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    drain();
  }
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return bytes;
}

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
