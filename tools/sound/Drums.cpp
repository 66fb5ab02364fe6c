// Soft drums from sine sweeps and filtered noise. The note's pitch tunes the
// tonal parts around middle C; the velocity sets loudness and brightness.
#include "Dsp.h"
#include "Random.h"
#include "Voices.h"

namespace orl::sound {

namespace {

// Every hit rises over a third of a millisecond and its last few
// milliseconds fade to zero, so that no hit starts or ends with a step.
void SmoothEdges(std::vector<float>& out) {
  const int size = static_cast<int>(out.size());
  // Both ramps are capped at the buffer size, so a very short or empty buffer is never indexed
  // outside its ends. At 44100 Hz the fade is 441 samples.
  const int rise = std::min(16, size), fade = std::min(Samples(0.01f), size);
  for (int i = 0; i < rise; ++i) out[i] *= static_cast<float>(i) / rise;
  // Counts backwards from the end: i = 0 multiplies the last sample by zero, and the gain grows
  // toward the start of the fade.
  for (int i = 0; i < fade; ++i) out[size - 1 - i] *= static_cast<float>(i) / fade;
}

// A sine whose pitch drops exponentially from bottom + sweepHz to bottom, plus a burst of
// low-passed noise for the click, both pushed through tanh. The buffer ends after 2.2 decay times,
// when the body is still at about 0.11 of its level, so the fade in SmoothEdges is needed to close
// it.
void Kick(const VoiceNote& note, float bottom, float sweepHz, float sweepTime, float decay, float click, std::vector<float>& out) {
  // Pitch 60 gives 1 and pitch 72 gives 2, an octave up; only the body is tuned, not the click.
  const float tune = std::exp2((note.pitch - 60.0f) / 12.0f);
  out.assign(Samples(decay * 2.2f), 0.0f);
  Random noise(note.seed);
  OnePole clickFilter;
  clickFilter.SetLowpass(2500.0f);
  float sweep = 1.0f, level = 1.0f, clickLevel = click;
  const float sweepFade = DecayFactor(sweepTime), levelFade = DecayFactor(decay), clickFade = DecayFactor(0.003f);
  const float drive = 1.6f, norm = 1.0f / std::tanh(drive);
  Phase phase;
  const int attack = Samples(0.0008f);
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    float hz = tune * (bottom + sweepHz * sweep);
    sweep *= sweepFade;
    // The phase accumulates a new increment each sample, so the falling pitch bends the wave
    // without a jump.
    float body = Sine(phase.Advance(hz / SampleRate));
    float x = level * body + clickLevel * clickFilter.Lowpass(noise.Bipolar());
    level *= levelFade;
    clickLevel *= clickFade;
    float rise = i < attack ? static_cast<float>(i) / attack : 1.0f;
    out[i] = note.velocity * rise * norm * std::tanh(drive * 0.8f * x);
  }
}

// Noise through a band-pass with an attack and an exponential fall.
void NoiseHit(const VoiceNote& note, float hz, float q, float attack, float decay, float length, float gain, bool highpass, std::vector<float>& out) {
  // Sizes and overwrites out, so callers that layer a tone on the noise must call this first and
  // add afterwards. Velocity moves the filter from 0.85 to 1.15 times hz as well as setting
  // loudness.
  out.assign(Samples(length), 0.0f);
  Random noise(note.seed);
  Svf filter;
  filter.Set(hz * (0.85f + 0.3f * note.velocity), q);
  const int rise = std::max(1, Samples(attack));
  float level = 1.0f;
  const float fade = DecayFactor(decay);
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    Svf::Output f = filter.Process(noise.Bipolar());
    float x = highpass ? f.high : f.band;
    // level is left alone during the rise, so the fall starts from full level however long the
    // attack is.
    float env = i < rise ? static_cast<float>(i) / rise : (level *= fade);
    out[i] = gain * note.velocity * env * x;
  }
}

void Snare(const VoiceNote& note, std::vector<float>& out) {
  const float tune = std::exp2((note.pitch - 60.0f) / 12.0f);
  // The noise lasts 0.32 s but the two tones below fade with a 45 ms time constant, so the tail is
  // almost all noise.
  NoiseHit(note, 3200.0f, 0.6f, 0.0008f, 0.1f, 0.32f, 0.55f, false, out);
  Phase low, high;
  float level = 1.0f;
  const float fade = DecayFactor(0.045f);
  for (float& s : out) {
    float tone = Sine(low.Advance(tune * 185.0f / SampleRate)) + 0.5f * Sine(high.Advance(tune * 330.0f / SampleRate));
    s += 0.45f * note.velocity * level * tone;
    level *= fade;
  }
}

void Rim(const VoiceNote& note, std::vector<float>& out) {
  const float tune = std::exp2((note.pitch - 60.0f) / 12.0f);
  // The noise sets the buffer length, and the 830 Hz tone is then added over it. Its 16 ms decay
  // outlasts the 10 ms one of the noise, so the hit ends on the tone.
  NoiseHit(note, 1900.0f, 2.5f, 0.0003f, 0.01f, 0.09f, 0.6f, false, out);
  Phase phase;
  float level = 1.0f;
  const float fade = DecayFactor(0.016f);
  for (float& s : out) {
    s += 0.5f * note.velocity * level * Sine(phase.Advance(tune * 830.0f / SampleRate));
    level *= fade;
  }
}

void Clap(const VoiceNote& note, std::vector<float>& out) {
  out.assign(Samples(0.32f), 0.0f);
  Random noise(note.seed);
  Svf filter;
  filter.Set(1250.0f, 1.1f);
  // Burst starts in samples: 0, 485, 970 and 1455.
  const int bursts[] = {0, Samples(0.011f), Samples(0.022f), Samples(0.033f)};
  const float fast = DecayFactor(0.0045f), slow = DecayFactor(0.075f);
  float level = 0.0f;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    // Each burst resets the level to 1 instead of adding to it, so overlapping remains never build
    // up. In the 11 ms between bursts the fast fade brings the level down to about 0.09; from the
    // last burst on, the slow one forms the tail.
    for (int b : bursts)
      if (i == b) level = 1.0f;
    level *= i >= bursts[3] ? slow : fast;
    out[i] = 0.9f * note.velocity * level * filter.Process(noise.Bipolar()).band;
  }
}

// The length is fixed by the caller and held only decides when the choke begins, so a note held
// past the buffer's end rings out unchoked.
void Hat(const VoiceNote& note, float decay, float length, std::vector<float>& out) {
  out.assign(Samples(length), 0.0f);
  Random noise(note.seed);
  Svf high, sheen;
  high.Set(7000.0f, 0.7f);
  sheen.Set(10500.0f, 1.5f);
  float level = 1.0f;
  const float fade = DecayFactor(decay * (0.7f + 0.3f * note.velocity));
  const int choke = note.held;
  const float chokeFade = DecayFactor(0.02f);
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    float n = noise.Bipolar();
    float x = 0.6f * high.Process(n).high + 0.5f * sheen.Process(n).band;
    // The choke replaces the normal fade and continues from the current level, so there is no
    // step; an open hat at full velocity goes from a 200 ms decay to a 20 ms one.
    level *= i >= choke ? chokeFade : fade;
    out[i] = 0.5f * note.velocity * level * x;
  }
}

// A soft cymbal swell that grows while the note is held, then rings out
// and fades all the way to silence.
void Sparkle(const VoiceNote& note, std::vector<float>& out) {
  // At least one sample, since the swell divides by this length; the buffer is the held time plus
  // 0.9 s.
  const int swell = std::max(1, note.held);
  const int tail = Samples(0.9f);
  out.assign(swell + tail, 0.0f);
  Random noise(note.seed);
  Svf high, air;
  high.Set(7000.0f, 0.6f);
  air.Set(11000.0f, 1.2f);
  float level = 1.0f;
  const float fade = DecayFactor(0.22f);
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    float env;
    if (i < swell) {
      float x = static_cast<float>(i) / swell;
      // Squaring keeps the swell quiet for long: halfway through it is at a quarter of its peak.
      env = x * x;
    } else {
      // The exponential alone would never reach zero, so a straight line down to the end of the
      // tail multiplies it.
      env = (level *= fade) * (1.0f - static_cast<float>(i - swell) / tail);
    }
    float n = noise.Bipolar();
    out[i] = 0.3f * note.velocity * env * (0.6f * high.Process(n).high + 0.6f * air.Process(n).band);
  }
}

}  // namespace

// Each voice sizes out itself, so whatever the buffer held before is discarded. A voice without a
// case here leaves it empty and returns before the edges are smoothed.
void RenderDrum(Voice voice, const VoiceNote& note, std::vector<float>& out) {
  switch (voice) {
    case Voice::Kick: Kick(note, 46.0f, 95.0f, 0.028f, 0.2f, 0.12f, out); break;
    case Voice::SoftKick: Kick(note, 50.0f, 60.0f, 0.035f, 0.16f, 0.04f, out); break;
    case Voice::Snare: Snare(note, out); break;
    case Voice::Brush: NoiseHit(note, 4200.0f, 0.5f, 0.008f, 0.085f, 0.38f, 0.7f, false, out); break;
    case Voice::Rim: Rim(note, out); break;
    case Voice::Clap: Clap(note, out); break;
    case Voice::ClosedHat: Hat(note, 0.028f, 0.14f, out); break;
    case Voice::OpenHat: Hat(note, 0.2f, 0.7f, out); break;
    case Voice::Shaker: NoiseHit(note, 5800.0f, 1.0f, 0.012f, 0.04f, 0.16f, 0.7f, false, out); break;
    case Voice::Sparkle: Sparkle(note, out); break;
    default: out.clear(); return;
  }
  SmoothEdges(out);
}

}  // namespace orl::sound
