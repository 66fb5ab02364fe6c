#pragma once
// A fixed sequence of pseudo-random numbers for scattering decorations:
// the same seed gives the same pictures on every run and machine.
#include <cstdint>

struct Sequence {
  uint32_t state;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1u << 24);
  }
  double Range(double a, double b) { return a + (b - a) * Next(); }
};
