// Levels: measuring, normalising to a loudness, and a look-ahead peak
// limiter that works around a loop as well as on a one-shot.
#pragma once

#include "Stereo.h"

namespace orl::sound {

struct Levels {
  float peakDb = -120.0f;  // highest sample, dB full scale
  float rmsDb = -120.0f;   // over both channels, dB full scale
};

struct Loudness {
  float rmsDb;        // wanted RMS level
  float ceilingDb;    // no sample above this
  float maxLimitDb;   // at most this much limiting; beyond it the RMS stays lower
};

Levels Measure(const Stereo& sound);
void Scale(Stereo& sound, float gain);
// Lowers the gain smoothly around every sample above `ceilingDb`.
void Limit(Stereo& sound, float ceilingDb, bool loop);
void Normalise(Stereo& sound, const Loudness& target, bool loop);

}  // namespace orl::sound
