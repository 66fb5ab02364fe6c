// "music3.ogg", the second in-game track: a bouncy island groove in B-flat
// major at 126 beats a minute. Steel pan over offbeat organ chords, an
// octave bass and a soft four-on-the-floor. Six sections of eight bars:
// kalimba verse, steel-pan verse, bridge, chorus, breakdown, chorus in
// harmony, which leads back to the kalimba verse.
#include "Compositions.h"

namespace orl::sound {

namespace {

// Each progression spans eight bars, matching the spacing of the sections in Chords. A tune laid
// over one must keep to the same eight bars.
constexpr const char* Verse = "Bb | Gm7 | Eb | F | Bb | Gm7 | Cm7 | F7";
// Two chords in the last bar share it, eight sixteenths each, so the suspension resolves halfway.
// Bb/D puts D in the bass line wherever its pattern says "R".
constexpr const char* Bridge = "Gm7 | Dm7 | Ebmaj7 | Bb/D | Cm7 | Dm7 | Ebmaj7 | F7sus4 F7";
constexpr const char* Chorus = "Ebmaj7 | F7 | Dm7 | Gm7 | Cm7 | F7 | Bb | Bb";

constexpr const char* KalimbaTune =
    "D5 - - - F5 - - - Bb5 - - - . . . . | G5 - - - F5 - - - D5 - - - . . . . | "
    "Eb5 - - - G5 - - - Bb5 - - - . . . . | A5 - - - . . . . C5 - - - . . . . | "
    "D5 - - - F5 - - - Bb5 - - - D6 - - - | Bb5 - - - A5 - - - G5 - - - . . . . | "
    "G5 - - - Eb5 - - - C5 - - - . . . . | F5 - - - A5 - - - C6 - - - Eb5 - - - |";

// The syncopation comes from the third note: in the first bar notes start on sixteenths 0, 2, 5,
// 8, 12 and 14.
constexpr const char* VerseTune =
    "D5 - F5 - . Bb5 - - D6 - - - C6 - Bb5 - | G5 - - - . . F5 - G5 - Bb5 - - - . . | "
    "G5 - Bb5 - . Eb6 - - D6 - - - C6 - Bb5 - | A5 - - - . . F5 - C6 - - - . . . . | "
    "D5 - F5 - . Bb5 - - D6 - - - F6 - D6 - | Bb5 - - - . . A5 - G5 - F5 - G5 - . . | "
    "Eb5 - G5 - . C6 - - Bb5 - - - G5 - Eb5 - | F5 - - - . . A5 - C6 - - - Eb6 - - - |";

constexpr const char* BridgeTune =
    "Bb5 - - - - - A5 - Bb5 - D6 - - - . . | C6 - - - - - A5 - F5 - - - . . . . | "
    "G5 - - - - - F5 - G5 - Bb5 - - - . . | F5 - - - - - D5 - Bb4 - - - . . . . | "
    "Eb5 - - - - - D5 - Eb5 - G5 - - - . . | F5 - - - - - D5 - F5 - A5 - - - . . | "
    "G5 - - - - - Bb5 - D6 - - - - - - - | C6 - - - Bb5 - - - A5 - - - C6 - - - |";

// The last bar holds its note for half the bar and rests for the other half, leaving a gap before
// the next section.
constexpr const char* ChorusTune =
    "G5 - Bb5 - . D6 - - C6 - Bb5 - G5 - - - | A5 - C6 - . F6 - - Eb6 - C6 - A5 - - - | "
    "F5 - A5 - . D6 - - C6 - A5 - F5 - - - | G5 - - - - - - - . . Bb5 - A5 - G5 - | "
    "Eb5 - G5 - . C6 - - Bb5 - G5 - Eb5 - - - | F5 - A5 - . C6 - - Eb6 - D6 - C6 - - - | "
    "D6 - - - - - C6 - Bb5 - - - F5 - - - | Bb5 - - - - - - - . . . . . . . . |";

Progression Chords() {
  return JoinSections({{Verse, 0}, {Verse, 8}, {Bridge, 16}, {Chorus, 24}, {Verse, 32}, {Chorus, 40}});
}

}  // namespace

// Every part reads the same progression and is placed by absolute bar numbers, so moving or
// resizing a section means changing the ranges in each part as well as in Chords.
Song SecondGameTrack() {
  Song song;
  song.stepSamples = StepSamplesAt(126.0);
  // 48 bars are 192 beats, about 91 seconds at this tempo.
  song.bars = 48;
  song.swing = 0.1f;
  song.seed = 0x67616D32;
  song.room = {1.6f, 6000.0f, 0.015f, 300.0f, 0.9f, 0.75f};
  song.echo = {3, 0.3f, 4000.0f, 0.55f, 0.3f};
  song.trebleDb = 2.0f;
  const Progression chords = Chords();

  // Chords fall on sixteenths 2, 6, 10 and 14, between the beats, and the hold makes each last
  // two.
  Part organ(Voice::Organ, Comp(Section(chords, 0, 32), "..x-..x-..x-..x-", 58, 74, 3));
  // For the first half of the breakdown the chords move onto the beat and ring for half a bar
  // each.
  Append(organ.notes, Comp(Section(chords, 32, 4), "x-------x-------", 58, 74, 3));
  Append(organ.notes, Comp(Section(chords, 36, 12), "..x-..x-..x-..x-", 58, 74, 3));
  organ.gain = 0.5f;
  organ.pan = -0.25f;
  organ.reverb = 0.25f;
  organ.autoPanRate = 0.5f;
  organ.autoPanDepth = 0.2f;
  song.parts.push_back(organ);

  Part pad(Voice::WarmPad, Sustain(Section(chords, 16, 32), 60, 77, 3, 0.5f));
  Append(pad.notes, Sustain(Section(chords, 40, 8), 60, 77, 3, 0.5f));
  pad.gain = 0.3f;
  pad.width = 0.8f;
  pad.reverb = 0.4f;
  song.parts.push_back(pad);

  // 34 is the B-flat below C2, so the home chord's root sits at the very bottom of the range.
  Part bass(Voice::OctaveBass, BassLine(Section(chords, 0, 24), "R-.R..8.R-.R..5.", 34));
  Append(bass.notes, BassLine(Section(chords, 24, 8), "R.8.R.8.R.8.R.8.", 34));
  // Only two long roots a bar here, while the kick is silent; the verse pattern returns with the
  // kick at bar 36.
  Append(bass.notes, BassLine(Section(chords, 32, 4), "R-------R-------", 34));
  Append(bass.notes, BassLine(Section(chords, 36, 4), "R-.R..8.R-.R..5.", 34));
  Append(bass.notes, BassLine(Section(chords, 40, 8), "R.8.R.8.R.8.R.8.", 34));
  bass.gain = 0.6f;
  song.parts.push_back(bass);

  Part kalimba(Voice::Kalimba, ParseMelody(KalimbaTune, 0 * Bar));
  // The sixteen tokens fill one bar with eighth notes that climb and fall through the voicing. A
  // ring of 2 carries each note across the rest after it.
  Append(kalimba.notes, Arpeggio(Section(chords, 16, 8), "0 . 1 . 2 . 1 . 0 . 1 . 2 . 3 .", 62, 79, 4, 2));
  Append(kalimba.notes, ParseMelody(KalimbaTune, 32 * Bar));
  // The tune is placed at bar 40 before harmonising because the chord is looked up by each note's
  // start step. Its first G5, over Ebmaj7, becomes Eb5, four semitones lower. The factor keeps
  // this voice under the steel pan.
  Append(kalimba.notes, Louder(HarmonyBelow(ParseMelody(ChorusTune, 40 * Bar), chords), 0.8f));
  kalimba.gain = 0.55f;
  kalimba.pan = 0.3f;
  kalimba.reverb = 0.3f;
  kalimba.echo = 0.2f;
  song.parts.push_back(kalimba);

  // Silent in bars 0 to 7 and 32 to 39, where the kalimba has the tune.
  Part pan(Voice::SteelPan, ParseMelody(VerseTune, 8 * Bar));
  Append(pan.notes, ParseMelody(BridgeTune, 16 * Bar));
  Append(pan.notes, ParseMelody(ChorusTune, 24 * Bar));
  Append(pan.notes, ParseMelody(ChorusTune, 40 * Bar));
  pan.gain = 0.9f;
  pan.pan = 0.05f;
  pan.reverb = 0.3f;
  pan.echo = 0.15f;
  song.parts.push_back(pan);

  Part kick(Voice::Kick, Bars("x...x...x...x...", 0, 32));
  // The gap from bar 32 to 35 thins out the breakdown; the beat is back four bars before the last
  // chorus.
  Append(kick.notes, Bars("x...x...x...x...", 36, 12));
  kick.gain = 0.5f;
  song.parts.push_back(kick);

  Part clap(Voice::Clap, Bars("....x.......x...", 8, 24));
  Append(clap.notes, Bars("....x.......x...", 36, 12));
  // Soft extra claps on sixteenths 10, 13 and 15 lead out of these bars. They miss the regular
  // claps on 4 and 12, so no hit is doubled.
  for (int bar : {15, 23, 47}) Append(clap.notes, ParseHits("..........o..o.o", bar * Bar));
  clap.gain = 0.9f;
  clap.pan = -0.05f;
  clap.reverb = 0.3f;
  song.parts.push_back(clap);

  // Closed and open hats share one rhythm and take turns: the open one replaces this in both
  // choruses, bars 24 to 31 and 40 to 47.
  Part hat(Voice::ClosedHat, Bars("..x...x...x...x.", 0, 24));
  Append(hat.notes, Bars("..x...x...x...x.", 32, 8));
  hat.gain = 0.8f;
  hat.pan = 0.35f;
  song.parts.push_back(hat);

  Part open(Voice::OpenHat, Bars("..x...x...x...x.", 24, 8));
  Append(open.notes, Bars("..x...x...x...x.", 40, 8));
  open.gain = 0.6f;
  open.pan = 0.35f;
  open.reverb = 0.1f;
  song.parts.push_back(open);

  Part shaker(Voice::Shaker, Bars("xgogxgogxgogxgog", 16, 16));
  Append(shaker.notes, Bars("xgogxgogxgogxgog", 40, 8));
  shaker.gain = 0.6f;
  shaker.pan = -0.4f;
  song.parts.push_back(shaker);

  // Each swell ends exactly where a new section begins. The first starts at step 120 and lasts 8,
  // reaching step 128, which is bar 8; the others fill the whole bar before each chorus.
  Part swell(Voice::Sparkle, {{7 * Bar + 8, 8, 60.0f, 0.45f, 0.0f}, {23 * Bar, 16, 60.0f, 0.7f, 0.0f}, {39 * Bar, 16, 60.0f, 0.6f, 0.0f}});
  swell.gain = 0.8f;
  swell.reverb = 0.4f;
  song.parts.push_back(swell);
  return song;
}

}  // namespace orl::sound
