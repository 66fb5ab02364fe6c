#pragma once
// The small pictures: buttons and settings rows, pointer, selection
// marker, dimming overlay, in-game indicators, star strips and big stars.
#include <cairo.h>

// The button picture: the whole pill; the game adds the label.
void DrawMenuTemplate(cairo_t* cr, int w, int h);
// The settings row picture: the whole slot; the game adds label and value.
void DrawSettingsTemplate(cairo_t* cr, int w, int h);
void DrawPointer(cairo_t* cr, int w, int h);
void DrawSelected(cairo_t* cr, int w, int h);
// One corner of the focus marker of the keys and the gamepad: quarter turns
// clockwise from the top-left corner (0 top left, 1 top right, 2 bottom
// right, 3 bottom left).
void DrawFocusCorner(cairo_t* cr, int w, int h, int quarterTurns);
void DrawDim(cairo_t* cr, int w, int h);
void DrawMenuButton(cairo_t* cr, int w, int h);
void DrawLevelPlate(cairo_t* cr, int w, int h);
void DrawPrize(cairo_t* cr, int w, int h, int earned);
void DrawCellStars(cairo_t* cr, int w, int h, int earned);
void DrawBigStars(cairo_t* cr, int w, int h, int earned);
void DrawTable(cairo_t* cr, int w, int h);
void DrawLock(cairo_t* cr, int w, int h);
