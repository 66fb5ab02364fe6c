/*
 * Draws a round button in layers: shadow, collar with its outline, coloured cap, highlight and
 * white glyph. The kind picks the cap colours and the glyph, and sizes are parts of the radius, so
 * a mark keeps its proportions when r changes. The glyph helpers just add lines to the current
 * path; pen and colour are the caller's.
 */
#include "Marks.h"

#include <cmath>

#include "Canvas.h"
#include "Effects.h"
#include "Palette.h"

namespace {

// The collar's outline, as a part of the radius; half of it lies outside.
constexpr double kMarkOutline = 0.07;

struct MarkColours {
  Rgb light, deep, edge;
};

MarkColours ColoursOf(MarkKind kind) {
  switch (kind) {
    case MarkKind::Yes: return {pal::Mint, pal::MintDeep, pal::MintEdge};
    case MarkKind::No: return {pal::Cherry, pal::CherryDeep, pal::CherryEdge};
    // Both share the berry colours returned below; without a default label the compiler can warn
    // about a new kind left out here.
    case MarkKind::Close:
    case MarkKind::Menu: break;
  }
  return {pal::Berry, pal::BerryDeep, pal::BerryEdge};
}

void Cross(cairo_t* cr, double s) {
  cairo_move_to(cr, -s, -s);
  cairo_line_to(cr, s, s);
  cairo_move_to(cr, s, -s);
  cairo_line_to(cr, -s, s);
}

void Bars(cairo_t* cr, double s) {
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, -s * 0.85, i * s * 0.72);
    cairo_line_to(cr, s * 0.85, i * s * 0.72);
  }
}

void Tick(cairo_t* cr, double s) {
  cairo_move_to(cr, -s * 1.0, s * 0.05);
  cairo_line_to(cr, -s * 0.3, s * 0.72);
  cairo_line_to(cr, s * 1.05, -s * 0.72);
}

}  // namespace

void DrawMark(cairo_t* cr, MarkKind kind, double cx, double cy, double r, double stretch) {
  const MarkColours c = ColoursOf(kind);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Scaled after the move, so the centre stays at cy: with stretch 1.2 and r 50 the disc is 100
  // wide and 120 high. Pens are stretched as well, the shadow's offset and blur are not.
  cairo_scale(cr, 1.0, stretch);
  auto disc = [r](cairo_t* c2) { Circle(c2, 0, 0, r); };
  SoftShadow(cr, disc, 0, r * 0.10, r * 0.16, pal::Cocoa, 0.38);

  // Cream collar in a firm dark outline (it keeps the mark's edge crisp when
  // the panel is shown small, on the awning as on the cream face), then the
  // coloured cap inside it.
  cairo_pattern_t* collar = VerticalGradient(-r, r, pal::CreamTop, pal::CreamDeep);
  cairo_set_source(cr, collar);
  disc(cr);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(collar);
  SetColour(cr, Darken(pal::Cocoa, 0.2));
  cairo_set_line_width(cr, r * kMarkOutline);
  cairo_stroke(cr);

  const double inner = r * 0.80;
  auto cap = [inner](cairo_t* c2) { Circle(c2, 0, 0, inner); };
  cairo_pattern_t* fill = VerticalGradient(-inner, inner, c.light, c.deep);
  cairo_set_source(cr, fill);
  cap(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  Gloss(cr, cap, -inner * 0.15, -inner * 0.55, inner * 0.85, inner * 0.5, 0.55);
  SetColour(cr, c.edge, 0.85);
  cairo_set_line_width(cr, r * 0.05);
  cap(cr);
  cairo_stroke(cr);

  // White glyph with a soft dark under-edge.
  const double s = inner * 0.42;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // With r 100 the cap reaches 80 and s is 33.6; a cross then extends about 53 from the centre,
  // pen included.
  auto glyph = [&](cairo_t* c2) {
    if (kind == MarkKind::Yes)
      Tick(c2, s * 1.05);
    else if (kind == MarkKind::Menu)
      Bars(c2, s * 1.05);
    else
      Cross(c2, s * 0.9);
  };
  cairo_save(cr);
  cairo_translate(cr, 0, r * 0.05);
  glyph(cr);
  SetColour(cr, c.edge, 0.55);
  // Wider by 0.04 of inner and 0.05 r lower than the white stroke, which then covers all but a
  // thin edge, widest below.
  cairo_set_line_width(cr, inner * (kind == MarkKind::Menu ? 0.24 : 0.30));
  cairo_stroke(cr);
  cairo_restore(cr);
  const double weight = kind == MarkKind::Menu ? 0.20 : 0.26;
  glyph(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, inner * weight);
  cairo_stroke(cr);
  cairo_restore(cr);
}
