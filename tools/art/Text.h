#pragma once
// Lettering for the logo, the studio name and the review sheets, set in the
// game's own font when it has been fetched.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>

// Makes the fonts in `dir` available; call before any text is laid out.
void RegisterFonts(const std::string& dir);

// The family list handed to pango: the game's font first, rounded
// fallbacks after it.
const char* GameFamily();

struct Ink {
  double x = 0, y = 0, w = 0, h = 0;  // ink rectangle, relative to the layout's top-left
  double logicalH = 0, logicalW = 0;  // the box the game measures
};

// A layout of `text` in the game's family at `px` pixels per em.
PangoLayout* MakeLayout(cairo_t* cr, const std::string& text, double px, bool bold,
                        const char* family = nullptr);
Ink Measure(PangoLayout* layout);

// Adds the outline of the text to the current path with its layout's
// top-left at (x, y).
void TextPath(cairo_t* cr, PangoLayout* layout, double x, double y);

// Plain text, top-left at (x, y), in the current source.
void ShowText(cairo_t* cr, const std::string& text, double x, double y, double px, bool bold,
              const char* family = nullptr);
