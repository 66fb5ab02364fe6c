// A plucked nylon string (Karplus-Strong): a burst of soft noise circulates
// in a delay line one period long and loses its highs on every round.
#include "Dsp.h"
#include "Random.h"
#include "Voices.h"

namespace orl::sound {

void RenderPluck(const VoiceNote& note, std::vector<float>& out) {
  const float hz = MidiToHz(note.pitch);
  const float v = note.velocity;
  // The two-point average in the loop adds half a sample; an all-pass
  // supplies the fraction so that high notes stay in tune.
  const float delay = SampleRate / hz - 0.5f;
  const int length = std::max(2, static_cast<int>(delay - 0.1f));
  const float fraction = delay - static_cast<float>(length);
  const float allpass = (1.0f - fraction) / (1.0f + fraction);
  const float ringSeconds = PitchScaled(3.0f, note.pitch, 30.0f);
  const float loopGain = std::pow(0.001f, 1.0f / (ringSeconds * hz));

  Random noise(note.seed);
  std::vector<float> line(length);
  // A soft fingertip: the burst loses its highs twelve decibels an octave.
  OnePole soften, again;
  soften.SetLowpass(1500.0f + 3500.0f * v);
  again.SetLowpass(1500.0f + 3500.0f * v);
  float mean = 0.0f;
  for (float& x : line) {
    x = 1.6f * again.Lowpass(soften.Lowpass(noise.Bipolar()));
    mean += x;
  }
  mean /= static_cast<float>(length);
  // Plucking a little way from the bridge removes every n-th harmonic.
  const int pickOffset = std::max(1, length / 7);
  std::vector<float> burst(line);
  for (int i = 0; i < length; ++i) line[i] = burst[i] - mean - 0.7f * (burst[(i + pickOffset) % length] - mean);

  const int held = std::max(1, note.held);
  const int tail = Samples(0.25f);
  out.assign(held + tail, 0.0f);
  const float damp = DecayFactor(0.05f);
  float level = 1.0f, previous = 0.0f, apIn = 0.0f, apOut = 0.0f;
  int at = 0;
  const float amp = 0.55f * (0.35f + 0.65f * v);
  OnePole dc;
  dc.SetLowpass(20.0f);
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    float y = line[at];
    float average = 0.5f * (y + previous);
    previous = y;
    float shifted = allpass * average + apIn - allpass * apOut;
    apIn = average;
    apOut = shifted;
    line[at] = shifted * loopGain;
    if (++at == length) at = 0;
    if (i >= held) level *= damp;
    float fade = i >= held ? 1.0f - static_cast<float>(i - held) / tail : 1.0f;
    out[i] = amp * level * fade * dc.Highpass(y);
  }
  // The first samples rise over a millisecond so the burst does not click.
  const int rise = std::min<int>(44, static_cast<int>(out.size()));
  for (int i = 0; i < rise; ++i) out[i] *= static_cast<float>(i) / rise;
}

}  // namespace orl::sound
