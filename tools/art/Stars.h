#pragma once
// Rating stars: earned (gold) and still to earn (a soft pressed-in shape).
#include <cairo.h>

void DrawStar(cairo_t* cr, double cx, double cy, double r, bool earned);

// Three stars side by side, the middle one larger and higher; `earned` of
// them lit from the left. Centre (cx, cy), outer stars' radius r.
void DrawStarRow(cairo_t* cr, double cx, double cy, double r, double spacing, int earned);
