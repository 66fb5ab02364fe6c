#pragma once
// Colours as doubles 0..1, with the few operations the drawings need.
#include <cairo.h>

struct Rgb {
  double r = 0, g = 0, b = 0;
};

constexpr Rgb Bytes(int r, int g, int b) { return Rgb{r / 255.0, g / 255.0, b / 255.0}; }

inline Rgb Mix(Rgb a, Rgb b, double t) {
  return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb Lighten(Rgb c, double t) { return Mix(c, Rgb{1, 1, 1}, t); }
inline Rgb Darken(Rgb c, double t) { return Mix(c, Rgb{0, 0, 0}, t); }
// Darker and a touch warmer, for outlines that should not look grey.
inline Rgb Deepen(Rgb c, double t) { return Mix(c, Rgb{0.18, 0.06, 0.08}, t); }

inline void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}
inline void AddStop(cairo_pattern_t* p, double at, Rgb c, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
}
