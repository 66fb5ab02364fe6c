/*
 * Brings a rendered sound to a wanted loudness while holding its peaks under a ceiling. Normalise
 * measures, picks one gain for the whole sound, applies it and hands over to Limit. Limit builds a
 * gain curve that dips around loud samples, smooths it and multiplies both channels by it, so the
 * stereo image stays put. The loop flag makes windows wrap from the end to the start, so the seam
 * gets the same treatment as the middle.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace orl::sound {

namespace {

// Centred moving average of radius r; outside a one-shot the edge value
// continues, so the average never rises above the gains it covers.
std::vector<float> Smooth(const std::vector<float>& in, int r, bool loop) {
  const long long n = static_cast<long long>(in.size());
  auto at = [&](long long i) {
    // The remainder of a negative index is negative in C++, hence the added n. For n = 10, index
    // -3 reads element 7.
    if (loop) return in[static_cast<std::size_t>(((i % n) + n) % n)];
    return in[static_cast<std::size_t>(std::clamp<long long>(i, 0, n - 1))];
  };
  std::vector<float> out(in.size());
  double sum = 0;
  for (long long i = -r; i <= r; ++i) sum += at(i);
  for (long long i = 0; i < n; ++i) {
    out[static_cast<std::size_t>(i)] = static_cast<float>(sum / (2 * r + 1));
    // The running sum gains the sample entering the window and loses the one leaving it, so the
    // cost does not grow with the radius.
    sum += at(i + r + 1) - at(i - r);
  }
  return out;
}

}  // namespace

Levels Measure(const Stereo& sound) {
  double sum = 0;
  float peak = 0;
  for (std::size_t i = 0; i < sound.Size(); ++i) {
    sum += double(sound.left[i]) * sound.left[i] + double(sound.right[i]) * sound.right[i];
    peak = std::max({peak, std::abs(sound.left[i]), std::abs(sound.right[i])});
  }
  Levels levels;
  levels.peakDb = GainToDb(peak);
  levels.rmsDb = GainToDb(static_cast<float>(std::sqrt(sum / std::max<std::size_t>(1, 2 * sound.Size()))));
  return levels;
}

void Scale(Stereo& sound, float gain) {
  for (float& x : sound.left) x *= gain;
  for (float& x : sound.right) x *= gain;
}

void Limit(Stereo& sound, float ceilingDb, bool loop) {
  const float ceiling = DbToGain(ceilingDb);
  const long long n = static_cast<long long>(sound.Size());
  if (n == 0) return;
  const int radius = Samples(0.003f);  // each of the two smoothing passes
  // With a radius of 100, two passes read gains up to 200 samples away. Holding the dip for 201
  // samples on both sides means the average at the peak cannot rise above the wanted gain.
  const int hold = 2 * radius + 1;     // covers both passes
  std::vector<float> gain(sound.Size(), 1.0f);
  for (long long i = 0; i < n; ++i) {
    float peak = std::max(std::abs(sound.left[i]), std::abs(sound.right[i]));
    if (peak <= ceiling) continue;
    float wanted = ceiling / peak;
    for (long long j = i - hold; j <= i + hold; ++j) {
      long long k = loop ? ((j % n) + n) % n : j;
      if (k < 0 || k >= n) continue;
      // Where dips overlap the deepest wins, so the order of the peaks does not matter.
      gain[k] = std::min(gain[k], wanted);
    }
  }
  gain = Smooth(Smooth(gain, radius, loop), radius, loop);
  for (long long i = 0; i < n; ++i) {
    sound.left[i] = std::clamp(sound.left[i] * gain[i], -ceiling, ceiling);
    sound.right[i] = std::clamp(sound.right[i] * gain[i], -ceiling, ceiling);
  }
}

void Normalise(Stereo& sound, const Loudness& target, bool loop) {
  Levels levels = Measure(sound);
  // With a target of -16.5, a ceiling of -1.4 and a limit of 3, a sound at RMS -22 and peak -3
  // wants 5.5 dB but gets 4.6, and ends near -17.4 before limiting.
  float gainDb = target.rmsDb - levels.rmsDb;
  // Never push the peaks more than maxLimitDb over the ceiling.
  gainDb = std::min(gainDb, target.ceilingDb + target.maxLimitDb - levels.peakDb);
  Scale(sound, DbToGain(gainDb));
  Limit(sound, target.ceilingDb, loop);
}

}  // namespace orl::sound
