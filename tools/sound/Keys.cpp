// Keyboard instruments: an FM electric piano, a drawbar organ and a
// vibraphone with its motor tremolo.
#include "Dsp.h"
#include "Random.h"
#include "Voices.h"

namespace orl::sound {

namespace {
constexpr float InvTwoPi = 1.0f / (2.0f * Pi);
}

// Two FM pairs: the body (modulator at the carrier's own frequency, whose
// bark fades as the note rings) and the tine (a fast-fading modulator at 14
// times the pitch, the bell-like strike).
void RenderElectricPiano(const VoiceNote& note, std::vector<float>& out) {
  const float hz = MidiToHz(note.pitch);
  const float v = note.velocity;
  Envelope env(0.002f, PitchScaled(1.9f, note.pitch, 18.0f), 0.0f, 0.35f, note.held);
  out.assign(env.Length(), 0.0f);

  const float inc = hz / SampleRate;
  const float tineInc = inc * 14.0f;
  const bool tine = hz * 15.0f < 18000.0f;
  const float barkFade = DecayFactor(0.45f), tineFade = DecayFactor(0.05f);
  float bark = (0.6f + 1.3f * v) * InvTwoPi, tineIndex = (0.4f + 1.0f * v) * InvTwoPi;
  const float amp = 0.32f + 0.5f * v;
  Phase body, detuned, tinePhase;
  const float detunedInc = inc * 1.0012f;
  for (float& s : out) {
    float c = body.Advance(inc);
    float d = detuned.Advance(detunedInc);
    float t = tinePhase.Advance(tineInc);
    float a = Sine(c + (0.1f * InvTwoPi + bark) * Sine(c));
    float b = Sine(d + (tine ? tineIndex * Sine(t) : 0.0f));
    bark *= barkFade;
    tineIndex *= tineFade;
    s = amp * env.Next() * (0.62f * a + 0.38f * b);
  }
}

// Drawbars 16', 8', 5 1/3', 4', 2 2/3', 2' over a gentle key click.
void RenderOrgan(const VoiceNote& note, std::vector<float>& out) {
  struct Drawbar {
    float ratio, level;
  };
  static constexpr Drawbar Drawbars[] = {{1.0f, 1.0f}, {2.0f, 0.75f}, {3.0f, 0.4f}, {4.0f, 0.3f}, {6.0f, 0.12f}, {8.0f, 0.1f}};
  const float hz = MidiToHz(note.pitch);
  Envelope env(0.004f, 0.6f, 0.8f, 0.05f, note.held);
  out.assign(env.Length(), 0.0f);
  Random noise(note.seed);
  OnePole click;
  click.SetLowpass(3000.0f);
  const float amp = 0.26f * (0.4f + 0.6f * note.velocity);
  float clickLevel = 0.25f;
  const float clickFade = DecayFactor(0.003f);
  Phase phase, wobble;
  const float inc = hz / SampleRate, wobbleInc = 6.2f / SampleRate;
  for (float& s : out) {
    float p = phase.Advance(inc * (1.0f + 0.0012f * Sine(wobble.Advance(wobbleInc))));
    float sum = 0.0f;
    for (const Drawbar& bar : Drawbars)
      if (hz * bar.ratio < 16000.0f) sum += bar.level * Sine(p * bar.ratio);
    sum += clickLevel * click.Lowpass(noise.Bipolar());
    clickLevel *= clickFade;
    s = amp * env.Next() * sum;
  }
}

// Bars with partials at 1, 4 and 10 times the pitch; the motor sweeps the
// loudness a little over five times a second.
void RenderVibraphone(const VoiceNote& note, std::vector<float>& out) {
  const float hz = MidiToHz(note.pitch);
  const float v = note.velocity;
  Envelope env(0.001f, PitchScaled(2.6f, note.pitch), 0.0f, 0.5f, note.held);
  out.assign(env.Length(), 0.0f);
  const float inc = hz / SampleRate, motorInc = 5.3f / SampleRate;
  float second = 0.22f * v, third = 0.08f * v;
  const float secondFade = DecayFactor(PitchScaled(0.35f, note.pitch)), thirdFade = DecayFactor(0.06f);
  const bool highPartials = hz * 10.0f < 18000.0f;
  Phase phase, motor;
  const float amp = 0.3f + 0.55f * v;
  for (float& s : out) {
    float p = phase.Advance(inc);
    float tone = Sine(p) + second * Sine(p * 4.0f) + (highPartials ? third * Sine(p * 10.0f) : 0.0f);
    second *= secondFade;
    third *= thirdFade;
    float tremolo = 1.0f - 0.2f * (0.5f + 0.5f * Sine(motor.Advance(motorInc)));
    s = amp * env.Next() * tremolo * tone;
  }
}

}  // namespace orl::sound
