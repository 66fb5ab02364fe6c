/*
 * Paints rating stars in layers, from back to front. An earned star gets a shadow, two gold
 * gradients, a gloss and an outline; an unearned one gets a pale rim, a grey fill and an inner
 * shade. Sizes and offsets are fractions of r, so a star keeps its look at any scale, and
 * DrawStarRow relies on this for its larger middle star.
 */
#include "Stars.h"

#include "Canvas.h"
#include "Effects.h"
#include "Palette.h"

void DrawStar(cairo_t* cr, double cx, double cy, double r, bool earned) {
  // Filling and stroking consume the path, so each layer calls this again to get the same outline.
  auto star = [&](cairo_t* c) { StarPath(c, cx, cy + r * 0.06, r, r * 0.50, 5, 0, 0.28); };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (earned) {
    SoftShadow(cr, star, 0, r * 0.10, r * 0.12, pal::Cocoa, 0.45);
    cairo_pattern_t* g = VerticalGradient(cy - r, cy + r, pal::GoldLight, pal::GoldDeep);
    AddStop(g, 0.45, pal::Gold);
    cairo_set_source(cr, g);
    star(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A smaller inner star gives the faceted, bevelled look.
    auto inner = [&](cairo_t* c) { StarPath(c, cx, cy + r * 0.08, r * 0.62, r * 0.31, 5, 0, 0.3); };
    cairo_pattern_t* g2 = VerticalGradient(cy - r * 0.6, cy + r * 0.6, pal::Gold,
                                           Lighten(pal::GoldDeep, 0.1));
    cairo_set_source(cr, g2);
    inner(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g2);
    Gloss(cr, star, cx - r * 0.25, cy - r * 0.45, r * 0.55, r * 0.38, 0.75);
    star(cr);
    SetColour(cr, pal::GoldEdge);
    cairo_set_line_width(cr, r * 0.085);
    cairo_stroke(cr);
  } else {
    // Pressed into the surface: dark at the top inside, light lip below.
    cairo_save(cr);
    // This pale line is drawn first and a little low, so the fill hides its inner part and leaves
    // a rim mainly below.
    cairo_translate(cr, 0, r * 0.05);
    star(cr);
    SetColour(cr, Rgb{1, 1, 1}, 0.7);
    cairo_set_line_width(cr, r * 0.09);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_pattern_t* g = VerticalGradient(cy - r, cy + r, pal::PebbleDeep, pal::Pebble);
    cairo_set_source(cr, g);
    star(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    star(cr);
    cairo_clip(cr);
    // The shade reaches zero at cy + 0.2 r and stays clear from there down.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, cy - r, 0, cy + r * 0.2);
    cairo_pattern_add_color_stop_rgba(shade, 0, pal::Cocoa.r, pal::Cocoa.g, pal::Cocoa.b, 0.30);
    cairo_pattern_add_color_stop_rgba(shade, 1, pal::Cocoa.r, pal::Cocoa.g, pal::Cocoa.b, 0.0);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
    star(cr);
    SetColour(cr, pal::PebbleEdge, 0.8);
    cairo_set_line_width(cr, r * 0.06);
    cairo_stroke(cr);
  }
}

void DrawStarRow(cairo_t* cr, double cx, double cy, double r, double spacing, int earned) {
  const double big = r * 1.22;
  DrawStar(cr, cx - spacing, cy, r, earned >= 1);
  DrawStar(cr, cx + spacing, cy, r, earned >= 3);
  // Drawn last so that it lies over its neighbours; with earned = 2 the left and middle stars are
  // lit.
  DrawStar(cr, cx, cy - r * 0.22, big, earned >= 2);
}
