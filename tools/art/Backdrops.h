#pragma once
// The three screen-sized pictures, 1920 wide at every aspect ratio: the
// title backdrop, the studio splash and the calm playing backdrop.
#include <cairo.h>

void DrawTitleBackdrop(cairo_t* cr, int w, int h);
void DrawSplash(cairo_t* cr, int w, int h);
void DrawPlayBackdrop(cairo_t* cr, int w, int h);
