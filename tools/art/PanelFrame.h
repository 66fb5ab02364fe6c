#pragma once
// The card every panel is printed on: a cream face in a caramel rim whose
// top is a raspberry awning, where the game writes the white title.
#include <cairo.h>

struct PanelLook {
  int width = 0, height = 0;
  double titleY = 0;     // the game's title line (centre of the title's text box)
  double titlePx = 107;  // em of the title font in pixels
  double closeLeft = 0;  // left edge of a close mark on the awning, 0 if none
};

struct PanelFace {
  double left, top, right, bottom;  // the cream face, inside the rim
  double headerBottom;              // lowest point of the awning
};

// Draws the card and returns where its cream face lies.
PanelFace DrawPanelFrame(cairo_t* cr, const PanelLook& look);

// A soft sunken area on the face (for grouping rows or text).
void DrawWell(cairo_t* cr, double x, double y, double w, double h, double r);

// A small centred flourish: a gold star between two tapering lines.
void DrawFlourish(cairo_t* cr, double cx, double cy, double halfWidth);
