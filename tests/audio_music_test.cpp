// Which music plays when, the sound effects and the M, N and volume keys,
// checked against the sound service's recorded calls.
#include <gtest/gtest.h>

#include <vector>

#include "audio/Music.h"
#include "display/AssetNumbers.h"
#include "play_fixture.h"

namespace orl::test {
namespace {

using platform::Key;
using platform::SoundStatus;
using platform::headless::SoundCall;

// Drives the game through PlayFixture and compares its music and effects with what the headless
// sound service recorded. The helpers filter the recorded calls by kind and sound in their
// original order, so a test can count plays or look at the first and last call, while MusicPlaying
// and MusicSound ask for the present state of the music channel. Starting a track moves the music
// to a new channel number, so tests copy the old number before they check what became of it. The
// record runs from the fixture's start-up, so some tests clear it first.
std::vector<SoundCall> CallsOf(const PlayFixture& f, SoundCall::Kind kind) {
  std::vector<SoundCall> calls;
  for (const SoundCall& call : f.tg.host->soundCalls())
    if (call.kind == kind) calls.push_back(call);
  return calls;
}

std::vector<SoundCall> PlaysOf(const PlayFixture& f, int sound) {
  std::vector<SoundCall> calls;
  for (const SoundCall& call : CallsOf(f, SoundCall::Play))
    if (call.sound == sound) calls.push_back(call);
  return calls;
}

// Reads the channel number afresh on each call, so it follows the music when it moves to another
// channel.
bool MusicPlaying(PlayFixture& f) {
  return f.tg.host->ChannelStatus(f.game().audio.MusicChannel) == SoundStatus::Playing;
}
int MusicSound(PlayFixture& f) { return f.tg.host->ChannelSound(f.game().audio.MusicChannel); }

TEST(AudioMusic, MenuMusicPlaysFromTheStart) {
  PlayFixture f;
  const auto plays = PlaysOf(f, SoundMusic1);
  // ASSERT ends the test here on a wrong count, so plays[0] is not read from an empty list.
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].flags, 3);
  EXPECT_EQ(plays[0].volume, 100);
  EXPECT_EQ(plays[0].channel, f.game().audio.MusicChannel);
  EXPECT_TRUE(MusicPlaying(f));
  EXPECT_EQ(MusicSound(f), SoundMusic1);
}

TEST(AudioMusic, EachBoardPlaysItsTrackAlone) {
  struct Case {
    int level;
    std::int64_t mode;
    int track;
  };
  // Odd levels play SoundMusic2 and even ones SoundMusic3; the quick modes are listed one by one.
  // Neighbouring cases such as 1 and 25 share a track, so a new board is also checked to start its
  // track anew when the track stays the same.
  const Case cases[] = {
      {1, LevelGame, SoundMusic2},  {25, LevelGame, SoundMusic2}, {24, LevelGame, SoundMusic3},
      {2, LevelGame, SoundMusic3},  {13, LevelGame, SoundMusic2}, {0, QuickEasy, SoundMusic2},
      {0, QuickMedium, SoundMusic3}, {0, QuickHard, SoundMusic2}, {0, QuickInsane, SoundMusic3},
  };
  PlayFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.mode));
    const std::int64_t before = f.game().audio.MusicChannel;
    if (c.level > 0)
      f.DealLevel(c.level);
    else
      f.DealQuick(c.mode);
    EXPECT_EQ(f.game().audio.GameTrack, c.track);
    EXPECT_EQ(MusicSound(f), c.track);
    EXPECT_TRUE(MusicPlaying(f));
    EXPECT_NE(f.game().audio.MusicChannel, before);
    // The track before must be stopped, or two would sound together.
    EXPECT_EQ(f.tg.host->ChannelStatus(before), SoundStatus::Stopped);
    EXPECT_EQ(f.tg.host->ChannelVolume(f.game().audio.MusicChannel), 100);
  }
}

TEST(AudioMusic, RestartKeepsTheTrackAndRetryStartsItAgain) {
  PlayFixture f;
  f.StartLevel(2);
  const std::int64_t channel = f.game().audio.MusicChannel;
  f.tg.TapKey(Key::Escape);
  f.tg.Frames(25);
  const ButtonRecord& restart = f.game().menus.InGameButtons[2];
  f.tg.MoveMouse((restart.Left + restart.Right) / 2, (restart.Top + restart.Bottom) / 2);
  f.tg.Click((restart.Left + restart.Right) / 2, (restart.Top + restart.Bottom) / 2);
  ASSERT_TRUE(f.tg.RunUntil([](Game& g) { return g.shell.ScreenState == GetReady; }, 40));
  // The same channel and a single recorded play show that the restart left the music running
  // instead of starting it again.
  EXPECT_EQ(f.game().audio.MusicChannel, channel);
  EXPECT_TRUE(MusicPlaying(f));
  EXPECT_EQ(PlaysOf(f, SoundMusic3).size(), 1u);

  ASSERT_TRUE(f.RunToPlaying());
  // Setting the count by hand and calling FinishBoard ends the board without playing it through.
  f.play().Collected = 15;
  FinishBoard(f.game());
  EXPECT_FALSE(MusicPlaying(f));
  f.tg.Frames(25);
  const ButtonRecord& retry = f.play().FinishedButtons[2];
  f.tg.MoveMouse((retry.Left + retry.Right) / 2, (retry.Top + retry.Bottom) / 2);
  f.tg.Click((retry.Left + retry.Right) / 2, (retry.Top + retry.Bottom) / 2);
  ASSERT_TRUE(f.tg.RunUntil([](Game& g) { return g.shell.ScreenState == GetReady; }, 40));
  EXPECT_NE(f.game().audio.MusicChannel, channel);
  EXPECT_TRUE(MusicPlaying(f));
  EXPECT_EQ(MusicSound(f), SoundMusic3);
  // One play from the first start and one from the retry; the restart in between added none.
  EXPECT_EQ(PlaysOf(f, SoundMusic3).size(), 2u);
}

TEST(AudioMusic, ResultPanelsAreSilentButForTheJingle) {
  PlayFixture f;
  f.game().settings.MusicVolume = 40;
  f.StartLevel(1);
  // Drops the plays of the menu and board music, so the counts below cover the result panel alone.
  f.tg.host->ClearSoundCalls();
  f.play().Collected = 9;
  FinishBoard(f.game());
  EXPECT_FALSE(MusicPlaying(f));
  const auto jingles = PlaysOf(f, SoundJingle);
  ASSERT_EQ(jingles.size(), 1u);
  EXPECT_EQ(jingles[0].flags, 2);
  // The jingle takes its loudness from the music volume.
  EXPECT_EQ(jingles[0].volume, 40);
  f.tg.Frames(60);
  // Counts plays of any sound: 60 frames on the panel add nothing to the jingle.
  EXPECT_EQ(CallsOf(f, SoundCall::Play).size(), 1u);

  // Leaving for the main menu brings back the menu music.
  f.tg.TapKey(Key::Escape);
  EXPECT_TRUE(MusicPlaying(f));
  EXPECT_EQ(MusicSound(f), SoundMusic1);
  EXPECT_EQ(f.tg.host->ChannelVolume(f.game().audio.MusicChannel), 40);
}

TEST(AudioMusic, SoundsKeySilencesOnlyTheEffects) {
  PlayFixture f;
  f.StartLevel(1);
  f.tg.TapKey(Key::N);
  EXPECT_EQ(f.game().settings.Sounds, 0);
  f.tg.host->ClearSoundCalls();
  const std::int64_t a = f.game().assets.TileSprites[0];
  // The deal may put any kinds here, so three cells are made alike to be sure that clicking them
  // collects.
  for (std::int64_t c = 0; c < 3; ++c) f.play().Cell(c, 0).Kind = a;
  f.ClickCell(0, 0);
  f.ClickCell(1, 0);
  f.ClickCell(2, 0);
  // Proves that a collection took place; without it the empty record below would prove nothing
  // about the collect sound.
  ASSERT_EQ(f.play().Collected, 3);
  EXPECT_TRUE(MusicPlaying(f));
  FinishBoard(f.game());
  // Covers both the collect sound and the jingle of FinishBoard.
  EXPECT_TRUE(CallsOf(f, SoundCall::Play).empty());
  f.tg.TapKey(Key::N);
  EXPECT_EQ(f.game().settings.Sounds, 1);
}

TEST(AudioMusic, MusicKeyOnTheMainMenuStopsAndRestartsOnANewChannel) {
  PlayFixture f;
  const std::int64_t first = f.game().audio.MusicChannel;
  f.tg.TapKey(Key::M);
  EXPECT_EQ(f.game().settings.Music, 0);
  EXPECT_EQ(f.tg.host->ChannelStatus(first), SoundStatus::Stopped);
  f.tg.TapKey(Key::M);
  EXPECT_EQ(f.game().settings.Music, 1);
  EXPECT_NE(f.game().audio.MusicChannel, first);
  EXPECT_TRUE(MusicPlaying(f));
  EXPECT_EQ(MusicSound(f), SoundMusic1);
  // A second play, not a resume: switching the music back on starts the track from a fresh call.
  EXPECT_EQ(PlaysOf(f, SoundMusic1).size(), 2u);
}

TEST(AudioMusic, MusicKeyDuringABoardSwitchesTheGameTrack) {
  PlayFixture f;
  f.StartLevel(24);
  f.tg.TapKey(Key::M);
  EXPECT_FALSE(MusicPlaying(f));
  f.tg.TapKey(Key::M);
  EXPECT_TRUE(MusicPlaying(f));
  EXPECT_EQ(MusicSound(f), SoundMusic3);
  // Also while the get-ready panel shows: the board's track, not the menu's.
  f.DealLevel(3);
  f.tg.Frames(5);
  f.tg.TapKey(Key::M);
  EXPECT_FALSE(MusicPlaying(f));
  // MusicPlaying is also false for a paused channel, so the status is checked to be a real stop.
  EXPECT_EQ(f.tg.host->ChannelStatus(f.game().audio.MusicChannel), SoundStatus::Stopped);
  f.tg.TapKey(Key::M);
  // Level 3 is odd, hence SoundMusic2, where level 24 above gave SoundMusic3.
  EXPECT_EQ(MusicSound(f), SoundMusic2);
  EXPECT_TRUE(MusicPlaying(f));
}

TEST(AudioMusic, VolumeKeysStepOncePerFrameWithinTheirRange) {
  PlayFixture f;
  f.StartLevel(1);
  f.tg.host->ClearSoundCalls();
  f.tg.host->HoldKey(Key::KeypadPlus, true);
  f.tg.Frames(10);
  f.tg.host->HoldKey(Key::KeypadPlus, false);
  f.tg.Frames(1);  // the release
  EXPECT_EQ(f.game().settings.MusicVolume, 100);
  // At the top of the range a held key changes nothing and makes no calls either.
  EXPECT_TRUE(CallsOf(f, SoundCall::Volume).empty());

  f.tg.host->HoldKey(Key::KeypadMinus, true);
  f.tg.Frames(30);
  EXPECT_EQ(f.game().settings.MusicVolume, 70);
  const auto volumes = CallsOf(f, SoundCall::Volume);
  // 30 frames lower the volume by 30 steps, and each step sets the volume for both board and menu
  // track on the one music channel: 30 x 2 = 60.
  ASSERT_EQ(volumes.size(), 60u);
  EXPECT_EQ(volumes[0].sound, SoundMusic2);
  EXPECT_EQ(volumes[1].sound, SoundMusic1);
  for (const SoundCall& call : volumes) EXPECT_EQ(call.channel, f.game().audio.MusicChannel);
  EXPECT_EQ(volumes.back().volume, 70);
  f.tg.Frames(100);
  EXPECT_EQ(f.game().settings.MusicVolume, 0);
  // Of these 100 frames only 70 still lower the volume, from 70 to 0; with the 30 before, 100
  // steps x 2 = 200 calls.
  EXPECT_EQ(CallsOf(f, SoundCall::Volume).size(), 200u);
  EXPECT_EQ(f.tg.host->ChannelVolume(f.game().audio.MusicChannel), 0);
  f.tg.host->HoldKey(Key::KeypadMinus, false);

  f.tg.host->HoldKey(Key::KeypadPlus, true);
  f.tg.Frames(120);
  EXPECT_EQ(f.game().settings.MusicVolume, 100);
  // 100 of the 120 frames raise the volume, adding 200 calls; the last 20 are at the limit and add
  // none.
  EXPECT_EQ(CallsOf(f, SoundCall::Volume).size(), 400u);
}

TEST(AudioMusic, MusicOffAtStartIsSilentUntilTheMusicKey) {
  TestGameOptions options = FastGameOptions();
  // The preferences text begins with a UTF-8 byte order mark and an empty line, ahead of the
  // section that turns the music off.
  options.prefsNextToProgram = "\xEF\xBB\xBF\n[Settings]\nMusic = 0\n";
  PlayFixture f(options);
  ASSERT_EQ(f.game().settings.Music, 0);
  EXPECT_TRUE(CallsOf(f, SoundCall::Play).empty());
  f.StartLevel(1);
  EXPECT_TRUE(CallsOf(f, SoundCall::Play).empty());
  f.tg.TapKey(Key::Escape);  // in-game menu: a board moment
  f.tg.TapKey(Key::M);
  EXPECT_TRUE(MusicPlaying(f));
  // The key starts the track of level 1, although that track has not been played before in this
  // run.
  EXPECT_EQ(MusicSound(f), SoundMusic2);
}

TEST(AudioMusic, PausedMusicIsStoppedWhenABoardTakesTheChannel) {
  PlayFixture f;
  const std::int64_t menuChannel = f.game().audio.MusicChannel;
  PauseMusic(f.game());
  EXPECT_EQ(f.tg.host->ChannelStatus(menuChannel), SoundStatus::Paused);
  ResumeMusic(f.game());
  EXPECT_EQ(f.tg.host->ChannelStatus(menuChannel), SoundStatus::Playing);
  PauseMusic(f.game());
  f.DealLevel(1);
  // Stopped, not merely still paused: the old channel must not keep the menu track waiting.
  EXPECT_EQ(f.tg.host->ChannelStatus(menuChannel), SoundStatus::Stopped);
  EXPECT_TRUE(MusicPlaying(f));
  // A restart with its track paused starts it afresh rather than staying silent.
  const std::int64_t boardChannel = f.game().audio.MusicChannel;
  PauseMusic(f.game());
  // KeepMusic lets a running track go on, as in the restart test; here the track is paused, so
  // StartBoard has to stop its channel and play on another.
  f.play().KeepMusic = 1;
  StartBoard(f.game());
  f.play().KeepMusic = 0;
  EXPECT_EQ(f.tg.host->ChannelStatus(boardChannel), SoundStatus::Stopped);
  EXPECT_TRUE(MusicPlaying(f));
}

}  // namespace
}  // namespace orl::test
