/*
 * Runs stereo sound, one sample pair per call, through a reverberating room or an echo that swaps
 * sides. In the room, input passes a bass cut, a pre-delay and two allpass diffusers per side,
 * then feeds eight delay lines whose damped outputs are mixed and written back. Buffers and
 * positions persist between calls, so samples must arrive in playing order.
 */
#include "Effects.h"

#include <cmath>

namespace orl::sound {

namespace {
// Mutually prime lengths (33 to 73 ms) so the echoes never line up.
constexpr int LineLengths[] = {1447, 1693, 1949, 2161, 2423, 2689, 2957, 3221};
// The first two serve the left side and the last two the right, so the sides smear differently.
constexpr int DiffuserLengths[] = {347, 113, 331, 127};

// Orthogonal 8 x 8 mixing: every line feeds every other with equal energy.
void Hadamard(float* x) {
  for (int width = 1; width < 8; width *= 2)
    for (int i = 0; i < 8; i += 2 * width)
      for (int j = i; j < i + width; ++j) {
        float a = x[j], b = x[j + width];
        x[j] = a + b;
        x[j + width] = a - b;
      }
  // The three butterfly passes multiply the energy by 8; this restores it, leaving decay to the
  // feedback and damping.
  const float norm = 1.0f / std::sqrt(8.0f);
  for (int i = 0; i < 8; ++i) x[i] *= norm;
}
}  // namespace

float Reverb::Allpass::Process(float x) {
  float delayed = buffer[at];
  float w = x + gain * delayed;
  buffer[at] = w;
  if (++at == static_cast<int>(buffer.size())) at = 0;
  return delayed - gain * w;
}

Reverb::Reverb(const RoomSettings& room) {
  for (int k = 0; k < Lines; ++k) {
    int length = std::max(64, static_cast<int>(LineLengths[k] * room.size));
    lines_[k].assign(length, 0.0f);
    // Each pass loses its share of 60 dB by length, so long and short lines die away together:
    // 1447 samples in a 2 s room give about 0.89.
    feedback_[k] = std::pow(10.0f, -3.0f * length / (room.seconds * SampleRate));
    damping_[k].SetLowpass(room.damping);
  }
  int pre = std::max(1, Samples(room.preDelay));
  preLeft_.assign(pre, 0.0f);
  preRight_.assign(pre, 0.0f);
  for (int k = 0; k < 2; ++k) {
    diffuseLeft_[k].buffer.assign(DiffuserLengths[k], 0.0f);
    diffuseRight_[k].buffer.assign(DiffuserLengths[k + 2], 0.0f);
  }
  lowCutLeft_.SetLowpass(room.lowCut);
  lowCutRight_.SetLowpass(room.lowCut);
}

void Reverb::Process(float inL, float inR, float& outL, float& outR) {
  float l = preLeft_[preAt_], r = preRight_[preAt_];
  preLeft_[preAt_] = lowCutLeft_.Highpass(inL);
  preRight_[preAt_] = lowCutRight_.Highpass(inR);
  if (++preAt_ == static_cast<int>(preLeft_.size())) preAt_ = 0;
  for (Allpass& a : diffuseLeft_) l = a.Process(l);
  for (Allpass& a : diffuseRight_) r = a.Process(r);

  float y[Lines];
  for (int k = 0; k < Lines; ++k) y[k] = lines_[k][at_[k]];
  // The diffused input itself is the early sound; the lines give the tail.
  outL = 0.35f * (y[0] - y[2] + y[4] - y[6]) + 0.2f * l;
  outR = 0.35f * (y[1] - y[3] + y[5] - y[7]) + 0.2f * r;
  float mix[Lines];
  for (int k = 0; k < Lines; ++k) mix[k] = damping_[k].Lowpass(y[k]) * feedback_[k];
  Hadamard(mix);
  for (int k = 0; k < Lines; ++k) {
    lines_[k][at_[k]] = mix[k] + 0.5f * ((k & 1) ? r : l);
    if (++at_[k] == static_cast<int>(lines_[k].size())) at_[k] = 0;
  }
}

PingPong::PingPong(int delaySamples, const EchoSettings& echo)
    : left_(std::max(1, delaySamples), 0.0f), right_(std::max(1, delaySamples), 0.0f), feedback_(echo.feedback) {
  damping_.SetLowpass(echo.damping);
}

// Input enters only the left line, and the right line receives what leaves it. A click is heard
// left after one delay, right after two, then left again, damped and scaled by the feedback.
void PingPong::Process(float inL, float inR, float& outL, float& outR) {
  float a = left_[at_], b = right_[at_];
  left_[at_] = 0.5f * (inL + inR) + feedback_ * damping_.Lowpass(b);
  right_[at_] = a;
  if (++at_ == static_cast<int>(left_.size())) at_ = 0;
  outL = a;
  outR = b;
}

}  // namespace orl::sound
