// The result jingle: a quick pentatonic run that ticks upward like a score
// counter, landing on a ringing C major chord with a shimmer.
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
  Part run(Voice::Glockenspiel, ParseMelody("C6 D6 E6 G6 A6 C7 . C7! - - - - - - - - - - - - - - - -"));
  Append(run.notes, ParseMelody(". . . . . . . E6 - - - - - - - - - - - - - - - - G6 - - - - - - - - - - - - - - - -"));
  run.gain = 0.5f;
  run.pan = 0.15f;
  run.reverb = 0.35f;
  run.echo = 0.15f;
  run.timing = 0.0f;
  song.parts.push_back(run);

  Part mallet(Voice::Marimba, ParseMelody("C5 D5 E5 G5 A5 C6 . C5! - - - - - - - - - - -"));
  Append(mallet.notes, ParseMelody(". . . . . . . G5 - - - - - - - - - - - C6 - - - - - - - - - - -"));
  mallet.gain = 0.5f;
  mallet.pan = -0.15f;
  mallet.reverb = 0.25f;
  mallet.timing = 0.0f;
  song.parts.push_back(mallet);

  Part chord(Voice::Strings, Sustain(ParseProgression("Cadd9", Land), 60, 76, 4, 0.8f));
  for (NoteEvent& n : chord.notes) n.steps = 14;
  chord.gain = 0.45f;
  chord.width = 0.6f;
  chord.reverb = 0.4f;
  song.parts.push_back(chord);

  Part bass(Voice::RoundBass, {{Land, 14, 48.0f, 0.9f, 0.0f}});
  bass.gain = 0.7f;
  song.parts.push_back(bass);

  Part shimmer(Voice::Sparkle, {{0, Land, 60.0f, 0.7f, 0.0f}});
  shimmer.gain = 0.7f;
  shimmer.reverb = 0.4f;
  song.parts.push_back(shimmer);

  Part kick(Voice::SoftKick, {{Land, 1, 60.0f, 0.7f, 0.0f}});
  kick.gain = 0.6f;
  song.parts.push_back(kick);
  return song;
}

}  // namespace orl::sound
