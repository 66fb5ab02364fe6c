/*
 * Paints the full-screen pictures in layers, from back to front. Each one starts with a per-pixel
 * colour function given to FillDithered, which works on the context's target surface, so cr's
 * transform and clip play no part in it. Shapes are then drawn over that through cr itself, which
 * is why the fill must come first. The helpers above the drawing functions supply colour blending
 * for the fill and the soft shapes for the layers. Vertical places mostly scale with h, while many
 * horizontal ones are fixed pixels for a width of 1920.
 */
#include "Backdrops.h"

#include <cmath>
#include <cstdint>

#include "Canvas.h"
#include "Dither.h"
#include "Effects.h"
#include "Logo.h"
#include "Palette.h"
#include "Sequence.h"
#include "Tiles.h"

namespace {

// Eased step from 0 at e0 to 1 at e1, flat at both ends and clamped outside them: Smooth(0, 1,
// 0.25) is 0.0625 * 2.5 = 0.156. The two edges must differ, as their distance is the divisor.
double Smooth(double e0, double e1, double x) {
  double t = std::fmin(1.0, std::fmax(0.0, (x - e0) / (e1 - e0)));
  return t * t * (3 - 2 * t);
}

struct Stop {
  double at;
  Rgb colour;
};

// Finds the first stop at or beyond t and blends from the one before it, so stops must be in
// rising order. Outside the stops the end colours hold. In the title sky t = 0.44 lies halfway
// between 0.30 and 0.58, and Smooth leaves 0.5 as it is. Easing within each span flattens the
// change at every stop, so no hard band shows there.
template <int N>
Rgb Ramp(const Stop (&stops)[N], double t) {
  if (t <= stops[0].at) return stops[0].colour;
  for (int i = 1; i < N; ++i)
    if (t <= stops[i].at)
      return Mix(stops[i - 1].colour, stops[i].colour,
                 Smooth(0, 1, (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at)));
  return stops[N - 1].colour;
}

// 0 at the centre, 1 at the corners.
double Vignette(double x, double y, double w, double h) {
  const double dx = (x / w - 0.5) * 2, dy = (y / h - 0.5) * 2;
  // The weights add up to 1.4, which gives exactly 1 in a corner. The middle of a side edge
  // reaches 0.6 / 1.4 = 0.43 and the middle of the top or bottom 0.8 / 1.4 = 0.57.
  return std::fmin(1.0, (dx * dx * 0.6 + dy * dy * 0.8) / 1.4);
}

// Light fills only the room left below 1, so with light and amount in 0..1 no channel can pass 1:
// 0.8 lit by 1 at 0.45 becomes 0.8 + 0.2 * 0.45 = 0.89.
Rgb AddLight(Rgb c, Rgb light, double amount) {
  return Rgb{c.r + (1 - c.r) * light.r * amount, c.g + (1 - c.g) * light.g * amount,
             c.b + (1 - c.b) * light.b * amount};
}

void FloatingTile(cairo_t* cr, int motif, double cx, double cy, double size, double angle,
                  double blur, double alpha) {
  Surface tile = NewPicture(256, 256);
  {
    // The tile is drawn on a picture of its own so that the blur touches nothing else. The block
    // ends the context before Blur works on the surface.
    Context tc = Draw(tile);
    DrawTile(tc.get(), 256, motif);
  }
  // blur is meant in pixels of the finished picture, but the tile is still 256 wide here: 1.5 at
  // size 112 becomes 1.5 * 256 / 112 = 3.4.
  if (blur > 0) Blur(tile.get(), blur * 256 / size);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle * M_PI / 180);
  cairo_scale(cr, size / 256, size / 256);
  // Its shadow on the sky, then the tile.
  SoftShadow(cr, [](cairo_t* c) { RoundedRect(c, -120, -118, 240, 246, 42); }, size * 0.05,
             size * 0.10, size * 0.10, pal::PlumDeep, 0.30 * alpha);
  // The origin now lies at cx, cy and 256 units span the tile's size, so starting at -128 centres
  // the tile and makes it turn about its middle.
  cairo_set_source_surface(cr, tile.get(), -128, -128);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double x, double y, double r, double alpha) {
  auto glow = [&](cairo_t* c) { Circle(c, x, y, r * 0.5); };
  SoftShadow(cr, glow, 0, 0, r * 0.6, Rgb{1, 0.95, 0.85}, 0.5 * alpha);
  StarPath(cr, x, y, r, r * 0.18, 4, 0, 0.1);
  cairo_set_source_rgba(cr, 1, 0.98, 0.92, alpha);
  cairo_fill(cr);
}

void Cloud(cairo_t* cr, double x, double y, double s, double alpha) {
  auto shape = [&](cairo_t* c) {
    Circle(c, x - 70 * s, y + 10 * s, 46 * s);
    Circle(c, x - 10 * s, y - 22 * s, 66 * s);
    Circle(c, x + 62 * s, y - 4 * s, 52 * s);
    Circle(c, x + 112 * s, y + 18 * s, 34 * s);
    RoundedRect(c, x - 110 * s, y + 4 * s, 256 * s, 52 * s, 26 * s);
  };
  SoftShadow(cr, shape, 0, 0, 30 * s, Rgb{1, 0.85, 0.8}, 0.25 * alpha);
  // The gradient spans the cloud exactly: the tallest circle tops out at 22 + 66 = 88 above y, and
  // the rounded base ends at 4 + 52 = 56 below it, both times s.
  cairo_pattern_t* g = VerticalGradient(y - 88 * s, y + 56 * s, Bytes(255, 236, 226),
                                        Bytes(240, 164, 176));
  // VerticalGradient takes colours without an alpha, so the cloud is filled in a group and the
  // whole group is then painted at alpha.
  cairo_push_group(cr);
  cairo_set_source(cr, g);
  shape(cr);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_pattern_destroy(g);
}

// A rolling hill line across the whole width, filled down to the bottom.
void Hill(cairo_t* cr, double w, double h, double base, double amp, double phase, double waves,
          Rgb top, Rgb bottom) {
  auto shape = [&](cairo_t* c) {
    cairo_move_to(c, 0, h + 2);
    for (int i = 0; i <= 96; ++i) {
      const double x = w * i / 96.0;
      const double t = x / w * waves * 2 * M_PI + phase;
      // The two waves weigh 0.6 and 0.4, so the line stays within amp of base, and base - amp
      // below is a fitting start for the gradient. The 2.3 keeps the second wave out of step with
      // the first, so the crests differ.
      const double y = base - amp * (0.6 * std::sin(t) + 0.4 * std::sin(t * 2.3 + 1.7));
      cairo_line_to(c, x, y);
    }
    cairo_line_to(c, w, h + 2);
    cairo_close_path(c);
  };
  cairo_pattern_t* g = VerticalGradient(base - amp, h, top, bottom);
  cairo_set_source(cr, g);
  shape(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

}  // namespace

void DrawTitleBackdrop(cairo_t* cr, int w, int h) {
  static constexpr Stop sky[] = {{0.00, Bytes(56, 26, 82)},   {0.30, Bytes(120, 48, 110)},
                                 {0.58, Bytes(208, 98, 130)}, {0.80, Bytes(248, 168, 136)},
                                 {1.00, Bytes(255, 206, 160)}};
  FillDithered(cairo_get_target(cr), [&](double x, double y) {
    Rgb c = Ramp(sky, y / h);
    const double dx = (x - w * 0.5) / (w * 0.55), dy = (y - h * 0.80) / (h * 0.55);
    c = AddLight(c, Bytes(255, 222, 170), 0.45 * std::exp(-(dx * dx + dy * dy) * 1.6));
    return Darken(c, 0.30 * Vignette(x, y, w, h));
  });

  // Faint stars high in the sky.
  Sequence seq{7};
  for (int i = 0; i < 90; ++i) {
    const double x = seq.Range(0, w), y = seq.Range(0, h * 0.42), r = seq.Range(1.2, 3.2);
    // Stars fade towards the horizon. y goes no lower than 0.42 h, so the factor runs from 1 at
    // the top to 0.16 and stays positive.
    const double a = seq.Range(0.25, 0.8) * (1 - y / (h * 0.5));
    Circle(cr, x, y, r);
    cairo_set_source_rgba(cr, 1, 0.95, 0.9, a);
    cairo_fill(cr);
  }

  Cloud(cr, 150, h * 0.40, 1.25, 0.85);
  Cloud(cr, 1790, h * 0.30, 1.05, 0.80);
  Cloud(cr, 420, h * 0.16, 0.55, 0.75);
  Cloud(cr, 1560, h * 0.62, 0.75, 0.60);

  // Hills go from far to near: each is lower and darker than the last and covers its foot, so the
  // order matters.
  Hill(cr, w, h, h * 0.83, h * 0.035, 0.6, 1.6, Bytes(186, 92, 132), Bytes(150, 66, 118));
  Hill(cr, w, h, h * 0.89, h * 0.040, 2.4, 2.1, Bytes(132, 56, 112), Bytes(104, 42, 98));
  Hill(cr, w, h, h * 0.95, h * 0.030, 4.1, 2.7, Bytes(84, 34, 86), Bytes(62, 24, 70));

  // Tiles drifting at the sides, away from the logo and the panels.
  struct Drift {
    int motif;
    double x, fy, size, angle, blur;
  };
  static constexpr Drift drifts[] = {
      {1, 190, 0.20, 150, -12, 0},  {0, 380, 0.50, 112, 10, 1.5}, {14, 150, 0.70, 138, 8, 0},
      {2, 1740, 0.17, 142, 14, 0},  {21, 1560, 0.44, 104, -9, 2}, {5, 1780, 0.66, 150, -13, 0}};
  // Motifs count from 0, as DrawTile takes them. Tiles with a blur are also a little see-through,
  // which sets them further back.
  for (const Drift& d : drifts)
    FloatingTile(cr, d.motif, d.x, h * d.fy, d.size, d.angle, d.blur, d.blur > 0 ? 0.85 : 1.0);
  Sparkle(cr, 300, h * 0.28, 22, 0.9);
  Sparkle(cr, 1640, h * 0.26, 18, 0.8);
  Sparkle(cr, 250, h * 0.60, 14, 0.7);
  Sparkle(cr, 1690, h * 0.80, 20, 0.8);
  Sparkle(cr, 90, h * 0.10, 12, 0.6);
}

void DrawSplash(cairo_t* cr, int w, int h) {
  FillDithered(cairo_get_target(cr), [&](double x, double y) {
    // The centre of the glow is above the middle, at 0.45 h. In the upper corners d is about 1.19,
    // past the 1.15 where Smooth ends, so all four corners have the plain dark colour.
    const double dx = (x - w * 0.5) / (w * 0.5), dy = (y - h * 0.45) / (h * 0.7);
    const double d = std::sqrt(dx * dx + dy * dy);
    return Mix(Bytes(96, 46, 108), Bytes(26, 12, 38), Smooth(0, 1.15, d));
  });
  DrawStudioMark(cr, w / 2.0, h / 2.0 - 120, 150);
  DrawStudioName(cr, w / 2.0, h / 2.0 + 70);
}

void DrawPlayBackdrop(cairo_t* cr, int w, int h) {
  FillDithered(cairo_get_target(cr), [&](double x, double y) {
    Rgb c = Mix(Bytes(66, 54, 110), Bytes(42, 32, 76), Smooth(0, 1, y / h));
    const double dx = (x - w * 0.5) / (w * 0.42), dy = (y - h * 0.55) / (h * 0.6);
    c = AddLight(c, Bytes(120, 100, 170), 0.22 * std::exp(-(dx * dx + dy * dy)));
    return Darken(c, 0.35 * Vignette(x, y, w, h));
  });
  // A quiet quilted lattice.
  const double step = 160;
  cairo_set_line_width(cr, 2);
  // Two diagonals leave each point on the top edge, one to the right and one to the left. Both
  // move sideways by h on the way down, so k has to start at -h and run to w + h to cover the
  // lower corners.
  for (double k = -h; k < w + h; k += step) {
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k + h, h);
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k - h, h);
  }
  // All the lines are one path and one stroke, so crossings are no brighter than the lines.
  cairo_set_source_rgba(cr, 1, 0.92, 1, 0.045);
  cairo_stroke(cr);
  for (double y = 0; y <= h + step; y += step / 2)
    for (double x = std::fmod(y / (step / 2), 2) * step / 2; x <= w + step; x += step) {
      Circle(cr, x, y, 3.5);
    }
  cairo_set_source_rgba(cr, 1, 0.9, 0.95, 0.07);
  cairo_fill(cr);
  // Soft bokeh near the edges.
  Sequence seq{11};
  for (int i = 0; i < 26; ++i) {
    double x = seq.Range(0, w * 0.22);
    // Odd circles are mirrored to the right edge, which keeps the centres out of the middle 56
    // percent of the width.
    if (i % 2) x = w - x;
    const double y = seq.Range(0, h), r = seq.Range(30, 110);
    Circle(cr, x, y, r);
    cairo_set_source_rgba(cr, 1, 0.85, 0.95, seq.Range(0.015, 0.045));
    cairo_fill(cr);
  }
}
