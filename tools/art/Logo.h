#pragma once
// The game's word mark and the studio's mark and name.
#include <cairo.h>

// "Orlimen" filling a transparent w x h picture.
void DrawLogo(cairo_t* cr, int w, int h);

// Drumwell Interactive: a round badge with a drum, radius r.
void DrawStudioMark(cairo_t* cr, double cx, double cy, double r);
// The studio's name centred on cx, its top at `top`.
void DrawStudioName(cairo_t* cr, double cx, double top);
