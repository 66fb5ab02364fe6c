// A piece as parts (an instrument with its notes and mix settings) on a
// sixteenth-note grid, rendered either as a seamless loop or as a one-shot.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Effects.h"
#include "Notation.h"
#include "Stereo.h"
#include "Voices.h"

namespace orl::sound {

struct Part {
  explicit Part(Voice v, Notes n = {}) : voice(v), notes(std::move(n)) {}

  Voice voice;
  Notes notes;
  float gain = 1.0f;
  float pan = 0.0f;           // -1 left .. 1 right
  float reverb = 0.0f;        // send to the room
  float echo = 0.0f;          // send to the ping-pong echo
  float timing = 0.004f;      // random placement, seconds either way
  float dynamics = 0.08f;     // random velocity spread, as a fraction
  float width = 0.0f;         // > 0: each note rendered twice, panned this far apart
  float autoPanRate = 0.0f;   // Hz, rounded to whole cycles per loop
  float autoPanDepth = 0.0f;
};

struct Song {
  double stepSamples = 5512.5;  // samples per sixteenth
  int bars = 1;
  float swing = 0.0f;           // delay of every second sixteenth, in steps
  std::uint64_t seed = 1;
  std::vector<Part> parts;
  RoomSettings room;
  EchoSettings echo;
  float bassDb = 0.0f;    // gentle shelf below about 150 Hz
  float trebleDb = 0.0f;  // gentle shelf above about 5 kHz

  // Loop length in samples.
  std::size_t Length() const;
};

// Samples per sixteenth at `bpm` quarter notes a minute.
double StepSamplesAt(double bpm);

// A loop whose every tail (release, echo, room) wraps around into its start,
// so that playing it end to start again is seamless. `partRmsDb`, if given,
// receives each part's level alone.
Stereo RenderLoop(const Song& song, std::vector<float>* partRmsDb = nullptr);
// A one-shot of `seconds`, starting from silence; the end fades to zero.
Stereo RenderOnce(const Song& song, float seconds);

}  // namespace orl::sound
