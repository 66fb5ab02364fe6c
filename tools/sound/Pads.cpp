// Sustained chords: a warm analogue-style pad and a string ensemble, both
// detuned saws under a low-pass filter. The seed picks the detuning and the
// starting phases, so two renders of one note make a wide stereo pair.
#include "Dsp.h"
#include "Random.h"
#include "Voices.h"

namespace orl::sound {

namespace {

struct Ensemble {
  const float* cents;
  int count;
  float attack, decay, sustain, release;
  float cutoff, cutoffPerVelocity, sweep, q;
  float lowCut;
  float vibrato;  // depth as a fraction of the pitch
  float sub;      // a pure sine at the pitch, for body
  float gain;
};

void RenderEnsemble(const VoiceNote& note, const Ensemble& e, std::vector<float>& out) {
  const float hz = MidiToHz(note.pitch);
  Random rng(note.seed);
  Envelope env(e.attack, e.decay, e.sustain, e.release, note.held);
  out.assign(env.Length(), 0.0f);

  Phase phases[8];
  float incs[8];
  for (int k = 0; k < e.count; ++k) {
    float cents = e.cents[k] + 2.0f * rng.Bipolar();
    incs[k] = hz * std::exp2(cents / 1200.0f) / SampleRate;
    phases[k].value = rng.Uniform();
  }
  Phase sub, lfo, vibrato;
  lfo.value = rng.Uniform();
  const float lfoInc = (0.15f + 0.1f * rng.Uniform()) / SampleRate, vibratoInc = 5.1f / SampleRate;
  const float cutoff = e.cutoff + e.cutoffPerVelocity * note.velocity;
  Svf filter;
  OnePole lowCut;
  lowCut.SetLowpass(e.lowCut);
  const float amp = e.gain * (0.5f + 0.5f * note.velocity) / std::sqrt(static_cast<float>(e.count));
  const int vibratoStart = Samples(0.3f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if ((i & 31) == 0) filter.Set(cutoff * (1.0f + e.sweep * Sine(lfo.Advance(lfoInc * 32.0f))), e.q);
    float bend = 1.0f;
    if (e.vibrato > 0.0f && static_cast<int>(i) > vibratoStart) {
      float depth = std::min(1.0f, static_cast<float>(static_cast<int>(i) - vibratoStart) / SampleRate);
      bend += e.vibrato * depth * Sine(vibrato.Advance(vibratoInc));
    }
    float sum = 0.0f;
    for (int k = 0; k < e.count; ++k) {
      float inc = incs[k] * bend;
      sum += Saw(phases[k].Advance(inc), inc);
    }
    sum += e.sub * Sine(sub.Advance(incs[0] * bend));
    float x = filter.Process(sum).low;
    x = lowCut.Highpass(x);
    out[i] = amp * env.Next() * x;
  }
}

constexpr float PadCents[] = {-9.0f, -2.0f, 6.0f};
constexpr float StringCents[] = {-14.0f, -6.0f, 0.0f, 7.0f, 15.0f};

}  // namespace

void RenderWarmPad(const VoiceNote& note, std::vector<float>& out) {
  RenderEnsemble(note, {PadCents, 3, 0.8f, 1.5f, 0.8f, 1.6f, 550.0f, 700.0f, 0.25f, 0.6f, 160.0f, 0.0f, 0.6f, 0.5f}, out);
}

void RenderStrings(const VoiceNote& note, std::vector<float>& out) {
  RenderEnsemble(note, {StringCents, 5, 0.35f, 1.2f, 0.85f, 0.9f, 1800.0f, 1400.0f, 0.1f, 0.55f, 220.0f, 0.0025f, 0.0f, 0.5f}, out);
}

}  // namespace orl::sound
