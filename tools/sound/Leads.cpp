// Melody voices: a breathy flute and a soft synth lead, both with a
// vibrato that sets in only on held notes.
#include "Dsp.h"
#include "Random.h"
#include "Voices.h"

namespace orl::sound {

namespace {

// Pitch factor of a delayed vibrato at sample i.
struct Vibrato {
  float rate, depth, delay, rise;
  Phase phase;
  float Next(int i) {
    float t = static_cast<float>(i) / SampleRate - delay;
    if (t <= 0.0f) return 1.0f;
    float amount = std::min(1.0f, t / rise);
    return 1.0f + depth * amount * Sine(phase.Advance(rate / SampleRate));
  }
};

}  // namespace

void RenderFlute(const VoiceNote& note, std::vector<float>& out) {
  const float hz = MidiToHz(note.pitch);
  const float v = note.velocity;
  Envelope env(0.05f, 0.5f, 0.8f, 0.2f, note.held);
  out.assign(env.Length(), 0.0f);
  Random noise(note.seed);
  Svf breathFilter;
  breathFilter.Set(std::min(2.5f * hz, 8000.0f), 1.2f);
  Vibrato vibrato{5.0f, 0.0035f, 0.22f, 0.4f, {}};
  float scoop = -0.015f;  // slides up from about a quarter tone flat
  const float scoopFade = DecayFactor(0.03f);
  float chiff = 0.3f;
  const float chiffFade = DecayFactor(0.025f);
  const float amp = 0.3f + 0.5f * v;
  Phase phase;
  for (std::size_t i = 0; i < out.size(); ++i) {
    float inc = hz * (1.0f + scoop) * vibrato.Next(static_cast<int>(i)) / SampleRate;
    scoop *= scoopFade;
    float p = phase.Advance(inc);
    float tone = Sine(p) + 0.18f * Sine(2.0f * p) + 0.06f * Sine(3.0f * p);
    float breath = breathFilter.Process(noise.Bipolar()).band * (0.06f + chiff);
    chiff *= chiffFade;
    out[i] = amp * env.Next() * (tone + breath);
  }
}

// Two slightly detuned pulses under a filter that closes after the attack.
void RenderSoftLead(const VoiceNote& note, std::vector<float>& out) {
  const float hz = MidiToHz(note.pitch);
  const float v = note.velocity;
  Envelope env(0.006f, 0.3f, 0.72f, 0.12f, note.held);
  out.assign(env.Length(), 0.0f);
  Svf filter;
  Vibrato vibrato{5.5f, 0.004f, 0.25f, 0.3f, {}};
  const float base = 1200.0f + 1800.0f * v;
  float brightness = 1.0f;
  const float brightnessFade = DecayFactor(0.2f);
  const float amp = 0.22f * (0.4f + 0.6f * v);
  Phase a, b;
  b.value = 0.37f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if ((i & 31) == 0) filter.Set(base * (0.55f + 0.45f * brightness), 0.8f);
    brightness *= brightnessFade;
    float bend = vibrato.Next(static_cast<int>(i));
    float incA = hz * bend / SampleRate, incB = incA * 1.004f;
    float x = Pulse(a.Advance(incA), incA, 0.42f) + Pulse(b.Advance(incB), incB, 0.47f);
    out[i] = amp * env.Next() * filter.Process(x).low;
  }
}

}  // namespace orl::sound
