#pragma once
// Soft shadows and glows: shapes drawn into a mask, blurred, then painted.
#include "Canvas.h"
#include "Colour.h"

// Approximates a Gaussian blur of the given radius (three box passes).
// Works on A8 and ARGB32 image surfaces, in place.
void Blur(cairo_surface_t* s, double radius);

// Paints a blurred copy of the filled path under the current drawing, offset
// by (dx, dy), in colour c at the given opacity. The path is built with the
// context's current transformation.
void SoftShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double radius, Rgb c,
                double alpha);

// Like SoftShadow but of the path's stroke of the given width.
void SoftStrokeGlow(cairo_t* cr, const PathFn& path, double width, double radius, Rgb c,
                    double alpha);

// A soft highlight inside a shape: a radial white blob clipped to the path.
void Gloss(cairo_t* cr, const PathFn& path, double cx, double cy, double rx, double ry,
           double alpha);
