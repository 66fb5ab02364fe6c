#pragma once
// Level-select cells (192 x 192 design units): the open cell the game
// writes a number on, and the locked cell with its padlock. Both are opaque
// inside the same rounded shape, so one drawn over the other covers it.
#include <cairo.h>

constexpr int kCellSize = 192;

void DrawCell(cairo_t* cr, double x, double y, bool locked);
void DrawPadlock(cairo_t* cr, double cx, double cy, double size);
