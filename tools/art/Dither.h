#pragma once
// Smooth colour fields computed per pixel in floating point and stored with
// ordered dithering, so large soft gradients show no bands.
#include <cairo.h>

#include <functional>

#include "Colour.h"

using Field = std::function<Rgb(double x, double y)>;

void FillDithered(cairo_surface_t* s, const Field& field);
