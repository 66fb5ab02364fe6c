#pragma once
// Round marks printed on the panels: close, yes/apply and no/cancel.
#include <cairo.h>

enum class MarkKind { Close, Yes, No, Menu };

// A round button of radius r centred on (cx, cy); its outline reaches
// 3.5 % of r beyond r. `stretch` widens it vertically for panels that the
// game shows squashed (design height over shown height), so the button looks
// round on screen.
void DrawMark(cairo_t* cr, MarkKind kind, double cx, double cy, double r, double stretch = 1.0);
