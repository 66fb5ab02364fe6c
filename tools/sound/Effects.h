// Shared effects: a feedback-delay-network room and a ping-pong echo. Loops
// run them around the loop so that the tail of the end rings into the start.
#pragma once

#include <vector>

#include "Dsp.h"
#include "Stereo.h"

namespace orl::sound {

struct RoomSettings {
  float seconds = 2.0f;     // time to fall by 60 dB
  float damping = 5000.0f;  // highs fade faster above this
  float preDelay = 0.02f;
  float lowCut = 200.0f;    // keeps the bass out of the room
  float size = 1.0f;
  float level = 1.0f;       // of the room's return in the mix
};

class Reverb {
public:
  explicit Reverb(const RoomSettings& room);
  void Process(float inL, float inR, float& outL, float& outR);

private:
  struct Allpass {
    std::vector<float> buffer;
    int at = 0;
    float gain = 0.6f;
    float Process(float x);
  };
  static constexpr int Lines = 8;
  std::vector<float> lines_[Lines];
  int at_[Lines] = {};
  float feedback_[Lines] = {};
  OnePole damping_[Lines];
  std::vector<float> preLeft_, preRight_;
  int preAt_ = 0;
  Allpass diffuseLeft_[2], diffuseRight_[2];
  OnePole lowCutLeft_, lowCutRight_;
};

struct EchoSettings {
  double steps = 3;          // delay in sixteenths
  float feedback = 0.35f;
  float damping = 3500.0f;   // each repeat a little darker
  float level = 1.0f;        // of the echo's return in the mix
  float toRoom = 0.3f;       // how much of the echo is sent on into the room
};

class PingPong {
public:
  PingPong(int delaySamples, const EchoSettings& echo);
  void Process(float inL, float inR, float& outL, float& outR);

private:
  std::vector<float> left_, right_;
  int at_ = 0;
  float feedback_;
  OnePole damping_;
};

// Runs `effect` over `in` as if it had been playing the loop forever: the
// last `warmup` samples go through first, so the effect's state at the start
// matches its state at the end.
template <class Effect>
Stereo ProcessLoop(Effect& effect, const Stereo& in, std::size_t warmup) {
  const std::size_t n = in.Size();
  Stereo out(n);
  if (n == 0) return out;
  float l, r;
  for (std::size_t k = 0, i = (n - warmup % n) % n; k < warmup; ++k, i = (i + 1) % n) effect.Process(in.left[i], in.right[i], l, r);
  for (std::size_t i = 0; i < n; ++i) effect.Process(in.left[i], in.right[i], out.left[i], out.right[i]);
  return out;
}

template <class Effect>
Stereo ProcessOnce(Effect& effect, const Stereo& in) {
  Stereo out(in.Size());
  for (std::size_t i = 0; i < in.Size(); ++i) effect.Process(in.left[i], in.right[i], out.left[i], out.right[i]);
  return out;
}

}  // namespace orl::sound
