/*
 * Turns short texts into timed notes: chord symbols into a Progression, melodies and drum patterns
 * into Notes, and a Progression plus a pattern into chords, arpeggios or a bass line. Positions
 * are absolute steps from the start of the song and are kept through slicing and joining, so
 * separately parsed parts line up. The functions that play chords share VoiceChord, which picks
 * pitches near the previous voicing. Malformed text generally throws std::runtime_error, which
 * stops the composition instead of giving wrong notes.
 */
#include "Notation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace orl::sound {

namespace {

// The words are views into the caller's text, which has to outlive them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\n' && text[i] != '\t') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

int PitchClass(char letter) {
  static constexpr int Classes[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (letter < 'A' || letter > 'G') return -1;
  return Classes[letter - 'A'];
}

// Pitch class with accidental from the start of `text`; `used` gets the length.
int ReadPitchClass(std::string_view text, std::size_t& used) {
  // Returns -1 for anything that does not start with A to G and leaves `used` alone. A flat adds
  // 11 instead of taking 1, which keeps the sum positive: Bb is 11 + 11 = 22, or 10 after the
  // remainder.
  if (text.empty()) return -1;
  int pc = PitchClass(text[0]);
  if (pc < 0) return -1;
  used = 1;
  if (text.size() > 1 && text[1] == '#') pc += 1, used = 2;
  else if (text.size() > 1 && text[1] == 'b') pc += 11, used = 2;
  return pc % 12;
}

float Velocity(char mark) {
  switch (mark) {
    case 'X': return 1.0f;
    case 'x': return 0.8f;
    case 'o': return 0.58f;
    case 'g': return 0.35f;
    default: return 0.0f;
  }
}

// Expects spans in time order and at least one of them. A step past the end gets the last chord,
// and one in a gap gets the chord after it. The small tolerance absorbs rounding when three chords
// share a bar at 5.33 steps each. The reference points into `chords`, which Arpeggio and BassLine
// rely on.
const ChordSpan& ChordAt(const Progression& chords, double step) {
  for (const ChordSpan& span : chords)
    if (step < span.step + span.steps - 1e-9) return span;
  return chords.back();
}

double TotalSteps(const Progression& chords) {
  return chords.empty() ? 0.0 : chords.back().step + chords.back().steps - chords.front().step;
}

// The chord's pitch classes, thinned to at most `count`: the fifth goes
// first, then the root (the bass has it), the third and seventh stay.
std::vector<int> VoicingClasses(const Chord& chord, int count) {
  std::vector<int> tones = chord.tones;
  auto drop = [&](int interval) {
    auto it = std::find(tones.begin(), tones.end(), interval);
    if (it != tones.end() && static_cast<int>(tones.size()) > count) tones.erase(it);
  };
  // A tone is dropped only while there are too many. For m9 and three voices {0, 3, 7, 10, 14}
  // becomes {3, 10, 14}. m7b5 has no 7, so it loses just the root.
  drop(7);
  drop(0);
  while (static_cast<int>(tones.size()) > count) tones.pop_back();
  std::vector<int> classes;
  for (int t : tones) classes.push_back((chord.root + t) % 12);
  std::sort(classes.begin(), classes.end());
  // The remainder folds a ninth, 14, onto 2. Sorted unique classes let VoiceChord stack upward
  // from any of them.
  classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
  return classes;
}

std::vector<int> VoiceChord(const Chord& chord, int low, int high, int count, const std::vector<int>& previous) {
  // Close position from each chord tone upward; with fewer tones than
  // voices the lowest ones repeat an octave higher.
  std::vector<int> classes = VoicingClasses(chord, count);
  const double centre = 0.5 * (low + high);
  std::vector<int> best;
  double bestCost = 1e30;
  // Tries every chord tone as the lowest note in ten octaves and keeps the cheapest stack that
  // fits the range. On equal cost the first one found stays.
  for (std::size_t rotation = 0; rotation < classes.size(); ++rotation) {
    for (int octave = 0; octave < 10; ++octave) {
      std::vector<int> notes;
      int last = -1;
      for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
        int pc = classes[(rotation + k) % classes.size()];
        int pitch = octave * 12 + pc;
        while (pitch <= last) pitch += 12;
        notes.push_back(pitch);
        last = pitch;
      }
      if (notes.front() < low || notes.back() > high) continue;
      double mean = 0;
      for (int n : notes) mean += n;
      mean /= static_cast<double>(notes.size());
      double cost = 0.4 * std::abs(mean - centre);
      // Moving a voice costs 1 a semitone, being off centre 0.4. After A3 D4 F#4 A4 between 55 and
      // 76, Bm as B3 D4 F#4 B4 costs 4.4 and as D4 F#4 B4 D5 20.1. With no previous voicing of the
      // same size, only the centre counts.
      if (previous.size() == notes.size())
        for (std::size_t k = 0; k < notes.size(); ++k) cost += std::abs(notes[k] - previous[k]);
      if (cost < bestCost) bestCost = cost, best = notes;
    }
  }
  if (best.empty()) throw std::runtime_error("no voicing fits the range");
  return best;
}

// Gives the one pitch of that class within the octave starting at `lowest`. For F# (6) and 38 the
// inner remainder is -8, adding 12 makes 4, and the result is 42.
int RootPitch(int pitchClass, int lowest) { return lowest + ((pitchClass - lowest) % 12 + 12) % 12; }

// The choices are in order of preference, and the first one the chord contains wins.
int ToneAbove(const Chord& chord, std::initializer_list<int> choices, int fallback) {
  for (int c : choices)
    if (std::find(chord.tones.begin(), chord.tones.end(), c) != chord.tones.end()) return c;
  return fallback;
}

// Length of a struck note: itself plus the holds after it, stopping at the
// end of the pattern.
int HeldSteps(const std::vector<std::string_view>& tokens, std::size_t at) {
  int steps = 1;
  while (at + steps < tokens.size() && tokens[at + steps] == "-") ++steps;
  return steps;
}

std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> tokens;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] != ' ' && text[i] != '|' && text[i] != '\n') tokens.push_back(text.substr(i, 1));
  return tokens;
}

}  // namespace

// Returns the MIDI number, with C4 as 60, or -1 for a bad name or a missing octave. A5 is 12 * 6 +
// 9 = 81.
int ParsePitch(std::string_view name) {
  std::size_t used = 0;
  int pc = ReadPitchClass(name, used);
  if (pc < 0 || used >= name.size()) return -1;
  int octave = 0;
  for (std::size_t i = used; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    octave = octave * 10 + (name[i] - '0');
  }
  // "Cb4" and "B#3" belong to the neighbouring octave.
  if (name[0] == 'C' && name[1] == 'b') octave -= 1;
  // B# has wrapped to class 0, so B#3 needs octave 4 to come out as 60.
  if (name[0] == 'B' && name[1] == '#') octave += 1;
  return 12 * (octave + 1) + pc;
}

Chord ParseChord(std::string_view symbol) {
  struct Quality {
    std::string_view name;
    std::vector<int> tones;
  };
  // Intervals count semitones above the root. A ninth is written 14 and not 2, which lets
  // HarmonyBelow pass over it. The table is built on the first call, and the language guards that
  // step when two threads compose at once.
  static const Quality Qualities[] = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},       {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},    {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},       {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},      {"7sus4", {0, 5, 7, 10}},  {"add9", {0, 4, 7, 14}},    {"madd9", {0, 3, 7, 14}},
      {"maj9", {0, 4, 7, 11, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"9", {0, 4, 7, 10, 14}}, {"dim", {0, 3, 6}},
      {"m7b5", {0, 3, 6, 10}},  {"69", {0, 4, 7, 9, 14}},
  };
  std::size_t used = 0;
  Chord chord;
  chord.root = ReadPitchClass(symbol, used);
  if (chord.root < 0) throw std::runtime_error("bad chord root: " + std::string(symbol));
  std::string_view rest = symbol.substr(used);
  chord.bass = chord.root;
  if (std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
    std::size_t bassUsed = 0;
    chord.bass = ReadPitchClass(rest.substr(slash + 1), bassUsed);
    // The bass name has to use up the rest of the symbol. In "A/C#" it does, and the empty quality
    // left before the slash means a major triad.
    if (chord.bass < 0 || slash + 1 + bassUsed != rest.size()) throw std::runtime_error("bad bass note: " + std::string(symbol));
    rest = rest.substr(0, slash);
  }
  for (const Quality& q : Qualities)
    if (q.name == rest) {
      chord.tones = q.tones;
      return chord;
    }
  throw std::runtime_error("unknown chord: " + std::string(symbol));
}

Progression ParseProgression(std::string_view text, double firstStep) {
  Progression chords;
  double step = firstStep;
  std::size_t start = 0;
  // The comparison includes the end, so a text that finishes with a bar line gives one last empty
  // segment. Empty segments add no chord and take no time.
  while (start <= text.size()) {
    std::size_t bar = text.find('|', start);
    std::string_view segment = text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    std::vector<std::string_view> symbols = Words(segment);
    if (!symbols.empty()) {
      if (symbols.size() > 4) throw std::runtime_error("more than four chords in a bar");
      double each = static_cast<double>(StepsPerBar) / static_cast<double>(symbols.size());
      for (std::string_view s : symbols) {
        // The list starts empty on each call, so % cannot reach back into the section before.
        if (s == "%" && chords.empty()) throw std::runtime_error("% before any chord");
        Chord chord = s == "%" ? chords.back().chord : ParseChord(s);
        chords.push_back({step, each, chord});
        step += each;
      }
    }
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return chords;
}

// Selects by where a chord starts: one that began before the window is left out, and one that runs
// past its end keeps its full length.
Progression Slice(const Progression& chords, double fromStep, double steps) {
  Progression part;
  for (const ChordSpan& span : chords)
    if (span.step >= fromStep && span.step < fromStep + steps) part.push_back(span);
  return part;
}

Notes ParseMelody(std::string_view text, double firstStep) {
  Notes notes;
  double step = firstStep;
  int inBar = 0;
  int bars = 0;
  bool sawBarLine = false;
  for (std::string_view word : Words(text)) {
    if (word == "|") {
      // A bar line takes no step itself, so a hold written after it lengthens the note from the
      // bar before.
      if (inBar != StepsPerBar)
        throw std::runtime_error("bar " + std::to_string(bars + 1) + " has " + std::to_string(inBar) + " sixteenths: " + std::string(text.substr(0, 40)));
      inBar = 0;
      ++bars;
      sawBarLine = true;
      continue;
    }
    if (word == "-") {
      // The last note must end exactly here. After a rest it does not, so ". -" is an error.
      if (notes.empty() || notes.back().step + notes.back().steps != step) throw std::runtime_error("hold without a note");
      notes.back().steps += 1;
    } else if (word != ".") {
      // Beats come out strongest, then eighths, then the sixteenths between. A trailing ! or ? on
      // the note replaces this accent.
      float velocity = inBar % 4 == 0 ? 0.8f : inBar % 2 == 0 ? 0.74f : 0.7f;
      std::string_view name = word;
      if (name.back() == '!') velocity = 1.0f, name.remove_suffix(1);
      else if (name.back() == '?') velocity = 0.55f, name.remove_suffix(1);
      int pitch = ParsePitch(name);
      if (pitch < 0) throw std::runtime_error("bad note: " + std::string(word));
      notes.push_back({step, 1, static_cast<float>(pitch), velocity, 0.0f});
    }
    step += 1;
    ++inBar;
  }
  // The final bar may go without its bar line but must still be full. A text with no bar line at
  // all may have any length.
  if (sawBarLine && inBar != 0 && inBar != StepsPerBar)
    throw std::runtime_error("last bar has " + std::to_string(inBar) + " sixteenths");
  return notes;
}

Notes ParseHits(std::string_view text, double firstStep, float pitch) {
  Notes notes;
  std::vector<std::string_view> tokens = Characters(text);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    float velocity = Velocity(tokens[i][0]);
    if (velocity == 0.0f) {
      if (tokens[i] != ".") throw std::runtime_error("bad hit: " + std::string(tokens[i]));
      continue;
    }
    // A hit lasts until the next one or the end of the text, at most eight steps. In
    // "....X.......X..." the first gets 8 and the second 4.
    std::size_t next = i + 1;
    while (next < tokens.size() && tokens[next] == ".") ++next;
    notes.push_back({firstStep + static_cast<double>(i), static_cast<double>(std::min<std::size_t>(next - i, 8)), pitch, velocity, 0.0f});
  }
  return notes;
}

Notes RepeatHits(std::string_view pattern, double firstStep, int bars, float pitch) {
  std::vector<std::string_view> tokens = Characters(pattern);
  if (tokens.empty()) return {};
  std::string filled;
  // The pattern is written out in full before parsing, so a hit at its end can ring on into the
  // next repeat. A 32-character pattern takes two bars a round.
  for (int i = 0; i < bars * StepsPerBar; ++i) filled += tokens[static_cast<std::size_t>(i) % tokens.size()];
  return ParseHits(filled, firstStep, pitch);
}

Notes Comp(const Progression& chords, std::string_view rhythm, int low, int high, int voices) {
  Notes notes;
  std::vector<std::string_view> tokens = Characters(rhythm);
  if (tokens.empty() || chords.empty()) return notes;
  const double first = chords.front().step, total = TotalSteps(chords);
  std::vector<int> voicing;
  for (int i = 0; i < static_cast<int>(total); ++i) {
    std::size_t at = static_cast<std::size_t>(i) % tokens.size();
    // Holds, rests and unknown characters all have velocity 0 and start nothing. Unlike ParseHits,
    // this raises no error for a mistyped mark.
    float velocity = Velocity(tokens[at][0]);
    if (velocity == 0.0f) continue;
    const ChordSpan& span = ChordAt(chords, first + i);
    // Feeding the last voicing back keeps the voices close. A repeated chord keeps its notes,
    // since moving a voice costs more than it can gain by nearing the centre.
    voicing = VoiceChord(span.chord, low, high, voices, voicing);
    // A stroke is cut at the end of its chord, so it does not sound over the next one.
    double steps = std::min<double>(HeldSteps(tokens, at), span.step + span.steps - (first + i));
    for (int pitch : voicing) notes.push_back({first + i, steps, static_cast<float>(pitch), velocity, 0.0f});
  }
  return notes;
}

Notes Arpeggio(const Progression& chords, std::string_view pattern, int low, int high, int voices, double ring) {
  Notes notes;
  std::vector<std::string_view> tokens = Words(pattern);
  // Bar lines are for reading only and must go, or they would count as steps.
  tokens.erase(std::remove(tokens.begin(), tokens.end(), "|"), tokens.end());
  if (tokens.empty() || chords.empty()) return notes;
  const double first = chords.front().step, total = TotalSteps(chords);
  std::vector<int> voicing;
  const ChordSpan* voiced = nullptr;
  for (int i = 0; i < static_cast<int>(total); ++i) {
    std::size_t at = static_cast<std::size_t>(i) % tokens.size();
    std::string_view token = tokens[at];
    if (token == "-" || token == ".") continue;
    const ChordSpan& span = ChordAt(chords, first + i);
    // Compares addresses, not chords, so the voicing is worked out once for each span and the
    // digits refer to fixed notes within it.
    if (voiced != &span) voicing = VoiceChord(span.chord, low, high, voices, voicing), voiced = &span;
    int index = token[0] - '0';
    if (index < 0 || index >= static_cast<int>(voicing.size())) throw std::runtime_error("bad arpeggio token: " + std::string(token));
    int pitch = voicing[index];
    float velocity = 0.75f;
    // Marks add up: "1+!" is the second voice an octave higher and loud.
    for (char mark : token.substr(1)) {
      if (mark == '+') pitch += 12;
      else if (mark == '_') pitch -= 12;
      else if (mark == '!') velocity = 0.95f;
      else if (mark == '?') velocity = 0.5f;
      else throw std::runtime_error("bad arpeggio token: " + std::string(token));
    }
    // `ring` is a minimum, so notes may overlap and, unlike in Comp, sound on past a chord change.
    double steps = std::max<double>(HeldSteps(tokens, at), ring);
    notes.push_back({first + i, steps, static_cast<float>(pitch), velocity, 0.0f});
  }
  return notes;
}

// Plays one long note per voice for the whole of each chord. A chord that is repeated is struck
// again.
Notes Sustain(const Progression& chords, int low, int high, int voices, float velocity) {
  Notes notes;
  std::vector<int> voicing;
  for (const ChordSpan& span : chords) {
    voicing = VoiceChord(span.chord, low, high, voices, voicing);
    for (int pitch : voicing) notes.push_back({span.step, span.steps, static_cast<float>(pitch), velocity, 0.0f});
  }
  return notes;
}

Notes BassLine(const Progression& chords, std::string_view pattern, int lowest) {
  Notes notes;
  std::vector<std::string_view> tokens = Characters(pattern);
  if (tokens.empty() || chords.empty()) return notes;
  const double first = chords.front().step, total = TotalSteps(chords);
  for (int i = 0; i < static_cast<int>(total); ++i) {
    std::size_t at = static_cast<std::size_t>(i) % tokens.size();
    char token = tokens[at][0];
    if (token == '-' || token == '.') continue;
    const ChordSpan& span = ChordAt(chords, first + i);
    const Chord& chord = span.chord;
    // These differ for slash chords only. R and the target of A use the bass note, the other
    // tokens the root.
    const int bass = RootPitch(chord.bass, lowest);
    const int root = RootPitch(chord.root, lowest);
    int steps = HeldSteps(tokens, at);
    int pitch;
    switch (token) {
      case 'R': pitch = bass; break;
      // Prefers the major third, then the minor, then the fourth or second of a sus chord.
      case '3': pitch = root + ToneAbove(chord, {4, 3, 5, 2}, 7); break;
      case '5': pitch = root + ToneAbove(chord, {7, 6}, 7); break;
      case '7': pitch = root + ToneAbove(chord, {10, 11, 9}, 12); break;
      case '8': pitch = root + 12; break;
      // Five semitones under the root is its fifth an octave down, and may fall below `lowest`.
      case 'v': pitch = root - 5; break;
      case 'A': {
        // The chord after this one; after the last comes the first again.
        std::size_t at = static_cast<std::size_t>(&span - chords.data()) + 1;
        // The wrap makes the end of a loop lead into its start, but only if `chords` is the full
        // progression. For a slice it leads back to the slice's own first chord.
        const ChordSpan& next = chords[at % chords.size()];
        pitch = RootPitch(next.chord.bass, lowest) - 1;
        break;
      }
      default: throw std::runtime_error(std::string("bad bass token: ") + token);
    }
    float velocity = (i % StepsPerBar == 0) ? 0.9f : (i % 4 == 0 ? 0.8f : 0.7f);
    double length = std::min<double>(steps, span.step + span.steps - (first + i));
    // An approach note keeps its written length, even across the chord change it leads to.
    if (token == 'A') length = steps;
    notes.push_back({first + i, length, static_cast<float>(pitch), velocity, 0.0f});
  }
  return notes;
}

Notes Transposed(Notes notes, float semitones) {
  for (NoteEvent& n : notes) n.pitch += semitones;
  return notes;
}

Notes Shifted(Notes notes, double steps) {
  for (NoteEvent& n : notes) n.step += steps;
  return notes;
}

// The cap keeps velocities from rising above 1; factors under 1 soften.
Notes Louder(Notes notes, float factor) {
  for (NoteEvent& n : notes) n.velocity = std::min(1.0f, n.velocity * factor);
  return notes;
}

Notes HarmonyBelow(Notes melody, const Progression& chords) {
  for (NoteEvent& n : melody) {
    const Chord& chord = ChordAt(chords, n.step).chord;
    // Starts a minor third down and falls until it meets a chord tone. B5 (83) over Bm starts at
    // 80 and settles on 78, F#5. The search ends within an octave, because the qualities in
    // ParseChord all include the root.
    int pitch = static_cast<int>(std::lround(n.pitch)) - 3;
    auto inChord = [&](int p) {
      for (int t : chord.tones)
        if (t < 12 && (chord.root + t) % 12 == ((p % 12) + 12) % 12) return true;
      return false;
    };
    while (!inChord(pitch)) --pitch;
    n.pitch = static_cast<float>(pitch);
  }
  return melody;
}

void Append(Notes& to, const Notes& more) { to.insert(to.end(), more.begin(), more.end()); }

// Sections are joined in the order given and are neither sorted nor checked for gaps, so list them
// by rising bar for ChordAt.
Progression JoinSections(std::initializer_list<SectionAt> sections) {
  Progression all;
  for (const SectionAt& section : sections) {
    Progression more = ParseProgression(section.chords, section.bar * Bar);
    all.insert(all.end(), more.begin(), more.end());
  }
  return all;
}

// The chords keep their place in the song, so parts made from a section need no shifting.
Progression Section(const Progression& all, int fromBar, int bars) {
  return Slice(all, fromBar * Bar, bars * Bar);
}

// `count` is a number of bars: from 36, a count of 4 fills bars 36 to 39.
Notes Bars(std::string_view pattern, int from, int count) { return RepeatHits(pattern, from * Bar, count); }

}  // namespace orl::sound
