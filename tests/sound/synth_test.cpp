// The sound tool: loops that play seamlessly end to start, files that come
// out the same on every build, levels that stay under the ceiling, and the
// music notation that the five sounds are written in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Compositions.h"
#include "Mastering.h"
#include "Notation.h"
#include "OggVorbis.h"
#include "Song.h"

namespace orl::sound {
namespace {

// Two bars at 120 beats a minute (two seconds) with a chord that rings past
// the end of the loop, a melody, echo and a room: every kind of tail. The
// voices use no noise, so every pass of a note sounds the same.
Song TailSong() {
  Song song;
  song.stepSamples = StepSamplesAt(120.0);
  song.bars = 2;
  song.room = {1.5f, 5000.0f, 0.02f, 200.0f, 1.0f, 1.0f};
  song.echo = {3, 0.4f, 4000.0f, 0.6f, 0.3f};
  song.bassDb = 2.0f;
  song.trebleDb = 2.0f;
  Part keys(Voice::ElectricPiano, Sustain(ParseProgression("C | F", 0), 55, 72, 4));
  keys.notes.push_back({28, 8, 48.0f, 0.9f, 0.0f});  // the last half bar, held over the end
  keys.reverb = 0.5f;
  keys.echo = 0.4f;
  Part tune(Voice::Vibraphone, ParseMelody("E5 - G5 - C6 - - - . . . . B5 - - - | A5 - - - C6 - - - F5 - - - . . A5 -"));
  tune.reverb = 0.3f;
  tune.echo = 0.5f;
  for (Part* p : {&keys, &tune}) p->timing = 0.0f, p->dynamics = 0.0f;
  song.parts = {keys, tune};
  return song;
}

// The same song written out `times` times in a row, as a one-shot.
Song Repeated(Song song, int times) {
  for (Part& part : song.parts) {
    Notes once = part.notes;
    for (int k = 1; k < times; ++k) Append(part.notes, Shifted(once, k * song.bars * StepsPerBar));
  }
  song.bars *= times;
  return song;
}

float Peak(const Stereo& s, std::size_t from, std::size_t to) {
  float peak = 0;
  for (std::size_t i = from; i < to; ++i) peak = std::max({peak, std::abs(s.left[i]), std::abs(s.right[i])});
  return peak;
}

TEST(SoundLoop, PlaysLikeTheSongRepeatedForever) {
  const Song song = TailSong();
  const Stereo loop = RenderLoop(song);
  const std::size_t n = song.Length();
  ASSERT_EQ(loop.Size(), n);
  // Played five times in a row from silence, the fourth pass has the tails
  // of the passes before ringing into it, as a looping player hears it.
  const Stereo played = RenderOnce(Repeated(song, 5), static_cast<float>(5 * n) / SampleRate);
  float worst = 0;
  for (std::size_t i = 0; i < n; ++i)
    worst = std::max({worst, std::abs(loop.left[i] - played.left[3 * n + i]), std::abs(loop.right[i] - played.right[3 * n + i])});
  EXPECT_LT(worst, 0.002f * Peak(loop, 0, n));
}

TEST(SoundLoop, TailOfTheEndSoundsAtTheStart) {
  Song song = TailSong();
  song.parts.erase(song.parts.begin() + 1, song.parts.end());
  song.parts[0].notes = {{28, 4, 60.0f, 0.9f, 0.0f}};  // only the last quarter note
  const Stereo loop = RenderLoop(song);
  EXPECT_GT(Peak(loop, 0, 2000), 0.01f);
  // and the seam is no step: no larger than the steps just before it
  const std::size_t n = loop.Size();
  float before = 0;
  for (std::size_t i = n - 64; i + 1 < n; ++i) before = std::max(before, std::abs(loop.left[i + 1] - loop.left[i]));
  EXPECT_LE(std::abs(loop.left[0] - loop.left[n - 1]), 2.0f * before);
}

TEST(SoundFiles, SameSourcesGiveTheSameBytes) {
  const Song song = TailSong();
  Stereo a = RenderLoop(song), b = RenderLoop(song);
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.right, b.right);
  EXPECT_EQ(EncodeVorbis(a, 0.35f, 77), EncodeVorbis(b, 0.35f, 77));
}

TEST(SoundFiles, OggKeepsLengthChannelsAndSerial) {
  Stereo tone(22050);
  for (std::size_t i = 0; i < tone.Size(); ++i) {
    tone.left[i] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / SampleRate);
    tone.right[i] = -tone.left[i];
  }
  const std::vector<unsigned char> file = EncodeVorbis(tone, 0.35f, 0x4F524C05);
  ASSERT_GT(file.size(), 28u);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "OggS");
  const unsigned serial = file[14] | file[15] << 8 | file[16] << 16 | static_cast<unsigned>(file[17]) << 24;
  EXPECT_EQ(serial, 0x4F524C05u);
  const Stereo decoded = DecodeVorbis(file);
  ASSERT_EQ(decoded.Size(), tone.Size());
  // the channels stay apart: right is the left turned upside down
  double sum = 0;
  for (std::size_t i = 1000; i < 20000; ++i) sum += decoded.left[i] * decoded.right[i];
  EXPECT_LT(sum, 0.0);
  EXPECT_NEAR(Measure(decoded).peakDb, GainToDb(0.5f), 0.5f);
}

TEST(SoundLevels, NormaliseReachesTheLoudnessUnderTheCeiling) {
  Stereo s(44100);
  for (std::size_t i = 0; i < s.Size(); ++i) s.left[i] = s.right[i] = 0.1f * std::sin(static_cast<float>(i) * 0.05f);
  s.left[30000] = 0.9f;  // one stray peak
  Normalise(s, {-12.0f, -1.0f, 12.0f}, false);
  const Levels levels = Measure(s);
  EXPECT_LE(levels.peakDb, -1.0f + 1e-4f);
  EXPECT_NEAR(levels.rmsDb, -12.0f, 0.3f);
}

TEST(SoundLevels, LimitingStopsAtTheMostItMay) {
  Stereo s(44100);
  for (std::size_t i = 0; i < s.Size(); ++i) s.left[i] = s.right[i] = (i % 100 == 0) ? 1.0f : 0.01f;
  Normalise(s, {-3.0f, -1.0f, 2.0f}, false);
  // the peaks could only be pushed 2 dB over the ceiling, so the RMS stays low
  EXPECT_LT(Measure(s).rmsDb, -15.0f);
  EXPECT_LE(Measure(s).peakDb, -1.0f + 1e-4f);
}

TEST(SoundLevels, LimiterGainWrapsAroundALoop) {
  auto make = [] {
    Stereo s(10000);
    for (std::size_t i = 0; i < s.Size(); ++i) s.left[i] = s.right[i] = 0.5f;
    s.left[0] = 1.0f;  // a peak on the first sample
    return s;
  };
  Stereo loop = make(), once = make();
  Limit(loop, -6.0f, true);
  Limit(once, -6.0f, false);
  // the loop's last samples lead into the peak, so they are turned down too
  EXPECT_LT(loop.right[9999], 0.49f);
  EXPECT_FLOAT_EQ(once.right[9999], 0.5f);
  EXPECT_LE(Peak(loop, 0, 10000), DbToGain(-6.0f) + 1e-6f);
}

TEST(SoundNotation, Pitches) {
  struct Case {
    const char* name;
    int pitch;
  };
  for (const Case& c : {Case{"C4", 60}, {"A4", 69}, {"Bb3", 58}, {"C#5", 73}, {"Cb4", 59}, {"B#3", 60}, {"G10", 139}, {"H4", -1}, {"C", -1}, {"Cx4", -1}})
    EXPECT_EQ(ParsePitch(c.name), c.pitch) << c.name;
}

TEST(SoundNotation, Chords) {
  struct Case {
    const char* symbol;
    int root, bass;
    std::vector<int> tones;
  };
  for (const Case& c : {Case{"Dm7", 2, 2, {0, 3, 7, 10}}, {"Bbmaj7", 10, 10, {0, 4, 7, 11}}, {"A/C#", 9, 1, {0, 4, 7}},
                        {"F#m", 6, 6, {0, 3, 7}}, {"C7sus4", 0, 0, {0, 5, 7, 10}}, {"Ebmaj9/G", 3, 7, {0, 4, 7, 11, 14}}}) {
    Chord chord = ParseChord(c.symbol);
    EXPECT_EQ(chord.root, c.root) << c.symbol;
    EXPECT_EQ(chord.bass, c.bass) << c.symbol;
    EXPECT_EQ(chord.tones, c.tones) << c.symbol;
  }
  for (const char* bad : {"Q", "Cmaj13", "C/", "C/H", "Dm7/F#x"}) EXPECT_THROW(ParseChord(bad), std::runtime_error) << bad;
}

TEST(SoundNotation, MelodyBarsMustBeWhole) {
  const Notes notes = ParseMelody("C5 - - - E5! - G5? - . . . . C6 - - - | D5 - - - - - - - - - - - - - - - |", 16);
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[0].step, 16);
  EXPECT_EQ(notes[0].steps, 4);
  EXPECT_EQ(notes[1].velocity, 1.0f);
  EXPECT_EQ(notes[2].velocity, 0.55f);
  EXPECT_EQ(notes[3].step, 28);
  EXPECT_EQ(notes[4].steps, 16);
  EXPECT_THROW(ParseMelody("C5 - - - | D5 - - - - - - - - - - - - - - - |"), std::runtime_error);
  EXPECT_THROW(ParseMelody("C5 - - - - - - - - - - - - - - - - |"), std::runtime_error);
  EXPECT_THROW(ParseMelody("- C5"), std::runtime_error);
}

TEST(SoundNotation, HitPatternsFillExactlyTheirBars) {
  // a two-bar pattern over three bars: one and a half times round
  const Notes hits = RepeatHits("X.......o....... x...............", 32, 3);
  ASSERT_EQ(hits.size(), 5u);
  EXPECT_EQ(hits[0].step, 32);
  EXPECT_EQ(hits[0].velocity, 1.0f);
  EXPECT_EQ(hits[1].step, 40);
  EXPECT_EQ(hits[2].step, 48);
  EXPECT_EQ(hits[4].step, 72);
  EXPECT_EQ(hits[4].steps, 8);  // rings until the next, at most half a bar
  EXPECT_THROW(RepeatHits("x.y.", 0, 1), std::runtime_error);
}

TEST(SoundNotation, ChordsMoveSmoothlyInsideTheirRange) {
  const Progression chords = ParseProgression("C | Am7 | F | G7 | Em | A/C# | Dm7 G7 | C");
  ASSERT_EQ(chords.size(), 9u);
  EXPECT_EQ(chords[7].step, 104);
  EXPECT_EQ(chords[7].steps, 8);
  const Notes notes = Sustain(chords, 55, 72, 4);
  ASSERT_EQ(notes.size(), 36u);
  for (std::size_t c = 0; c < chords.size(); ++c) {
    int moved = 0;
    for (std::size_t v = 0; v < 4; ++v) {
      const NoteEvent& n = notes[c * 4 + v];
      EXPECT_GE(n.pitch, 55);
      EXPECT_LE(n.pitch, 72);
      const Chord& chord = chords[c].chord;
      int interval = ((static_cast<int>(n.pitch) - chord.root) % 12 + 12) % 12;
      EXPECT_NE(std::find_if(chord.tones.begin(), chord.tones.end(), [&](int t) { return t % 12 == interval; }), chord.tones.end());
      if (c > 0) moved += static_cast<int>(std::abs(n.pitch - notes[(c - 1) * 4 + v].pitch));
    }
    EXPECT_LE(moved, 10) << "chord " << c;
  }
}

TEST(SoundNotation, BassLineFollowsTheChords) {
  const Progression chords = ParseProgression("C | A/C# | F G");
  const Notes bass = BassLine(chords, "R-.5....8.....A.", 36);
  // bar 1: C, G, C an octave up, then the approach to C# (C)
  ASSERT_GE(bass.size(), 4u);
  EXPECT_EQ(bass[0].pitch, 36);
  EXPECT_EQ(bass[0].steps, 2);
  EXPECT_EQ(bass[1].pitch, 43);
  EXPECT_EQ(bass[2].pitch, 48);
  EXPECT_EQ(bass[3].pitch, 36);
  // bar 2 starts on the slash bass C#
  EXPECT_EQ(bass[4].pitch, 37);
  // the last approach leads around to the first chord again
  EXPECT_EQ(bass.back().pitch, 35);
}

TEST(SoundNotation, HarmonyTakesChordTonesBelowTheTune) {
  const Progression chords = ParseProgression("Bm | G");
  const Notes tune = ParseMelody("B5 - - - D6 - - - F#5 - - - A5 - - - | G5 - - - B5 - - - E5 - - - D6 - - - |");
  const Notes harmony = HarmonyBelow(tune, chords);
  const float expected[] = {78, 83, 74, 78, 74, 79, 71, 83};  // F#5 B5 D5 F#5 | D5 G5 B4 B5
  ASSERT_EQ(harmony.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(harmony[i].pitch, expected[i]) << i;
}

// The game's own five sounds: every line of music parses, the loops last
// one to two and a half minutes, and each track has bass, harmony, melody
// and drums.
TEST(SoundCompositions, MusicIsCompleteAndTheRightLength) {
  auto isDrum = [](Voice v) { return v >= Voice::Kick; };
  for (Song (*compose)() : {MenuMusic, FirstGameTrack, SecondGameTrack}) {
    const Song song = compose();
    const double seconds = static_cast<double>(song.Length()) / SampleRate;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 150.0);
    int drums = 0, lowNotes = 0, chordNotes = 0, tuneNotes = 0;
    for (const Part& part : song.parts) {
      for (const NoteEvent& n : part.notes) {
        EXPECT_GE(n.step, 0);
        EXPECT_LT(n.step, song.bars * StepsPerBar);
        if (isDrum(part.voice)) ++drums;
        else if (n.pitch < 52) ++lowNotes;
        else if (n.pitch < 72) ++chordNotes;
        else ++tuneNotes;
      }
    }
    EXPECT_GT(drums, 100);
    EXPECT_GT(lowNotes, 50);
    EXPECT_GT(chordNotes, 100);
    EXPECT_GT(tuneNotes, 50);
  }
  for (Song (*compose)() : {RewardJingle, CollectChime}) EXPECT_FALSE(compose().parts.empty());
}

}  // namespace
}  // namespace orl::sound
