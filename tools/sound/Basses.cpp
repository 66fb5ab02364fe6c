// Bass voices: a round, nearly pure one for the calm music, a filtered saw
// with a plucky filter for drive, and a short pulse bass for octave lines.
#include "Dsp.h"
#include "Voices.h"

namespace orl::sound {

// The envelope fixes the buffer length, held plus release samples, so out is sized from it before
// the loop. The second and third harmonics start stronger with velocity and fade with a 60 ms time
// constant, leaving the fundamental and a steady 0.16 of the second.
void RenderRoundBass(const VoiceNote& note, std::vector<float>& out) {
  const float hz = MidiToHz(note.pitch);
  const float v = note.velocity;
  Envelope env(0.006f, 0.9f, 0.55f, 0.09f, note.held);
  out.assign(env.Length(), 0.0f);
  const float inc = hz / SampleRate;
  float pluck = 0.35f * v;
  const float pluckFade = DecayFactor(0.06f);
  const float amp = 0.55f * (0.5f + 0.5f * v);
  // norm scales the curve so that tanh(drive) comes out as 1; a lone unit sine then peaks at
  // tanh(0.98) / tanh(1.4), about 0.85.
  const float drive = 1.4f, norm = 1.0f / std::tanh(drive);
  Phase phase;
  for (float& s : out) {
    float p = phase.Advance(inc);
    float tone = Sine(p) + (0.16f + pluck) * Sine(2.0f * p) + 0.5f * pluck * Sine(3.0f * p);
    pluck *= pluckFade;
    s = amp * env.Next() * norm * std::tanh(drive * 0.7f * tone);
  }
}

void RenderSynthBass(const VoiceNote& note, std::vector<float>& out) {
  const float hz = MidiToHz(note.pitch);
  const float v = note.velocity;
  Envelope env(0.004f, 0.5f, 0.65f, 0.07f, note.held);
  out.assign(env.Length(), 0.0f);
  Svf filter;
  float sweep = 1.0f;
  const float sweepFade = DecayFactor(0.14f);
  const float inc = hz / SampleRate;
  const float amp = 0.5f * (0.45f + 0.55f * v);
  Phase saw, sub;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Retuning costs a tangent, so it runs once in 16 samples, sample 0 included because an Svf
    // gives no low output until Set has run. At 55 Hz and full velocity the cutoff starts at
    // 1642.5 Hz and sinks toward 242.5.
    if ((i & 15) == 0) filter.Set(hz * 1.5f + 160.0f + (500.0f + 900.0f * v) * sweep, 0.9f);
    sweep *= sweepFade;
    float x = 0.55f * Saw(saw.Advance(inc), inc) + 0.8f * Sine(sub.Advance(inc));
    out[i] = amp * env.Next() * filter.Process(x).low;
  }
}

void RenderOctaveBass(const VoiceNote& note, std::vector<float>& out) {
  const float hz = MidiToHz(note.pitch);
  const float v = note.velocity;
  Envelope env(0.003f, 0.22f, 0.5f, 0.05f, note.held);
  out.assign(env.Length(), 0.0f);
  Svf filter;
  float sweep = 1.0f;
  const float sweepFade = DecayFactor(0.07f);
  const float inc = hz / SampleRate;
  const float amp = 0.5f * (0.45f + 0.55f * v);
  Phase pulse, sub;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Velocity scales the whole sweep here: at 110 Hz and full velocity the cutoff falls from 1520
    // toward 420 Hz.
    if ((i & 15) == 0) filter.Set(hz * 2.0f + 200.0f + 1100.0f * v * sweep, 1.1f);
    sweep *= sweepFade;
    float x = 0.5f * Pulse(pulse.Advance(inc), inc, 0.5f) + 0.8f * Sine(sub.Advance(inc));
    out[i] = amp * env.Next() * filter.Process(x).low;
  }
}

}  // namespace orl::sound
