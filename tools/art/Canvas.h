#pragma once
// Owned cairo surfaces and contexts, and the path shapes every drawing uses.
#include <cairo.h>

#include <functional>
#include <memory>

#include "Colour.h"

struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using Context = std::unique_ptr<cairo_t, ContextFree>;

// A transparent ARGB picture of the given size.
Surface NewPicture(int width, int height);
// An alpha-only mask of the given size.
Surface NewMask(int width, int height);
Context Draw(const Surface& s);

using PathFn = std::function<void(cairo_t*)>;

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double cx, double cy, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star with rounded tips: points, outer and inner radius, rotation in
// radians (0 puts a tip straight up), roundness 0..1 of the tips.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
              double rotation = 0, double roundness = 0.25);

// Vertical linear gradient between two colours over y0..y1.
cairo_pattern_t* VerticalGradient(double y0, double y1, Rgb top, Rgb bottom);
