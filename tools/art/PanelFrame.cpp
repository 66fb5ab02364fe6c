/*
 * Paints the card back to front: drop shadow, caramel rim, cream face with its stitching, awning,
 * then the shading along the face's edge. A PanelFace carries the geometry: its four sides are
 * worked out from the PanelLook, the awning is fitted to them and supplies the header's lowest
 * point, and the result goes back to the caller for placing things on the face. Wells and
 * flourishes are separate drawings that belong after the card, which would otherwise paint over
 * them.
 */
#include "PanelFrame.h"

#include <cmath>

#include "Canvas.h"
#include "Effects.h"
#include "Palette.h"
#include "display/PanelArt.h"

namespace {

namespace art = orl::art;

constexpr double kMargin = art::kCardSide;  // room for the card's shadow at the sides
constexpr double kBottomMargin = 26;        // and below it
constexpr double kRim = art::kCardRim;      // caramel rim width
// Outer corner radius. The face uses kRadius - kRim, so both arcs share a centre and the rim stays
// equally wide round the corners.
constexpr double kRadius = 58;

// Where the game's title ink falls, from the font's measured proportions:
// capitals are centred 0.041 em above the title line and 0.64 em tall; the
// shadow adds 10 units below.
struct TitleInk {
  double top, bottom;
};
// For titleY 117 and titlePx 106.67 the centre is 112.6 and half is 34.3, so the ink ends at about
// 157 with its shadow.
TitleInk InkOf(const PanelLook& look) {
  const double centre = look.titleY - 0.041 * look.titlePx;
  const double half = 0.322 * look.titlePx;
  return {centre - half, centre + half + 10};
}

// The awning: raspberry across the top of the face, scalloped below.
double Awning(cairo_t* cr, const PanelFace& f, const PanelLook& look) {
  const TitleInk ink = InkOf(look);
  const double pad = 0.19 * look.titlePx;
  const double bottom = ink.bottom + pad;
  const double width = f.right - f.left;
  // Rounding to a whole count and then stretching the step makes the scallops end exactly at both
  // sides: a width of 1000 gives 17 scallops of 58.8. The face must be at least 29 wide, or the
  // count is zero.
  const int scallops = static_cast<int>(std::lround(width / 58));
  const double step = width / scallops, bump = 13;
  auto shape = [&](cairo_t* c) {
    // Starting 2 above the face puts the 3-wide outline of the top edge wholly outside the clip,
    // so no line shows there.
    cairo_move_to(c, f.left, f.top - 2);
    cairo_line_to(c, f.right, f.top - 2);
    cairo_line_to(c, f.right, bottom);
    for (int i = scallops - 1; i >= 0; --i) {
      const double x0 = f.left + step * (i + 1), x1 = f.left + step * i;
      // A curve with both control points at one depth reaches three quarters of it: 0.75 * 1.35 *
      // 13 is about 13, which is why bottom + bump is the lowest point.
      cairo_curve_to(c, x0, bottom + bump * 1.35, x1, bottom + bump * 1.35, x1, bottom);
    }
    cairo_close_path(c);
  };
  auto face = [&](cairo_t* c) {
    RoundedRect(c, f.left, f.top, f.right - f.left, f.bottom - f.top, kRadius - kRim);
  };
  cairo_save(cr);
  face(cr);
  cairo_clip(cr);
  SoftShadow(cr, shape, 0, 6, 7, pal::Cocoa, 0.35);
  cairo_pattern_t* g = VerticalGradient(f.top, bottom + bump, pal::BandTop, pal::BandBottom);
  cairo_set_source(cr, g);
  shape(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Soft sheen across its upper half and a darker lip along the scallops.
  cairo_save(cr);
  shape(cr);
  cairo_clip(cr);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, f.top, 0, (f.top + bottom) / 2);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.30);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0.0);
  cairo_set_source(cr, sheen);
  // The gradient stays fully transparent past its last stop, so painting the whole clip tints just
  // the upper half.
  cairo_paint(cr);
  cairo_pattern_destroy(sheen);
  cairo_restore(cr);
  // The sheen's clip is gone by now, so the lip is stroked on both sides of the scalloped edge.
  shape(cr);
  SetColour(cr, pal::BandEdge, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Stitching just above the scallops, the same on both halves and stopping
  // well short of a close mark.
  const double centre = look.width / 2.0;
  // With width 1000 and closeLeft 850, end is 810 and the mirrored half stops at 190.
  const double end = look.closeLeft > 0 ? look.closeLeft - 40 : f.right - 18;
  const double dashes[] = {12, 9};
  // Offset 6 starts both halves in the middle of a 12-long dash, so they join as one whole dash at
  // the centre.
  cairo_set_dash(cr, dashes, 2, 6);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, centre, bottom - 10);
    cairo_line_to(cr, centre + side * (end - centre), bottom - 10);
  }
  SetColour(cr, Bytes(255, 222, 230), 0.7);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_restore(cr);
  return bottom + bump;
}

}  // namespace

PanelFace DrawPanelFrame(cairo_t* cr, const PanelLook& look) {
  // The awning leaves room above the title for accented capitals.
  const double x0 = kMargin, x1 = look.width - kMargin;
  // Taking kRim off here makes the face's top, y0 + kRim, land exactly on AwningTop.
  const double y0 = static_cast<double>(
                        art::AwningTop(static_cast<std::int64_t>(look.titleY), look.titlePx)) -
                    kRim;
  const double y1 = look.height - kBottomMargin;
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
  // The dark outline reaches 1.5 inwards and the light line covers 1.5 to 4.5, so they meet
  // without overlapping.
  card(cr);
  SetColour(cr, pal::Cocoa, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);

  PanelFace f{x0 + kRim, y0 + kRim, x1 - kRim, y1 - kRim, 0};
  auto face = [&](cairo_t* c) {
    RoundedRect(c, f.left, f.top, f.right - f.left, f.bottom - f.top, kRadius - kRim);
  };
  cairo_pattern_t* paper = VerticalGradient(f.top, f.bottom, pal::CreamTop, pal::CreamBottom);
  cairo_set_source(cr, paper);
  face(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(paper);
  // Stitching around the face.
  const double dashes[] = {16, 11};
  cairo_set_dash(cr, dashes, 2, 0);
  RoundedRect(cr, f.left + 14, f.top + 14, f.right - f.left - 28, f.bottom - f.top - 28,
              kRadius - kRim - 10);
  SetColour(cr, pal::Caramel, 0.45);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Dashes would otherwise carry over into the awning's lip and the caller's later strokes.
  cairo_set_dash(cr, nullptr, 0, 0);

  // Drawn after the stitching so that the awning hides its top run.
  f.headerBottom = Awning(cr, f, look);
  // The face sits a little below the rim: a soft inner shadow along its edge.
  cairo_save(cr);
  // The clip keeps the glow off the rim; coming after the awning, it shades that too.
  face(cr);
  cairo_clip(cr);
  SoftStrokeGlow(cr, face, 10, 8, pal::Cocoa, 0.35);
  cairo_restore(cr);
  face(cr);
  SetColour(cr, pal::CaramelDeep, 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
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
  // Fades out 18 below the top edge; with the darker upper end of the fill, this makes the area
  // look sunken.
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
    // Tapers from 6 high beside the star to a point at halfWidth. The dot beyond brings the reach
    // to halfWidth + 17, or 217 for 200. Keep halfWidth above 68 so the control points stay
    // outside the start at 34.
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
  // The context holds its own reference to the pattern, so ours can go while the path is kept for
  // the outline.
  cairo_pattern_destroy(g);
  SetColour(cr, pal::GoldEdge);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}
