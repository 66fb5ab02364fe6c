/*
 * Turns a colour function into the pixels of a 32-bit image, sampling it once per pixel centre and
 * choosing between neighbouring byte values by a repeating 4 x 4 pattern.
 */
#include "Dither.h"

#include <algorithm>
#include <cstdint>

namespace {
// 4 x 4 Bayer thresholds, centred on zero.
constexpr double kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Because the cast cuts downwards, t decides who rounds up: 100.3 becomes 101 where t is at least
// 0.7, in 5 of 16 cells.
uint32_t Channel(double v, double t) {
  const double q = std::clamp(v, 0.0, 1.0) * 255.0 + t;
  return static_cast<uint32_t>(std::clamp(q, 0.0, 255.0));
}
}  // namespace

void FillDithered(cairo_surface_t* s, const Field& field) {
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int w = cairo_image_surface_get_width(s);
  const int h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const Rgb c = field(x + 0.5, y + 0.5);
      const double t = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
      row[x] = 0xff000000u | Channel(c.r, t) << 16 | Channel(c.g, t) << 8 | Channel(c.b, t);
    }
  }
  cairo_surface_mark_dirty(s);
}
