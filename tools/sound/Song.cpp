/*
 * Turns a song's note events into a finished stereo buffer. Each note is rendered in mono by
 * RenderVoice, then panned and added to a dry bus and, by the part's send amounts, to room and
 * echo buses. Mix then runs the effects over those sends, folds them into the dry bus and applies
 * the master tone. Looped and one-shot rendering share this path; a flag decides whether notes
 * wrap around the buffer or stop at its end.
 */
#include "Song.h"

#include <algorithm>
#include <cmath>

#include "Random.h"

namespace orl::sound {

namespace {

double StepToSample(const Song& song, double step) {
  double position = step;
  double whole = std::floor(step);
  if (whole == step && static_cast<long long>(whole) % 2 != 0) position += song.swing;
  return position * song.stepSamples;
}

// All three buses must have equal length, since MixNote checks positions against the dry one
// alone.
struct Buses {
  Stereo dry, room, echo;
  explicit Buses(std::size_t n) : dry(n), room(n), echo(n) {}
};

// Where a rendered note lands: circular for loops, cut at the end otherwise.
struct Placement {
  long long start;
  bool loop;
  float autoPanInc;  // cycles per sample
  float autoPanDepth;
};

void MixNote(Buses& buses, const std::vector<float>& note, const Placement& at, float gain, float pan, const Part& part) {
  const long long n = static_cast<long long>(buses.dry.Size());
  long long i = at.start;
  // The second modulo handles starts pushed before zero by random timing: with n = 1000, -30
  // becomes 970.
  if (at.loop) i = ((i % n) + n) % n;
  auto panGains = [](float p, float& l, float& r) {
    // Pan -1 gives x = 0, so left 1 and right 0; pan 0 gives x = 0.125 and about 0.707 on both
    // sides.
    float x = (std::clamp(p, -1.0f, 1.0f) + 1.0f) / 8.0f;  // quarter circle, constant power
    l = Sine(x + 0.25f);
    r = Sine(x);
  };
  float gl, gr;
  panGains(pan, gl, gr);
  const float room = part.reverb, echo = part.echo;
  for (std::size_t k = 0; k < note.size(); ++k, ++i) {
    if (i >= n) {
      if (!at.loop) break;
      i = 0;
    }
    if (i < 0) continue;
    // The phase follows the buffer position, not the note's age, so all notes of a part share one
    // sweep.
    if (at.autoPanDepth > 0.0f) panGains(pan + at.autoPanDepth * Sine(at.autoPanInc * static_cast<float>(i)), gl, gr);
    float x = gain * note[k];
    float l = gl * x, r = gr * x;
    buses.dry.left[i] += l;
    buses.dry.right[i] += r;
    if (room > 0.0f) buses.room.left[i] += room * l, buses.room.right[i] += room * r;
    if (echo > 0.0f) buses.echo.left[i] += echo * l, buses.echo.right[i] += echo * r;
  }
}

float RmsDb(const Stereo& s) {
  double sum = 0;
  for (std::size_t i = 0; i < s.Size(); ++i) sum += s.left[i] * s.left[i] + s.right[i] * s.right[i];
  return GainToDb(static_cast<float>(std::sqrt(sum / std::max<std::size_t>(1, 2 * s.Size()))));
}

void RenderParts(const Song& song, Buses& buses, bool loop, std::vector<float>* partRmsDb) {
  const std::size_t n = buses.dry.Size();
  std::vector<float> scratch;
  for (std::size_t p = 0; p < song.parts.size(); ++p) {
    const Part& part = song.parts[p];
    // Seeding by part index keeps edits to one part's notes from changing the randomness of the
    // others. Within a part the order of draws matters: an extra draw alters every later note.
    Random rng(Random::Mix(song.seed * 1000003ull + p));
    float autoPanInc = 0.0f;
    if (part.autoPanDepth > 0.0f) {
      // Whole cycles make the sweep meet itself at the loop seam: 0.26 Hz over 10 seconds is 2.6
      // cycles, rounded to 3.
      double cycles = std::max(1.0, std::round(part.autoPanRate * static_cast<double>(n) / SampleRate));
      autoPanInc = static_cast<float>(cycles / static_cast<double>(n));
    }
    // Measuring needs each part alone, so it gets its own buses, which are added to the shared
    // ones afterwards.
    Buses solo(partRmsDb ? n : 0);
    Buses& target = partRmsDb ? solo : buses;
    for (const NoteEvent& note : part.notes) {
      double start = StepToSample(song, note.step) + rng.Bipolar() * part.timing * SampleRate;
      double end = StepToSample(song, note.step + note.steps);
      if (!loop) start = std::max(0.0, start);
      VoiceNote played;
      played.pitch = note.pitch;
      played.velocity = std::clamp(note.velocity * (1.0f + part.dynamics * rng.Bipolar()), 0.05f, 1.0f);
      // The end carries no random offset, so a late start shortens the note rather than delaying
      // its release.
      played.held = std::max(1, static_cast<int>(std::lround(end - start)));
      const int copies = part.width > 0.0f ? 2 : 1;
      for (int c = 0; c < copies; ++c) {
        played.seed = rng.Next();
        RenderVoice(part.voice, played, scratch);
        float pan = part.pan + note.pan + (copies == 2 ? (c == 0 ? -part.width : part.width) : 0.0f);
        // Two differently seeded copies at 0.7071 carry about the power of one at full gain.
        float gain = part.gain * (copies == 2 ? 0.7071f : 1.0f);
        MixNote(target, scratch, {std::llround(start), loop, autoPanInc, part.autoPanDepth}, gain, pan, part);
      }
    }
    if (partRmsDb) {
      partRmsDb->push_back(RmsDb(solo.dry));
      for (std::size_t i = 0; i < n; ++i) {
        buses.dry.left[i] += solo.dry.left[i];
        buses.dry.right[i] += solo.dry.right[i];
        buses.room.left[i] += solo.room.left[i];
        buses.room.right[i] += solo.room.right[i];
        buses.echo.left[i] += solo.echo.left[i];
        buses.echo.right[i] += solo.echo.right[i];
      }
    }
  }
}

void AddScaled(Stereo& to, const Stereo& from, float gain) {
  for (std::size_t i = 0; i < to.Size(); ++i) {
    to.left[i] += gain * from.left[i];
    to.right[i] += gain * from.right[i];
  }
}

// The master's tone: removes DC and rumble, then tilts bass and treble.
class MasterTone {
public:
  // Storing gain minus one makes 0 dB add nothing; +6 dB adds roughly one extra copy of the band.
  MasterTone(float bassDb, float trebleDb) : bass_(DbToGain(bassDb) - 1.0f), treble_(DbToGain(trebleDb) - 1.0f) {
    for (Channel* c : {&l_, &r_}) {
      c->rumble.SetLowpass(25.0f);
      c->low.SetLowpass(150.0f);
      c->high.SetLowpass(5000.0f);
    }
  }
  void Process(float inL, float inR, float& outL, float& outR) {
    outL = Shape(l_, inL);
    outR = Shape(r_, inR);
  }

private:
  struct Channel {
    OnePole rumble, low, high;
  };
  float Shape(Channel& c, float x) {
    x = c.rumble.Highpass(x);
    return x + bass_ * c.low.Lowpass(x) + treble_ * c.high.Highpass(x);
  }
  float bass_, treble_;
  Channel l_, r_;
};

Stereo Mix(const Song& song, Buses& buses, bool loop) {
  const std::size_t warmup = static_cast<std::size_t>(12 * SampleRate);
  PingPong pingPong(static_cast<int>(std::lround(song.echo.steps * song.stepSamples)), song.echo);
  Stereo echo = loop ? ProcessLoop(pingPong, buses.echo, warmup) : ProcessOnce(pingPong, buses.echo);
  // The echo must be finished before the reverb runs, because part of it feeds the room.
  AddScaled(buses.room, echo, song.echo.toRoom);
  Reverb reverb(song.room);
  Stereo room = loop ? ProcessLoop(reverb, buses.room, warmup) : ProcessOnce(reverb, buses.room);
  Stereo& mix = buses.dry;
  AddScaled(mix, echo, song.echo.level);
  AddScaled(mix, room, song.room.level);
  MasterTone tone(song.bassDb, song.trebleDb);
  return loop ? ProcessLoop(tone, mix, static_cast<std::size_t>(2 * SampleRate)) : ProcessOnce(tone, mix);
}

}  // namespace

double StepSamplesAt(double bpm) { return SampleRate * 60.0 / bpm / 4.0; }

std::size_t Song::Length() const { return static_cast<std::size_t>(std::llround(bars * StepsPerBar * stepSamples)); }

Stereo RenderLoop(const Song& song, std::vector<float>* partRmsDb) {
  Buses buses(song.Length());
  RenderParts(song, buses, true, partRmsDb);
  return Mix(song, buses, true);
}

Stereo RenderOnce(const Song& song, float seconds) {
  Buses buses(static_cast<std::size_t>(Samples(seconds)));
  RenderParts(song, buses, false, nullptr);
  Stereo out = Mix(song, buses, false);
  // The cap keeps the backward indexing inside very short buffers.
  const int fade = std::min<int>(Samples(0.08f), static_cast<int>(out.Size()));
  for (int i = 0; i < fade; ++i) {
    // Counting runs back from the end, so the last sample is multiplied by zero.
    float g = static_cast<float>(i) / fade;
    out.left[out.Size() - 1 - i] *= g * g;
    out.right[out.Size() - 1 - i] *= g * g;
  }
  return out;
}

}  // namespace orl::sound
