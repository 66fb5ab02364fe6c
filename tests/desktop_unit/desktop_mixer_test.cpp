// The mixer's channels: handles, once and looped play, pause, stop, volume
// and how they add up in the mixed stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/desktop/Mixer.h"

namespace orl::platform::desktop {
namespace {

// `frames` stereo frames of one constant sample value.
class ConstantSound final : public SoundSource {
 public:
  // Every sample is the same, so a test can read volume and sums straight from the output without
  // minding the position.
  ConstantSound(std::int16_t value, std::size_t frames) : value_(value), frames_(frames) {}

  // Each call gives a stream with its own position, so several channels can play one sound
  // independently.
  std::unique_ptr<PcmStream> Open() const override {
    return std::make_unique<Stream>(value_, frames_);
  }

 private:
  class Stream final : public PcmStream {
   public:
    Stream(std::int16_t value, std::size_t frames) : value_(value), left_(frames), total_(frames) {}
    std::size_t Read(std::int16_t* out, std::size_t frames) override {
      // Returns fewer frames than asked for once the sound runs out, and 0 after that; this is how
      // the reader learns of the end.
      const std::size_t n = std::min(frames, left_);
      // A frame is a left and a right sample side by side, hence twice as many values as frames.
      for (std::size_t i = 0; i < n * 2; ++i) out[i] = value_;
      left_ -= n;
      return n;
    }
    // Makes the full length available again, which a looped sound needs after its end.
    bool Rewind() override {
      left_ = total_;
      return true;
    }

   private:
    std::int16_t value_;
    std::size_t left_, total_;
  };

  std::int16_t value_;
  std::size_t frames_;
};

// A sound whose frames count up from 1 (left and right alike).
class RampSound final : public SoundSource {
 public:
  // Each frame's value tells its position, so skipped, repeated or misplaced frames show up in the
  // mixed output.
  explicit RampSound(std::size_t frames) : frames_(frames) {}
  std::unique_ptr<PcmStream> Open() const override { return std::make_unique<Stream>(frames_); }

 private:
  class Stream final : public PcmStream {
   public:
    explicit Stream(std::size_t frames) : total_(frames) {}
    std::size_t Read(std::int16_t* out, std::size_t frames) override {
      std::size_t n = 0;
      for (; n < frames && position_ < total_; ++n, ++position_) {
        // Counting from 1 keeps the first frame apart from silence, which is 0.
        out[n * 2] = out[n * 2 + 1] = static_cast<std::int16_t>(position_ + 1);
      }
      return n;
    }
    bool Rewind() override {
      position_ = 0;
      return true;
    }

   private:
    std::size_t total_, position_ = 0;
  };
  std::size_t frames_;
};

// kMissing gets no sound in SetUp. Tests of unknown sounds rely on that, and two others put a
// sound of their own there.
constexpr int kMusic = 0, kJingle = 3, kCollect = 4, kMissing = 9;

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mixer.SetSound(kMusic, std::make_shared<ConstantSound>(1000, 100));
    mixer.SetSound(kJingle, std::make_shared<ConstantSound>(2000, 50));
    mixer.SetSound(kCollect, std::make_shared<RampSound>(10));
  }

  // The left samples of the next `frames` frames.
  std::vector<std::int16_t> Mix(std::size_t frames) {
    // Mixing moves every playing channel on, so successive calls return successive parts of the
    // stream.
    std::vector<std::int16_t> stereo(frames * 2);
    mixer.Mix(stereo.data(), frames);
    std::vector<std::int16_t> left(frames);
    for (std::size_t i = 0; i < frames; ++i) {
      // An expectation because googletest's fatal assertions cannot be used in a function that
      // returns a value.
      EXPECT_EQ(stereo[i * 2], stereo[i * 2 + 1]) << "frame " << i;
      left[i] = stereo[i * 2];
    }
    return left;
  }

  Mixer mixer;
};

// Handles count starts, not sounds: the same sound started twice gets two handles, and a different
// one continues the numbering.
TEST_F(MixerTest, EveryStartGetsANewHandleCountingFromOne) {
  EXPECT_EQ(mixer.Play(kMusic, true, 100), 1);
  EXPECT_EQ(mixer.Play(kMusic, true, 100), 2);
  EXPECT_EQ(mixer.Play(kCollect, false, 25), 3);
}

// 0 stands for no channel, and the failed start uses up no handle: the next start still gets 1.
TEST_F(MixerTest, StartingASoundThatDoesNotExistGivesNoChannel) {
  EXPECT_EQ(mixer.Play(kMissing, false, 100), 0);
  EXPECT_EQ(mixer.Play(kMusic, false, 100), 1);
}

TEST_F(MixerTest, SoundPlayedOnceStopsAtItsEnd) {
  const auto channel = mixer.Play(kJingle, false, 100);
  // Takes 49 of the 50 frames, so the sound must still count as playing with a single frame left.
  const auto first = Mix(49);
  EXPECT_EQ(first.front(), 2000);
  EXPECT_EQ(first.back(), 2000);
  EXPECT_EQ(mixer.Status(kJingle, channel), SoundStatus::Playing);
  const auto rest = Mix(4);
  EXPECT_EQ(rest[0], 2000);  // frame 50, its last
  EXPECT_EQ(rest[1], 0);
  EXPECT_EQ(mixer.Status(kJingle, channel), SoundStatus::Stopped);
}

TEST_F(MixerTest, LoopedSoundStartsAgainWithoutAGap) {
  const auto channel = mixer.Play(kCollect, true, 100);
  // 25 frames of a 10-frame sound pass its end twice within one call; frame 11 must be 1 again,
  // with no silent frame between.
  const auto mixed = Mix(25);
  const std::vector<std::int16_t> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3,
                                              4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5};
  EXPECT_EQ(mixed, expected);
  EXPECT_EQ(mixer.Status(kCollect, channel), SoundStatus::Playing);
}

TEST_F(MixerTest, VolumeScalesAndIsClampedToHundred) {
  struct Case {
    std::int64_t volume;
    std::int16_t sample;
  };
  for (const Case c : {Case{100, 1000}, Case{25, 250}, Case{0, 0}, Case{150, 1000},
                       Case{-5, 0}}) {
    // A new mixer for each case, since the looped sound of the case before would otherwise add to
    // the sample.
    Mixer own;
    own.SetSound(kMusic, std::make_shared<ConstantSound>(1000, 100));
    const auto channel = own.Play(kMusic, true, c.volume);
    // The volume is clamped when stored, not only when mixed: 150 reads back as 100 and -5 as 0.
    // At 25 the sample 1000 becomes 250.
    EXPECT_EQ(own.Volume(channel), std::clamp<std::int64_t>(c.volume, 0, 100));
    std::int16_t out[2] = {};
    own.Mix(out, 1);
    EXPECT_EQ(out[0], c.sample) << "volume " << c.volume;
  }
}

TEST_F(MixerTest, ChannelsAddUpAndTheSumIsClipped) {
  mixer.SetSound(kMissing, std::make_shared<ConstantSound>(30000, 100));
  mixer.Play(kMusic, true, 100);
  mixer.Play(kJingle, true, 100);
  EXPECT_EQ(Mix(1)[0], 3000);
  mixer.Play(kMissing, true, 100);
  // The sum is 1000 + 2000 + 30000 = 33000, above the largest 16-bit sample; it has to stop at
  // 32767 instead of wrapping to a negative value.
  EXPECT_EQ(Mix(1)[0], 32767);
}

TEST_F(MixerTest, PausedChannelIsSilentAndResumesWhereItWas) {
  const auto channel = mixer.Play(kCollect, false, 100);
  EXPECT_EQ(Mix(3), (std::vector<std::int16_t>{1, 2, 3}));
  mixer.Pause(kCollect, channel);
  EXPECT_EQ(mixer.Status(kCollect, channel), SoundStatus::Paused);
  EXPECT_EQ(Mix(3), (std::vector<std::int16_t>{0, 0, 0}));
  mixer.Resume(kCollect, channel);
  EXPECT_EQ(mixer.Status(kCollect, channel), SoundStatus::Playing);
  // Goes on with 4, although three frames were mixed during the pause: a paused channel does not
  // read from its stream.
  EXPECT_EQ(Mix(3), (std::vector<std::int16_t>{4, 5, 6}));
}

TEST_F(MixerTest, ResumeActsOnlyOnAPausedChannelAndPauseOnlyOnAPlayingOne) {
  const auto channel = mixer.Play(kJingle, false, 100);
  mixer.Resume(kJingle, channel);
  EXPECT_EQ(mixer.Status(kJingle, channel), SoundStatus::Playing);
  mixer.Stop(kJingle, channel);
  // Pausing a stopped channel must leave it stopped; if it became paused, a later Resume could
  // bring it back.
  mixer.Pause(kJingle, channel);
  EXPECT_EQ(mixer.Status(kJingle, channel), SoundStatus::Stopped);
}

// Apart from Stop, these calls go by the handle, and the sound number only has to name an existing
// sound.
TEST_F(MixerTest, ChannelCallsActWhateverSoundPlaysOnTheChannel) {
  // The game asks about the music channel naming either music number.
  const auto channel = mixer.Play(kMusic, true, 100);
  EXPECT_EQ(mixer.Status(kJingle, channel), SoundStatus::Playing);
  mixer.Pause(kJingle, channel);
  EXPECT_EQ(mixer.Status(kMusic, channel), SoundStatus::Paused);
  mixer.Resume(kCollect, channel);
  EXPECT_EQ(mixer.Status(kMusic, channel), SoundStatus::Playing);
  mixer.SetVolume(kJingle, 40, channel);
  EXPECT_EQ(mixer.Volume(channel), 40);
  // ... but the sound named has to exist.
  EXPECT_EQ(mixer.Status(kMissing, channel), SoundStatus::Stopped);
  mixer.Pause(kMissing, channel);
  EXPECT_EQ(mixer.Status(kMusic, channel), SoundStatus::Playing);
}

TEST_F(MixerTest, StopWithAHandleStopsOnlyWhenThatSoundPlaysThere) {
  const auto music = mixer.Play(kMusic, true, 100);
  // Unlike Pause and SetVolume, Stop ignores a handle whose channel plays another sound, so the
  // music goes on.
  mixer.Stop(kJingle, music);
  EXPECT_EQ(mixer.Status(kMusic, music), SoundStatus::Playing);
  mixer.Stop(kMusic, music);
  EXPECT_EQ(mixer.Status(kMusic, music), SoundStatus::Stopped);
  EXPECT_EQ(Mix(1)[0], 0);
}

// A handle of -1 means every channel of the sound, for Status as well as Stop. The music runs
// alongside to show that other sounds are left alone.
TEST_F(MixerTest, StopWithoutAHandleStopsTheSoundOnAllItsChannels) {
  const auto a = mixer.Play(kCollect, true, 100);
  const auto b = mixer.Play(kCollect, true, 100);
  const auto music = mixer.Play(kMusic, true, 100);
  EXPECT_EQ(mixer.Status(kCollect, -1), SoundStatus::Playing);
  mixer.Stop(kCollect, -1);
  EXPECT_EQ(mixer.Status(kCollect, a), SoundStatus::Stopped);
  EXPECT_EQ(mixer.Status(kCollect, b), SoundStatus::Stopped);
  EXPECT_EQ(mixer.Status(kCollect, -1), SoundStatus::Stopped);
  EXPECT_EQ(mixer.Status(kMusic, music), SoundStatus::Playing);
}

// With one channel paused and one playing the answer is Playing; Paused is reported only once both
// are paused.
TEST_F(MixerTest, StatusOfAllChannelsOfASoundPrefersPlayingOverPaused) {
  const auto a = mixer.Play(kMusic, true, 100);
  const auto b = mixer.Play(kMusic, true, 100);
  mixer.Pause(kMusic, a);
  EXPECT_EQ(mixer.Status(kMusic, -1), SoundStatus::Playing);
  mixer.Pause(kMusic, b);
  EXPECT_EQ(mixer.Status(kMusic, -1), SoundStatus::Paused);
}

TEST_F(MixerTest, UnknownHandlesAreStopped) {
  // 0 is also what a failed Play returns, so its result can be passed on to Status without a
  // check.
  EXPECT_EQ(mixer.Status(kMusic, 0), SoundStatus::Stopped);
  EXPECT_EQ(mixer.Status(kMusic, 77), SoundStatus::Stopped);
  // -1 lies outside the range 0 to 100, so an unknown handle cannot be mistaken for a silent
  // channel.
  EXPECT_EQ(mixer.Volume(77), -1);
}

TEST_F(MixerTest, CreatingASoundAnewStopsWhatPlayedUnderItsNumber) {
  const auto channel = mixer.Play(kMusic, true, 100);
  mixer.SetSound(kMusic, std::make_shared<ConstantSound>(7, 10));
  EXPECT_EQ(mixer.Status(kMusic, channel), SoundStatus::Stopped);
  // The output is 0 rather than 7: replacing a sound ends its channels and does not start the new
  // one on them.
  EXPECT_EQ(Mix(1)[0], 0);
}

TEST_F(MixerTest, WhenAllChannelsAreTakenTheOldestEffectMakesRoom) {
  const auto music = mixer.Play(kMusic, true, 100);
  std::vector<std::int64_t> effects;
  // Starts at 1 because the music already holds a channel, so the loop fills exactly the rest.
  // Nothing is mixed meanwhile, so no effect can end by itself and free one.
  for (std::size_t i = 1; i < Mixer::kChannelCount; ++i) {
    effects.push_back(mixer.Play(kJingle, false, 100));
  }
  const auto extra = mixer.Play(kCollect, false, 100);
  EXPECT_GT(extra, 0);
  // The music was started earlier still, yet the first effect gives way: the looped music is
  // passed over when a channel has to be freed.
  EXPECT_EQ(mixer.Status(kJingle, effects.front()), SoundStatus::Stopped);
  EXPECT_EQ(mixer.Status(kJingle, effects.back()), SoundStatus::Playing);
  EXPECT_EQ(mixer.Status(kMusic, music), SoundStatus::Playing);
  EXPECT_EQ(mixer.Status(kCollect, extra), SoundStatus::Playing);
}

TEST_F(MixerTest, FinishedChannelsAreReused) {
  for (int i = 0; i < 100; ++i) {
    const auto channel = mixer.Play(kCollect, false, 100);
    // 20 frames run well past the sound's 10, so each round ends with its channel finished.
    Mix(20);
    ASSERT_EQ(mixer.Status(kCollect, channel), SoundStatus::Stopped);
  }
  const auto music = mixer.Play(kMusic, true, 100);
  EXPECT_EQ(mixer.Status(kMusic, music), SoundStatus::Playing);
}

TEST_F(MixerTest, MixesMoreFramesThanOneChunkAtOnce) {
  // A ramp of 3000 distinct values lets every frame be checked, so a frame lost or doubled where
  // the mixer goes from one chunk to the next would show.
  mixer.SetSound(kMissing, std::make_shared<RampSound>(3000));
  mixer.Play(kMissing, false, 100);
  const auto mixed = Mix(4000);
  for (std::size_t i = 0; i < 3000; ++i) ASSERT_EQ(mixed[i], static_cast<std::int16_t>(i + 1));
  // The last 1000 frames lie behind the end of the sound and must be silent, without leftovers
  // from earlier chunks.
  for (std::size_t i = 3000; i < 4000; ++i) ASSERT_EQ(mixed[i], 0);
}

}  // namespace
}  // namespace orl::platform::desktop
