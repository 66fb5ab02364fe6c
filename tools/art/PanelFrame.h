#pragma once
// The card every panel is printed on: a cream face in a caramel rim with a
// raspberry ribbon across the top, where the game writes the white title.
#include <cairo.h>

struct PanelLook {
  int width = 0, height = 0;
  double titleY = 0;          // the game's title line (centre of the title box)
  double titlePx = 107;       // em of the title font in pixels
  double ribbonHalf = 360;    // half width of the ribbon's face
  double stretch = 1.0;       // vertical stretch for round marks (squashed panels)
};

struct PanelFace {
  double left, top, right, bottom;  // the cream face, inside the rim
};

// Draws the card and returns where its cream face lies.
PanelFace DrawPanelFrame(cairo_t* cr, const PanelLook& look);

// A soft sunken area on the face (for grouping rows or text).
void DrawWell(cairo_t* cr, double x, double y, double w, double h, double r);

// A small centred flourish: a gold star between two tapering lines.
void DrawFlourish(cairo_t* cr, double cx, double cy, double halfWidth);
