#include "PanelFrame.h"

#include <cmath>

#include "Canvas.h"
#include "Effects.h"
#include "Palette.h"

namespace {

constexpr double kMargin = 14;        // room for the card's shadow at the sides
constexpr double kBottomMargin = 26;  // and below it
constexpr double kRim = 16;           // caramel rim width
constexpr double kRadius = 58;

void Ribbon(cairo_t* cr, const PanelLook& look) {
  const double cx = look.width / 2.0;
  const double half = look.ribbonHalf;
  const double bandH = look.titlePx * 1.18 + 14;
  // The title's caps sit a little below the middle of the game's text box.
  const double top = look.titleY - bandH * 0.50 + look.titlePx * 0.06;
  const double bottom = top + bandH;
  const double tail = 54, drop = 26, notch = 22;

  // Tails behind the ribbon, one per side, with a V cut at the outer end.
  for (int side = -1; side <= 1; side += 2) {
    const double inner = cx + side * (half - 26);
    const double outer = cx + side * (half + tail);
    auto tailPath = [&](cairo_t* c) {
      cairo_move_to(c, inner, top + drop);
      cairo_line_to(c, outer, top + drop);
      cairo_line_to(c, outer - side * notch, (top + bottom) / 2 + drop);
      cairo_line_to(c, outer, bottom + drop);
      cairo_line_to(c, inner, bottom + drop);
      cairo_close_path(c);
    };
    SoftShadow(cr, tailPath, 0, 6, 8, pal::Cocoa, 0.35);
    cairo_pattern_t* g = VerticalGradient(top + drop, bottom + drop, pal::BandBottom,
                                          Darken(pal::BandBottom, 0.18));
    cairo_set_source(cr, g);
    tailPath(cr);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColour(cr, pal::BandEdge, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The fold where the tail tucks behind the ribbon.
    cairo_move_to(cr, cx + side * (half - 2), bottom - 2);
    cairo_line_to(cr, cx + side * (half - 26), bottom + drop);
    cairo_line_to(cr, cx + side * (half - 2), bottom + drop);
    cairo_close_path(cr);
    SetColour(cr, Darken(pal::BandEdge, 0.25));
    cairo_fill(cr);
  }

  auto face = [&](cairo_t* c) { RoundedRect(c, cx - half, top, 2 * half, bandH, 20); };
  SoftShadow(cr, face, 0, 8, 10, pal::Cocoa, 0.40);
  cairo_pattern_t* g = VerticalGradient(top, bottom, pal::BandTop, pal::BandBottom);
  cairo_set_source(cr, g);
  face(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Sheen on the upper half.
  cairo_save(cr);
  face(cr);
  cairo_clip(cr);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, top, 0, top + bandH * 0.5);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.28);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0.0);
  cairo_set_source(cr, sheen);
  cairo_paint(cr);
  cairo_pattern_destroy(sheen);
  cairo_restore(cr);
  // Stitching just inside the edge.
  const double dashes[] = {12, 9};
  cairo_set_dash(cr, dashes, 2, 0);
  RoundedRect(cr, cx - half + 11, top + 11, 2 * half - 22, bandH - 22, 12);
  SetColour(cr, Bytes(255, 226, 232), 0.75);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  face(cr);
  SetColour(cr, pal::BandEdge, 0.95);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
}

}  // namespace

PanelFace DrawPanelFrame(cairo_t* cr, const PanelLook& look) {
  const double bandH = look.titlePx * 1.18 + 14;
  const double ribbonTop = look.titleY - bandH * 0.50 + look.titlePx * 0.06;
  const double x0 = kMargin, x1 = look.width - kMargin;
  const double y0 = ribbonTop + bandH * 0.40, y1 = look.height - kBottomMargin;
  auto card = [&](cairo_t* c) { RoundedRect(c, x0, y0, x1 - x0, y1 - y0, kRadius); };
  SoftShadow(cr, card, 0, 10, 14, pal::Cocoa, 0.5);

  cairo_pattern_t* rim = VerticalGradient(y0, y1, Lighten(pal::Caramel, 0.25), pal::CaramelDeep);
  cairo_set_source(cr, rim);
  card(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(rim);
  // Light catches the rim's top edge.
  RoundedRect(cr, x0 + 3, y0 + 3, x1 - x0 - 6, y1 - y0 - 6, kRadius - 3);
  SetColour(cr, Rgb{1, 1, 1}, 0.35);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  card(cr);
  SetColour(cr, pal::Cocoa, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);

  PanelFace f{x0 + kRim, y0 + kRim, x1 - kRim, y1 - kRim};
  auto face = [&](cairo_t* c) {
    RoundedRect(c, f.left, f.top, f.right - f.left, f.bottom - f.top, kRadius - kRim);
  };
  cairo_pattern_t* paper = VerticalGradient(f.top, f.bottom, pal::CreamTop, pal::CreamBottom);
  cairo_set_source(cr, paper);
  face(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(paper);
  // The face sits a little below the rim: a soft inner shadow at its top.
  cairo_save(cr);
  face(cr);
  cairo_clip(cr);
  cairo_pattern_t* inner = cairo_pattern_create_linear(0, f.top, 0, f.top + 26);
  cairo_pattern_add_color_stop_rgba(inner, 0, pal::Cocoa.r, pal::Cocoa.g, pal::Cocoa.b, 0.22);
  cairo_pattern_add_color_stop_rgba(inner, 1, pal::Cocoa.r, pal::Cocoa.g, pal::Cocoa.b, 0.0);
  cairo_set_source(cr, inner);
  cairo_paint(cr);
  cairo_pattern_destroy(inner);
  cairo_restore(cr);
  face(cr);
  SetColour(cr, pal::CaramelDeep, 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Stitching around the face.
  const double dashes[] = {16, 11};
  cairo_set_dash(cr, dashes, 2, 0);
  RoundedRect(cr, f.left + 14, f.top + 14, f.right - f.left - 28, f.bottom - f.top - 28,
              kRadius - kRim - 10);
  SetColour(cr, pal::Caramel, 0.45);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);

  Ribbon(cr, look);
  return f;
}

void DrawWell(cairo_t* cr, double x, double y, double w, double h, double r) {
  auto well = [&](cairo_t* c) { RoundedRect(c, x, y, w, h, r); };
  cairo_pattern_t* g = VerticalGradient(y, y + h, Mix(pal::CreamBottom, pal::CreamDeep, 0.6),
                                        Mix(pal::CreamTop, pal::CreamBottom, 0.5));
  cairo_set_source(cr, g);
  well(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  well(cr);
  cairo_clip(cr);
  cairo_pattern_t* inner = cairo_pattern_create_linear(0, y, 0, y + 18);
  cairo_pattern_add_color_stop_rgba(inner, 0, pal::Cocoa.r, pal::Cocoa.g, pal::Cocoa.b, 0.18);
  cairo_pattern_add_color_stop_rgba(inner, 1, pal::Cocoa.r, pal::Cocoa.g, pal::Cocoa.b, 0.0);
  cairo_set_source(cr, inner);
  cairo_paint(cr);
  cairo_pattern_destroy(inner);
  cairo_restore(cr);
  // Light lower lip.
  well(cr);
  SetColour(cr, pal::CaramelDeep, 0.35);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void DrawFlourish(cairo_t* cr, double cx, double cy, double halfWidth) {
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx + side * 34, cy - 3);
    cairo_curve_to(cr, cx + side * halfWidth * 0.5, cy - 4, cx + side * halfWidth * 0.8, cy - 1,
                   cx + side * halfWidth, cy);
    cairo_curve_to(cr, cx + side * halfWidth * 0.8, cy + 1, cx + side * halfWidth * 0.5, cy + 4,
                   cx + side * 34, cy + 3);
    cairo_close_path(cr);
    SetColour(cr, pal::Caramel, 0.8);
    cairo_fill(cr);
    Circle(cr, cx + side * (halfWidth + 12), cy, 5);
    cairo_fill(cr);
  }
  auto star = [&](cairo_t* c) { StarPath(c, cx, cy + 1, 24, 11, 5, 0, 0.3); };
  cairo_pattern_t* g = VerticalGradient(cy - 24, cy + 22, pal::GoldLight, pal::GoldDeep);
  cairo_set_source(cr, g);
  star(cr);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, pal::GoldEdge);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}
