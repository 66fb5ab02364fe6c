// "music2.ogg", the first in-game track: a bright folk-pop tune in D major
// at 108 beats a minute. A nylon guitar picks arpeggios throughout; the
// marimba has the verses, a soft synth lead the climb and the chorus.
// Six sections of eight bars: verse, verse with drums, climb, chorus, a
// lighter verse, and the chorus in harmony, which leads back to the verse.
#include "Compositions.h"

namespace orl::sound {

namespace {

// Two chords in a bar share it equally, so A7sus4 and A7 last eight steps apiece. The text must
// come to eight bars, because Chords() starts the next section eight bars on without checking.
constexpr const char* Verse = "D | Bm | G | A | D | Bm | Em7 | A7sus4 A7";
constexpr const char* Climb = "Em7 | F#m | G | A | Em7 | F#m | G | Asus4 A";
// A slash chord changes what the bass plays for R. Over A/C# the guitar and strings still voice a
// plain A.
constexpr const char* Chorus = "D | A/C# | Bm | F#m | G | D/F# | Em7 | A7";

// ParseMelody throws when a bar does not hold sixteen words, so a changed rhythm must be made up
// with holds or rests.
constexpr const char* VerseTune =
    "A5 - F#5 - A5 - D6 - - - A5 - F#5 - E5 - | F#5 - D5 - F#5 - B5 - - - A5 - F#5 - D5 - | "
    "G5 - B5 - D6 - - - B5 - - - G5 - A5 - | A5 - - - - - - - . . E5 - F#5 - G5 - | "
    "A5 - F#5 - A5 - D6 - - - A5 - F#5 - E5 - | F#5 - D5 - F#5 - B5 - - - C#6 - D6 - B5 - | "
    "G5 - - - E5 - G5 - B5 - - - A5 - G5 - | A5 - - - - - - - G5 - - - E5 - C#5 - |";

// The first four bars match VerseTune. The last bar holds A5 for eight steps and rests for eight,
// which clears the way for the lead's entry at bar 16.
constexpr const char* VerseTuneAgain =
    "A5 - F#5 - A5 - D6 - - - A5 - F#5 - E5 - | F#5 - D5 - F#5 - B5 - - - A5 - F#5 - D5 - | "
    "G5 - B5 - D6 - - - B5 - - - G5 - A5 - | A5 - - - - - - - . . E5 - F#5 - G5 - | "
    "D6 - - - A5 - F#5 - A5 - D6 - E6 - F#6 - | D6 - - - B5 - - - F#5 - - - B5 - A5 - | "
    "G5 - E5 - G5 - B5 - D6 - - - B5 - G5 - | A5 - - - - - - - . . . . . . . . |";

constexpr const char* ClimbTune =
    "B5 - - - - - - - G5 - - - E5 - - - | A5 - - - - - - - C#6 - - - A5 - - - | "
    "B5 - - - - - A5 - G5 - - - D5 - - - | E5 - - - - - - - C#5 - - - E5 - - - | "
    "B5 - - - - - - - D6 - - - B5 - - - | C#6 - - - - - - - E6 - - - C#6 - - - | "
    "D6 - - - - - B5 - G5 - - - B5 - - - | D6 - - - - - - - C#6 - - - E6 - - - |";

// The lead plays this as written, the marimba an octave lower, and the harmony is derived from it,
// so a change here moves all three.
constexpr const char* ChorusTune =
    "D6 - - - - - C#6 - D6 - - - A5 - - - | C#6 - - - - - B5 - C#6 - - - E5 - - - | "
    "B5 - - - - - A5 - B5 - - - F#5 - - - | A5 - - - - - F#5 - A5 - - - C#6 - - - | "
    "B5 - - - - - A5 - G5 - - - D6 - - - | A5 - - - - - F#5 - D5 - - - A5 - - - | "
    "G5 - - - - - F#5 - E5 - - - B5 - - - | C#6 - - - - - B5 - A5 - - - G5 - - - |";

// These start bars have to agree with the bar offsets given to the tunes below and with song.bars.
// The last chorus starts at bar 40 and ends at 48.
Progression Chords() {
  return JoinSections({{Verse, 0}, {Verse, 8}, {Climb, 16}, {Chorus, 24}, {Verse, 32}, {Chorus, 40}});
}

}  // namespace

Song FirstGameTrack() {
  Song song;
  song.stepSamples = StepSamplesAt(108.0);
  song.bars = 48;
  song.swing = 0.04f;
  song.seed = 0x67616D31;
  song.room = {1.8f, 5500.0f, 0.018f, 250.0f, 1.0f, 0.8f};
  song.echo = {3, 0.28f, 3500.0f, 0.5f, 0.3f};
  song.trebleDb = 1.0f;
  const Progression chords = Chords();

  // Digits pick voices from the bottom of a four-note voicing. The opening D is voiced A3 D4 F#4
  // A4, so "0 . 2 . 1 3 2" plays A3, F#4, D4, A4, F#4. The final 3 lets a note ring at least three
  // steps, over the notes that follow.
  Part guitar(Voice::Pluck, Arpeggio(chords, "0 . 2 . 1 3 2 . 0 . 2 . 1 3 2 1", 55, 76, 4, 3));
  guitar.gain = 1.1f;
  guitar.pan = -0.35f;
  guitar.reverb = 0.25f;
  guitar.echo = 0.08f;
  guitar.dynamics = 0.15f;
  song.parts.push_back(guitar);

  Part strings(Voice::Strings, Sustain(Section(chords, 16, 32), 62, 81, 3, 0.55f));
  Append(strings.notes, Sustain(Section(chords, 40, 8), 62, 81, 3, 0.6f));
  strings.gain = 0.35f;
  strings.width = 0.6f;
  strings.reverb = 0.35f;
  song.parts.push_back(strings);

  // R follows the slash bass, but 8 and 5 count from the chord's root. With 38 as the lowest note,
  // A/C# gives R = 49 (C#), 8 = 57 (A) and 5 = 52 (E).
  Part bass(Voice::SynthBass, BassLine(Section(chords, 0, 32), "R-.RR-R.R-.R8-5-", 38));
  Append(bass.notes, BassLine(Section(chords, 32, 4), "R-------R-----5-", 38));
  Append(bass.notes, BassLine(Section(chords, 36, 12), "R-.RR-R.R-.R8-5-", 38));
  bass.gain = 1.2f;
  song.parts.push_back(bass);

  Part marimba(Voice::Marimba, ParseMelody(VerseTune, 0 * Bar));
  Append(marimba.notes, ParseMelody(VerseTuneAgain, 8 * Bar));
  // An octave under the lead and at 0.7 of its velocity, the marimba thickens the chorus tune
  // without covering it: an on-beat 0.8 becomes 0.56.
  Append(marimba.notes, Louder(Transposed(ParseMelody(ChorusTune, 24 * Bar), -12.0f), 0.7f));
  Append(marimba.notes, Louder(ParseMelody(VerseTune, 32 * Bar), 0.85f));
  Append(marimba.notes, Louder(Transposed(ParseMelody(ChorusTune, 40 * Bar), -12.0f), 0.7f));
  marimba.gain = 0.74f;
  marimba.pan = 0.2f;
  marimba.reverb = 0.25f;
  marimba.echo = 0.12f;
  song.parts.push_back(marimba);

  Part glock(Voice::Glockenspiel, Louder(Transposed(ParseMelody(VerseTune, 32 * Bar), 12.0f), 0.5f));
  glock.gain = 0.3f;
  glock.pan = 0.4f;
  glock.reverb = 0.4f;
  song.parts.push_back(glock);

  Part lead(Voice::SoftLead, ParseMelody(ClimbTune, 16 * Bar));
  Append(lead.notes, ParseMelody(ChorusTune, 24 * Bar));
  Append(lead.notes, ParseMelody(ChorusTune, 40 * Bar));
  lead.gain = 1.1f;
  lead.pan = 0.05f;
  lead.reverb = 0.25f;
  lead.echo = 0.15f;
  song.parts.push_back(lead);

  // HarmonyBelow looks up chords by absolute step, so the tune must be parsed at bar 40 and given
  // the whole progression. The first D6 over D becomes A5.
  Part harmony(Voice::SoftLead, HarmonyBelow(ParseMelody(ChorusTune, 40 * Bar), chords));
  harmony.gain = 0.8f;
  harmony.pan = -0.3f;
  harmony.reverb = 0.3f;
  song.parts.push_back(harmony);

  Part kick(Voice::Kick, Bars("X.......X.......", 0, 8));
  // This pattern is 32 characters long and so repeats every two bars. The kick then rests for bars
  // 32 to 35.
  Append(kick.notes, Bars("X.....x.X.......X.....x.X.x.....", 8, 24));
  Append(kick.notes, Bars("X.......X.......", 36, 4));
  Append(kick.notes, Bars("X.....x.X.......X.....x.X.x.....", 40, 8));
  kick.gain = 0.36f;
  song.parts.push_back(kick);

  Part snare(Voice::Snare, Bars("....X.......X...", 8, 24));
  Append(snare.notes, Bars("....x.......x...", 36, 4));
  Append(snare.notes, Bars("....X.......X...", 40, 8));
  // The backbeat above starts at bar 8, so this lead-in bar carries its own accent on the second
  // beat.
  Append(snare.notes, ParseHits("....X.......o.oo", 7 * Bar));
  // The fills close a section on steps 13 to 15, which the backbeat leaves empty, so no step is
  // struck twice.
  for (int bar : {15, 23, 31, 39, 47}) Append(snare.notes, ParseHits(".............ooo", bar * Bar));
  snare.gain = 0.9f;
  snare.pan = 0.05f;
  snare.reverb = 0.2f;
  song.parts.push_back(snare);

  Part hat(Voice::ClosedHat, Bars("x.o.x.o.x.o.x.o.", 0, 24));
  Append(hat.notes, Bars("xgogxgogxgogxgog", 24, 8));
  Append(hat.notes, Bars("..o...o...o...o.", 32, 8));
  Append(hat.notes, Bars("xgogxgogxgogxgog", 40, 8));
  hat.gain = 0.45f;
  hat.pan = 0.3f;
  song.parts.push_back(hat);

  Part open(Voice::OpenHat, Bars("..............x.", 24, 8));
  Append(open.notes, Bars("..............x.", 40, 8));
  open.gain = 0.3f;
  open.pan = 0.3f;
  open.reverb = 0.15f;
  song.parts.push_back(open);

  // Start and length are chosen so that the swells end exactly where a section begins: at bars 16,
  // 24 and 40.
  Part swell(Voice::Sparkle, {{15 * Bar + 8, 8, 60.0f, 0.5f, 0.0f}, {23 * Bar, 16, 60.0f, 0.7f, 0.0f}, {39 * Bar + 8, 8, 60.0f, 0.6f, 0.0f}});
  swell.gain = 0.8f;
  swell.reverb = 0.4f;
  song.parts.push_back(swell);
  return song;
}

}  // namespace orl::sound
