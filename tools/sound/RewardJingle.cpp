// The result jingle: a quick pentatonic run that ticks upward like a score
// counter and lands on a ringing C major chord, over which a chime tree
// sparkles and fades.
#include "Compositions.h"

namespace orl::sound {

Song RewardJingle() {
  Song song;
  song.stepSamples = SampleRate / 15.0;  // the run ticks fifteen times a second
  song.bars = 3;
  song.seed = 0x6A696E67;
  song.room = {2.2f, 6000.0f, 0.02f, 250.0f, 1.0f, 0.8f};
  song.echo = {2, 0.3f, 5000.0f, 0.3f, 0.3f};

  constexpr double Land = 7;  // the chord's sixteenth
  Part run(Voice::Glockenspiel, ParseMelody("C6 D6 E6 G6 A6 C7 . C7! - - - - - - - - - - - -"));
  for (float pitch : {76.0f, 79.0f}) run.notes.push_back({Land, 12, pitch, 0.6f, 0.0f});
  run.gain = 0.5f;
  run.pan = 0.15f;
  run.reverb = 0.35f;
  run.echo = 0.15f;
  run.timing = 0.0f;
  song.parts.push_back(run);

  Part mallet(Voice::Marimba, ParseMelody("C5 D5 E5 G5 A5 C6 . C5! - - - - - - - - - - - -"));
  for (float pitch : {67.0f, 72.0f}) mallet.notes.push_back({Land, 12, pitch, 0.7f, 0.0f});
  mallet.gain = 0.5f;
  mallet.pan = -0.15f;
  mallet.reverb = 0.25f;
  mallet.timing = 0.0f;
  song.parts.push_back(mallet);

  Part chord(Voice::Strings, Sustain(ParseProgression("Cadd9", Land), 60, 76, 4, 0.8f));
  for (NoteEvent& n : chord.notes) n.steps = 12;
  chord.gain = 0.45f;
  chord.width = 0.6f;
  chord.reverb = 0.4f;
  song.parts.push_back(chord);

  Part bass(Voice::RoundBass, {{Land, 12, 48.0f, 0.9f, 0.0f}});
  bass.gain = 0.7f;
  song.parts.push_back(bass);

  // Quiet high strikes, two to a tick, running up and down once.
  Part chimes(Voice::Glockenspiel, {});
  constexpr float Tree[] = {96, 98, 100, 103, 105, 108, 110, 112, 110, 108, 105, 103};
  for (int k = 0; k < 12; ++k) {
    float pan = (k % 2 == 0 ? -0.5f : 0.5f) * (1.0f - k / 12.0f);
    chimes.notes.push_back({Land + 0.5 * k, 4, Tree[k], 0.45f - 0.02f * k, pan});
  }
  chimes.gain = 0.3f;
  chimes.reverb = 0.5f;
  chimes.timing = 0.003f;
  song.parts.push_back(chimes);

  Part shimmer(Voice::Sparkle, {{0, Land, 60.0f, 0.5f, 0.0f}});
  shimmer.gain = 0.5f;
  shimmer.reverb = 0.3f;
  song.parts.push_back(shimmer);

  Part kick(Voice::SoftKick, {{Land, 1, 60.0f, 0.7f, 0.0f}});
  kick.gain = 0.6f;
  song.parts.push_back(kick);
  return song;
}

}  // namespace orl::sound
