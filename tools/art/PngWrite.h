#pragma once
// Writes cairo pictures as PNG files, small enough for the pack's limits.
#include <cairo.h>

#include <cstddef>
#include <string>

enum class PngKind {
  Opaque,  // RGB, alpha dropped (screen-sized backdrops)
  Alpha,   // RGBA; falls back to a 256-colour palette when over the limit
  Palette  // always a 256-colour palette with transparency
};

struct PngResult {
  bool ok = false;
  std::size_t bytes = 0;
  bool palette = false;
};

// Encodes the picture; when kind is Alpha and the true-colour file would
// come within 5 % of `limit` bytes, a quantised palette file is written
// instead.
PngResult WritePng(cairo_surface_t* s, const std::string& path, PngKind kind, std::size_t limit);
