#pragma once
// The panel pictures, at the design sizes the game's layouts assume.
#include <cairo.h>

void DrawMainMenuPanel(cairo_t* cr, int w, int h);
void DrawInGameMenuPanel(cairo_t* cr, int w, int h);
void DrawQuitPanel(cairo_t* cr, int w, int h);
void DrawQuickGamePanel(cairo_t* cr, int w, int h);
void DrawLevelSelectPanel(cairo_t* cr, int w, int h);
void DrawCreditsPanel(cairo_t* cr, int w, int h);
void DrawHelpPanel(cairo_t* cr, int w, int h);
void DrawSettingsPanel(cairo_t* cr, int w, int h);
void DrawGameCompletePanel(cairo_t* cr, int w, int h);
void DrawGetReadyPanel(cairo_t* cr, int w, int h);
