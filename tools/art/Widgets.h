#pragma once
// The small pictures: button and row backgrounds, pointer, selection
// marker, dimming overlay, in-game indicators, star strips and big stars.
#include <cairo.h>

void DrawMenuTemplate(cairo_t* cr, int w, int h);
// The pill behind a button whose picture's top is at design row `row`;
// `stretch` is the panel's design height over its shown height relative to
// its width (buttons keep their own proportions on squashed panels).
void DrawButtonSlot(cairo_t* cr, double row, double stretch = 1.0);
// The slot behind a settings row whose picture's top is at `row`.
void DrawRowSlot(cairo_t* cr, double row);
void DrawSettingsTemplate(cairo_t* cr, int w, int h);
void DrawPointer(cairo_t* cr, int w, int h);
void DrawSelected(cairo_t* cr, int w, int h);
void DrawDim(cairo_t* cr, int w, int h);
void DrawMenuButton(cairo_t* cr, int w, int h);
void DrawLevelPlate(cairo_t* cr, int w, int h);
void DrawPrize(cairo_t* cr, int w, int h, int earned);
void DrawCellStars(cairo_t* cr, int w, int h, int earned);
void DrawBigStars(cairo_t* cr, int w, int h, int earned);
void DrawTable(cairo_t* cr, int w, int h);
void DrawLock(cairo_t* cr, int w, int h);
