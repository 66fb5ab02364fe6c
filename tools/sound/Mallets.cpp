// Struck instruments built from a few decaying partials and a soft thump.
#include <span>

#include "Dsp.h"
#include "Random.h"
#include "Voices.h"

namespace orl::sound {

namespace {

struct Partial {
  float ratio;  // times the pitch
  float level;
  float decay;  // seconds to fall by e, at middle C
  float bloom;  // seconds to rise, 0 for at once
};

struct Strike {
  float attack;   // seconds
  float release;  // damping after the note is let go
  float thump;    // level of the mallet's noise
  float thumpHz;  // its brightness
  float gain;
};

// Sums sine partials that fade at their own rates, adds a short burst of filtered noise for the
// mallet, and shapes the sum with one envelope.
void RenderPartials(const VoiceNote& note, std::span<const Partial> partials, const Strike& strike, std::vector<float>& out) {
  const float hz = MidiToHz(note.pitch);
  const float v = note.velocity;
  // With full sustain and a decay of 1000 seconds the envelope shapes just the attack and the
  // release. The ringing comes from the partials' own fades.
  Envelope env(strike.attack, 1000.0f, 1.0f, strike.release, note.held);
  out.assign(env.Length(), 0.0f);

  struct Ringing {
    Phase phase;
    float inc, level, fade, bloom, bloomFactor;
  };
  std::vector<Ringing> ringing;
  for (std::size_t k = 0; k < partials.size(); ++k) {
    const Partial& p = partials[k];
    // Partials this high are left out to avoid aliasing. A note at 2349 Hz loses the
    // glockenspiel's 8.93 partial, which would lie near 20977 Hz.
    if (hz * p.ratio > 19000.0f) continue;
    // The first table entry keeps its full level and the others grow with velocity, so soft
    // strokes sound duller: at velocity 0.5 they get 0.725. The fundamental must therefore come
    // first in a table.
    float level = p.level * (k == 0 ? 1.0f : 0.45f + 0.55f * v);
    float bloomFactor = p.bloom > 0.0f ? DecayFactor(p.bloom) : 0.0f;
    // Bloom starts at 1, which mutes the partial, and shrinks towards 0. A factor of 0 opens it
    // fully from the second sample on.
    ringing.push_back({Phase{}, hz * p.ratio / SampleRate, level, DecayFactor(PitchScaled(p.decay, note.pitch)), 1.0f, bloomFactor});
  }
  Random noise(note.seed);
  OnePole thumpFilter;
  thumpFilter.SetLowpass(strike.thumpHz);
  float thump = strike.thump * v;
  const float thumpFade = DecayFactor(0.004f);
  const float amp = strike.gain * (0.3f + 0.7f * v);

  for (float& s : out) {
    float sum = 0.0f;
    for (Ringing& r : ringing) {
      sum += r.level * (1.0f - r.bloom) * Sine(r.phase.Advance(r.inc));
      r.level *= r.fade;
      r.bloom *= r.bloomFactor;
    }
    sum += thump * thumpFilter.Lowpass(noise.Bipolar());
    thump *= thumpFade;
    s = amp * env.Next() * sum;
  }
}

// Ratios that are not whole numbers, such as 3.93 and 9.2, give the struck-bar colour. Their short
// decays leave the fundamental ringing alone.
constexpr Partial MarimbaPartials[] = {{1.0f, 1.0f, 0.5f, 0.0f}, {3.93f, 0.28f, 0.07f, 0.0f}, {9.2f, 0.06f, 0.02f, 0.0f}};
constexpr Partial SteelPanPartials[] = {{1.0f, 1.0f, 0.8f, 0.0f}, {2.0f, 0.5f, 0.35f, 0.012f}, {3.0f, 0.22f, 0.14f, 0.004f}, {4.01f, 0.08f, 0.06f, 0.0f}, {0.5f, 0.06f, 0.3f, 0.02f}};
constexpr Partial KalimbaPartials[] = {{1.0f, 1.0f, 0.8f, 0.0f}, {5.9f, 0.2f, 0.045f, 0.0f}, {2.0f, 0.07f, 0.25f, 0.0f}};
constexpr Partial GlockenspielPartials[] = {{1.0f, 1.0f, 1.5f, 0.0f}, {2.76f, 0.32f, 0.5f, 0.0f}, {5.40f, 0.16f, 0.2f, 0.0f}, {8.93f, 0.07f, 0.09f, 0.0f}};

}  // namespace

void RenderMarimba(const VoiceNote& note, std::vector<float>& out) {
  RenderPartials(note, MarimbaPartials, {0.001f, 0.25f, 0.25f, 900.0f, 0.75f}, out);
}

void RenderSteelPan(const VoiceNote& note, std::vector<float>& out) {
  RenderPartials(note, SteelPanPartials, {0.002f, 0.2f, 0.12f, 1500.0f, 0.55f}, out);
}

void RenderKalimba(const VoiceNote& note, std::vector<float>& out) {
  RenderPartials(note, KalimbaPartials, {0.0015f, 0.3f, 0.3f, 700.0f, 0.8f}, out);
}

// Of the four strikes this one has the quickest attack, the brightest thump and the longest
// release.
void RenderGlockenspiel(const VoiceNote& note, std::vector<float>& out) {
  RenderPartials(note, GlockenspielPartials, {0.0005f, 0.6f, 0.15f, 5000.0f, 0.6f}, out);
}

}  // namespace orl::sound
