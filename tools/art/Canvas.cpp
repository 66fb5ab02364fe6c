/*
 * Creates the cairo surfaces and contexts behind the owning pointers and adds common shapes to a
 * context's path. The shape functions neither fill nor stroke and don't clear what is already in
 * the path, so a caller can join several shapes before painting them in one go. Each shape starts
 * a new sub-path, so no line runs to it from the shape before.
 */
#include "Canvas.h"

#include <cmath>

#include "Colour.h"

Surface NewPicture(int width, int height) {
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

Surface NewMask(int width, int height) {
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
}

Context Draw(const Surface& s) { return Context(cairo_create(s.get())); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius over half the shorter side would make the arcs overlap. At exactly half, as with 52
  // high and radius 26, the ends are half circles. cairo_arc itself draws the straight sides, by
  // joining the current point to the start of the next arc.
  r = std::fmin(r, std::fmin(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // The path outlives the restore but the scaling does not, so a later stroke has an even width.
  // Both radii must be above 0, since cairo can't invert a scale of 0.
  cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation, double roundness) {
  // Tips and notches take turns, even indices being tips. The arrays hold 32 corners, so points
  // may be at most 16.
  const int n = points * 2;
  double px[32], py[32];
  for (int i = 0; i < n; ++i) {
    double a = rotation - M_PI / 2 + i * M_PI / points;
    double r = (i % 2 == 0) ? outer : inner;
    px[i] = cx + r * std::cos(a);
    py[i] = cy + r * std::sin(a);
  }
  // Each corner is cut back along its two edges and joined by a curve
  // through the corner, so tips and notches come out soft.
  auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
  cairo_new_sub_path(cr);
  for (int i = 0; i < n; ++i) {
    int prev = (i + n - 1) % n, next = (i + 1) % n;
    // Notches are cut back less than tips: at the default 0.25 a tip loses a quarter of each edge
    // and a notch 0.15.
    double t = (i % 2 == 0) ? roundness : roundness * 0.6;
    double ax = lerp(px[i], px[prev], t), ay = lerp(py[i], py[prev], t);
    double bx = lerp(px[i], px[next], t), by = lerp(py[i], py[next], t);
    if (i == 0)
      cairo_move_to(cr, ax, ay);
    else
      cairo_line_to(cr, ax, ay);
    cairo_curve_to(cr, lerp(ax, px[i], 0.66), lerp(ay, py[i], 0.66), lerp(bx, px[i], 0.66),
                   lerp(by, py[i], 0.66), bx, by);
  }
  cairo_close_path(cr);
}

// The caller owns the pattern and must destroy it. That may be done while it is still a context's
// source, as the context holds its own reference.
cairo_pattern_t* VerticalGradient(double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0, top);
  AddStop(p, 1, bottom);
  return p;
}
