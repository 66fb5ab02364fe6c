// The building blocks every voice and effect is made of: units, a sine
// table, band-limited oscillators, an envelope and two filters.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace orl::sound {

inline constexpr int SampleRate = 44100;
inline constexpr float Pi = 3.14159265358979f;

inline float MidiToHz(float pitch) { return 440.0f * std::exp2((pitch - 69.0f) / 12.0f); }
inline float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }
inline float GainToDb(float gain) { return 20.0f * std::log10(std::max(gain, 1e-9f)); }
inline int Samples(float seconds) { return static_cast<int>(std::lround(seconds * SampleRate)); }
// Per-sample factor that shrinks a value by e over `seconds`.
inline float DecayFactor(float seconds) { return std::exp(-1.0f / (seconds * SampleRate)); }
// Decay times grow toward the bass, as on real strings and bars.
inline float PitchScaled(float seconds, float pitch, float halvingSemitones = 24.0f) {
  return seconds * std::exp2(-(pitch - 60.0f) / halvingSemitones);
}

// sin(2 pi x) by table lookup; x counts cycles and may be any value.
class SineTable {
public:
  static constexpr int Size = 4096;
  SineTable() {
    for (int i = 0; i <= Size; ++i) values_[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / Size));
  }
  float operator()(float cycles) const {
    float x = (cycles - std::floor(cycles)) * Size;
    int i = static_cast<int>(x);
    float f = x - static_cast<float>(i);
    i &= Size - 1;
    return values_[i] + f * (values_[i + 1] - values_[i]);
  }

private:
  std::array<float, Size + 1> values_{};
};

inline float Sine(float cycles) {
  static const SineTable table;
  return table(cycles);
}

// A phase in cycles that wraps at 1.
struct Phase {
  float value = 0.0f;
  float Advance(float increment) {
    float v = value;
    value += increment;
    value -= std::floor(value);
    return v;
  }
};

// Removes the step of a naive saw or pulse (polynomial band-limited step).
inline float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}
inline float Saw(float phase, float dt) { return 2.0f * phase - 1.0f - PolyBlep(phase, dt); }
// Pulse without its DC offset.
inline float Pulse(float phase, float dt, float width) {
  float v = phase < width ? 1.0f : -1.0f;
  v += PolyBlep(phase, dt);
  float t = phase - width;
  if (t < 0.0f) t += 1.0f;
  v -= PolyBlep(t, dt);
  return v - (2.0f * width - 1.0f);
}

// Attack, exponential decay toward the sustain level, and a release that
// lands exactly on zero so a cut note never clicks.
class Envelope {
public:
  Envelope(float attack, float decay, float sustain, float release, int held)
      : attack_(std::max(1, Samples(attack))), held_(std::max(1, held)), release_(std::max(1, Samples(release))),
        sustain_(sustain), decayFactor_(DecayFactor(decay)), releaseFactor_(DecayFactor(release / 4.0f)) {}

  int Length() const { return held_ + release_; }

  float Next() {
    float level;
    if (t_ < held_) {
      if (t_ < attack_) {
        level = static_cast<float>(t_) / attack_;
        level = level * (2.0f - level);  // rounded attack
      } else {
        level = sustain_ + (1.0f - sustain_) * decay_;
        decay_ *= decayFactor_;
      }
      reached_ = level;
    } else {
      float x = static_cast<float>(t_ - held_) / release_;
      level = reached_ * fade_ * (1.0f - x);
      fade_ *= releaseFactor_;
    }
    ++t_;
    return level;
  }

private:
  int attack_, held_, release_;
  float sustain_, decayFactor_, releaseFactor_;
  int t_ = 0;
  float decay_ = 1.0f, fade_ = 1.0f, reached_ = 0.0f;
};

class OnePole {
public:
  void SetLowpass(float hz) { a_ = 1.0f - std::exp(-2.0f * Pi * hz / SampleRate); }
  float Lowpass(float x) { return z_ += a_ * (x - z_); }
  float Highpass(float x) { return x - Lowpass(x); }

private:
  float a_ = 1.0f, z_ = 0.0f;
};

// Trapezoidal state-variable filter: stable under fast cutoff changes.
class Svf {
public:
  struct Output {
    float low, band, high;
  };
  void Set(float hz, float q) {
    float g = std::tan(Pi * std::min(hz, 0.45f * SampleRate) / SampleRate);
    k_ = 1.0f / q;
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  Output Process(float v0) {
    float v3 = v0 - ic2_;
    float v1 = a1_ * ic1_ + a2_ * v3;
    float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, v0 - k_ * v1 - v2};
  }

private:
  float k_ = 1.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f, ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace orl::sound
