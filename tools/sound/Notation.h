// Music written as text: melodies and drum lines on a sixteenth-note grid,
// chord symbols, and the patterns that turn a chord progression into
// comping, arpeggios, pads and bass lines with smooth voice leading.
//
// Grid tokens: a pitch ("C5", "F#4", "Bb3") starts a note, "-" holds the
// one before, "." is a rest; "|" separates bars and is checked to close a
// bar of 16 sixteenths. A pitch may end in "!" (accent) or "?" (soft).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orl::sound {

inline constexpr int StepsPerBar = 16;

struct NoteEvent {
  double step = 0;         // start, in sixteenths from the start of the piece
  double steps = 1;        // held length in sixteenths
  float pitch = 60.0f;     // MIDI note number
  float velocity = 0.8f;   // 0..1
  float pan = 0.0f;        // added to the part's pan
};
using Notes = std::vector<NoteEvent>;

struct Chord {
  int root = 0;            // pitch class, C = 0
  std::vector<int> tones;  // semitones above the root, root included
  int bass = 0;            // pitch class of the bass note (slash chords)
};

struct ChordSpan {
  double step = 0, steps = 0;
  Chord chord;
};
using Progression = std::vector<ChordSpan>;

// "C4" is 60. Returns -1 for anything that is not a pitch.
int ParsePitch(std::string_view name);
// "F", "Dm7", "Bbmaj7", "C7sus4", "A/C#", "Gm9", ...; throws on unknown symbols.
Chord ParseChord(std::string_view symbol);
// Bars separated by "|", each with one to four chords sharing the bar
// equally; "%" repeats the chord before.
Progression ParseProgression(std::string_view text, double firstStep = 0);
// The chords that start within [fromStep, fromStep + steps).
Progression Slice(const Progression& chords, double fromStep, double steps);

// Songs are laid out in bars.
inline constexpr double Bar = StepsPerBar;
struct SectionAt {
  std::string_view chords;  // as for ParseProgression
  int bar;                  // where the section starts
};
// The sections' progressions, each from its bar, joined in order.
Progression JoinSections(std::initializer_list<SectionAt> sections);
// The chords of `bars` bars from bar `fromBar`.
Progression Section(const Progression& all, int fromBar, int bars);
// `pattern` repeated over `count` bars from bar `from`.
Notes Bars(std::string_view pattern, int from, int count);
// Unmarked notes are a little louder on the beat than between beats.
Notes ParseMelody(std::string_view text, double firstStep = 0);
// One character per sixteenth: "X" accent, "x" normal, "o" soft, "g" ghost,
// "." nothing; spaces and "|" are ignored. Each hit lasts until the next.
Notes ParseHits(std::string_view text, double firstStep = 0, float pitch = 60.0f);
// A hit pattern of any length repeated to fill exactly `bars` bars.
Notes RepeatHits(std::string_view pattern, double firstStep, int bars, float pitch = 60.0f);

// Patterns repeat over the whole progression. Voicings stay between `low`
// and `high` and move as little as possible from chord to chord.
// Rhythm characters as in ParseHits, plus "-" to hold the chord struck before.
Notes Comp(const Progression& chords, std::string_view rhythm, int low, int high, int voices);
// Whitespace-separated tokens: a digit picks a chord tone from the bottom of
// the voicing, "+" after it raises it an octave; "-" holds, "." rests. Each
// note rings at least `ring` sixteenths.
Notes Arpeggio(const Progression& chords, std::string_view pattern, int low, int high, int voices, double ring = 1);
// One chord per span, held for its whole length.
Notes Sustain(const Progression& chords, int low, int high, int voices, float velocity = 0.7f);
// Characters: "R" root (or the slash bass), "3", "5", "7" chord tones above
// it, "8" the octave, "v" the fifth below, "A" a semitone below the next
// chord's root; "-" holds, "." rests. Roots lie from `lowest` up.
Notes BassLine(const Progression& chords, std::string_view pattern, int lowest);

Notes Transposed(Notes notes, float semitones);
Notes Shifted(Notes notes, double steps);
Notes Louder(Notes notes, float factor);
// A second voice under a melody: each note becomes the nearest tone of the
// chord sounding at its start that lies at least a minor third below it.
Notes HarmonyBelow(Notes melody, const Progression& chords);
void Append(Notes& to, const Notes& more);

}  // namespace orl::sound
