// "music1.ogg", the menu music: a lazy, swung electric-piano groove in F
// major at 84 beats a minute. Four sections of eight bars: a quiet opening
// with vibraphone calls, the flute theme, a bridge that starts on the fourth,
// and the theme again embellished, which leads back to the opening.
#include "Compositions.h"

namespace orl::sound {

namespace {

// The harmony moves in half bars where a bar names two chords: Gm7 C7 changes at step 8. Three of
// the four sections use this text.
constexpr const char* Verse = "Fmaj7 | Am7 | Bbmaj7 | Gm7 C7 | Fmaj7 | Am7 D7 | Gm7 | Bbmaj7 C7sus4";
constexpr const char* Bridge = "Bbmaj7 | C6 | Am7 | Dm9 | Gm7 | Am7 | Bbmaj7 | Csus4 C7";

// Odd bars rest for eight steps, so the calls answer the keys. In the sixth bar F#5 enters at step
// 8 together with D7, whose third it is; moving either alone would make them clash.
constexpr const char* Calls =
    ". . . . . . . . C5 - A4 - C5 - E5 - | E5 - - - - - - - . . . . . . . . | "
    ". . . . . . . . D5 - F5 - A5 - G5 - | G5 - - - - - - - E5 - - - . . . . | "
    ". . . . . . . . C5 - A4 - C5 - E5 - | G5 - - - - - - - F#5 - - - . . . . | "
    ". . . . . . . . D5 - F5 - Bb5 - A5 - | A5 - - - - - - - G5 - - - . . . . |";

constexpr const char* Theme =
    "A5 - - - - - G5 - A5 - C6 - - - - - | E5 - - - - - G5 - A5 - - - - - . . | "
    "F5 - - - - - D5 - F5 - A5 - - - G5 - | G5 - - - - - - - E5 - - - D5 - C5 - | "
    "A5 - - - - - G5 - A5 - C6 - - - D6 - | E6 - - - - - D6 - C6 - - - A5 - - - | "
    "Bb5 - - - A5 - G5 - F5 - - - G5 - - - | A5 - - - - - - - G5 - - - F5 - G5 - |";

// The first, third and fifth bars begin with two rests, so the phrases start after the beat, on
// top of a chord already struck.
constexpr const char* BridgeTune =
    ". . F5 - Bb5 - - - A5 - Bb5 - D6 - - - | C6 - - - - - A5 - G5 - - - E5 - - - | "
    ". . E5 - A5 - - - G5 - A5 - C6 - - - | E6 - - - - - D6 - C6 - - - A5 - - - | "
    ". . G5 - Bb5 - - - A5 - Bb5 - D6 - - - | C6 - - - - - A5 - G5 - - - E5 - - - | "
    "F5 - - - - - - - D5 - F5 - A5 - - - | G5 - - - F5 - - - E5 - - - G5 - - - |";

// Keeps the outline and the chords of Theme but fills its long notes. The vibraphone doubles it,
// so changes here reach both parts.
constexpr const char* ThemeAgain =
    "A5 - - C6 - - G5 - A5 - C6 - E6 - - - | E6 - - - D6 - C6 - A5 - - - G5 - . . | "
    "F5 - - - - - D5 - F5 - A5 - C6 - Bb5 - | G5 - - - - - F5 - E5 - - - D5 - C5 - | "
    "A5 - - C6 - - G5 - A5 - C6 - F6 - E6 - | E6 - - - - - D6 - C6 - - - F#5 - A5 - | "
    "Bb5 - - - A5 - G5 - F5 - D5 - F5 - G5 - | A5 - - - - - - - G5 - - - F5 - G5 - |";

// The tunes below are placed by these same start bars: 8 for the theme, 16 for the bridge and 24
// for the return.
Progression Chords() {
  return JoinSections({{Verse, 0}, {Verse, 8}, {Bridge, 16}, {Verse, 24}});
}

}  // namespace

Song MenuMusic() {
  Song song;
  song.stepSamples = StepSamplesAt(84.0);
  song.bars = 32;
  song.swing = 0.14f;
  song.seed = 0x6D656E75;
  song.room = {2.4f, 4500.0f, 0.025f, 220.0f, 1.1f, 0.9f};
  song.echo = {3, 0.32f, 3000.0f, 0.6f, 0.4f};
  song.bassDb = 1.5f;
  song.trebleDb = 3.0f;
  const Progression chords = Chords();

  Part keys(Voice::ElectricPiano);
  // The strokes fall on steps 0, 6, 8 and 14 and last 6, 2, 6 and 2. The one on step 8 catches the
  // second chord of a split bar.
  keys.notes = Comp(Section(chords, 0, 16), "x-----x-x-----o-", 53, 72, 4);
  // In the bridge's last bar the stroke on step 6 is written four steps long, but Comp cuts it to
  // two because Csus4 ends at step 8. C7 first sounds at step 10.
  Append(keys.notes, Comp(Section(chords, 16, 8), "x-----o---x---o-", 53, 72, 4));
  Append(keys.notes, Comp(Section(chords, 24, 8), "x-----x-x-----o-", 53, 72, 4));
  keys.gain = 0.27f;
  keys.reverb = 0.3f;
  keys.autoPanRate = 0.18f;
  keys.autoPanDepth = 0.35f;
  song.parts.push_back(keys);

  Part pad(Voice::WarmPad);
  pad.notes = Sustain(chords, 57, 76, 3, 0.55f);
  pad.gain = 0.3f;
  pad.width = 0.7f;
  pad.reverb = 0.4f;
  song.parts.push_back(pad);

  Part bass(Voice::RoundBass);
  // The pattern spans two bars and ends in A, a half step under the next chord's bass. It needs
  // the whole progression: after the last chord A wraps to the opening Fmaj7 and plays 40, leading
  // to F at 41.
  bass.notes = BassLine(chords, "R-----.5R-----8-R-----.5R---5-A-", 36);
  bass.gain = 0.95f;
  song.parts.push_back(bass);

  Part flute(Voice::Flute);
  // The flute enters at bar 8, after the vibraphone's calls have had the opening to themselves.
  flute.notes = ParseMelody(Theme, 8 * Bar);
  Append(flute.notes, ParseMelody(BridgeTune, 16 * Bar));
  Append(flute.notes, ParseMelody(ThemeAgain, 24 * Bar));
  flute.gain = 0.58f;
  flute.pan = 0.1f;
  flute.reverb = 0.3f;
  flute.echo = 0.16f;
  flute.timing = 0.006f;
  song.parts.push_back(flute);

  Part vibes(Voice::Vibraphone);
  vibes.notes = ParseMelody(Calls, 0);
  // Parsed at bar 24 to line up with the flute, then dropped an octave and softened, so it shadows
  // the melody. From bar 8 to 23 the vibraphone is silent.
  Append(vibes.notes, Louder(Transposed(ParseMelody(ThemeAgain, 24 * Bar), -12.0f), 0.6f));
  vibes.gain = 0.5f;
  vibes.pan = -0.3f;
  vibes.reverb = 0.35f;
  vibes.echo = 0.2f;
  song.parts.push_back(vibes);

  Part kick(Voice::SoftKick);
  kick.notes = Bars("X.........x.....X.........x..o..", 0, 32);
  kick.gain = 0.85f;
  song.parts.push_back(kick);

  Part rim(Voice::Rim);
  // The second number is a count of bars, not an end: 28 bars from bar 4 reach the end of the song
  // at 32.
  rim.notes = Bars("....x.......x...", 4, 28);
  // The two extra hits land on steps 14 and 15, which the main pattern leaves free, in the last
  // bar before the bridge, the return and the loop's restart.
  for (int bar : {15, 23, 31}) Append(rim.notes, ParseHits("..............oo", bar * Bar));
  rim.gain = 1.0f;
  rim.pan = 0.15f;
  rim.reverb = 0.25f;
  song.parts.push_back(rim);

  Part brush(Voice::Brush);
  brush.notes = Bars("....o.......o..g", 8, 24);
  brush.gain = 1.3f;
  brush.pan = -0.1f;
  brush.reverb = 0.2f;
  song.parts.push_back(brush);

  Part hat(Voice::ClosedHat);
  hat.notes = Bars("x.g.o.g.x.g.o.gg", 0, 32);
  hat.gain = 0.8f;
  hat.pan = 0.3f;
  hat.reverb = 0.1f;
  song.parts.push_back(hat);

  Part shaker(Voice::Shaker);
  shaker.notes = Bars("..o...o...o...o.", 8, 24);
  shaker.gain = 0.7f;
  shaker.pan = -0.35f;
  song.parts.push_back(shaker);

  Part swell(Voice::Sparkle);
  // Both swells start halfway through a bar and last eight steps, so they end as the flute theme
  // enters at bar 8 and returns at bar 24.
  swell.notes = {{23 * Bar + 8, 8, 60.0f, 0.6f, 0.0f}, {7 * Bar + 8, 8, 60.0f, 0.45f, 0.0f}};
  swell.gain = 0.85f;
  swell.reverb = 0.4f;
  song.parts.push_back(swell);
  return song;
}

}  // namespace orl::sound
