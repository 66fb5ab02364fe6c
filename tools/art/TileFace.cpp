/*
 * Paints a tile in a 256-unit space scaled to the size asked for: first a raised ivory body, then
 * a symbol with its own shadow. A symbol is a list of parts painted in order, later ones over
 * earlier ones. DrawSymbol paints them on a separate layer and blurs a copy of it for the shadow,
 * while PaintParts puts them straight on the target.
 */
#include <cmath>

#include "Effects.h"
#include "Palette.h"
#include "Tiles.h"

namespace {
// The body is 242 by 246 units, which leaves 7 at the sides and 5 above and below for the shadow.
constexpr double kBodyLeft = 7, kBodyTop = 5, kBodyRight = 249, kBodyBottom = 251;
constexpr double kThickness = 14;  // the tile's visible lower side
constexpr double kRadius = 42;
}  // namespace

void DrawTileFace(cairo_t* cr, int size) {
  cairo_save(cr);
  cairo_scale(cr, size / 256.0, size / 256.0);
  auto body = [](cairo_t* c) {
    RoundedRect(c, kBodyLeft, kBodyTop, kBodyRight - kBodyLeft, kBodyBottom - kBodyTop, kRadius);
  };
  // The face spans y = 8 to 237, so 14 units of the side stay visible below it. The radius shrinks
  // by the 3-unit inset to keep the corners parallel.
  auto face = [](cairo_t* c) {
    RoundedRect(c, kBodyLeft + 3, kBodyTop + 3, kBodyRight - kBodyLeft - 6,
                kBodyBottom - kBodyTop - kThickness - 3, kRadius - 3);
  };
  SoftShadow(cr, body, 0, 3, 3, Bytes(20, 8, 24), 0.45);
  cairo_pattern_t* side = VerticalGradient(kBodyTop, kBodyBottom, pal::TileSideTop,
                                           pal::TileSideBottom);
  cairo_set_source(cr, side);
  body(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(side);

  cairo_pattern_t* g = VerticalGradient(kBodyTop, kBodyBottom - kThickness, pal::IvoryTop,
                                        pal::IvoryBottom);
  cairo_set_source(cr, g);
  face(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A soft shine across the upper face.
  Gloss(cr, face, 128, 40, 120, 60, 0.55);
  // The face's lower edge: a thin warm line where it meets the side.
  face(cr);
  SetColour(cr, pal::TileSideBottom, 0.45);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  body(cr);
  SetColour(cr, pal::TileEdge, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

namespace {

void PaintPart(cairo_t* cr, const Part& p) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const Rgb edge = Deepen(p.colour, 0.55);
  cairo_save(cr);
  // The clip lasts until the restore at the end, so it cannot affect the next part.
  if (p.clip) {
    p.clip(cr);
    cairo_clip(cr);
  }
  switch (p.look) {
    case Look::Flat:
      p.path(cr);
      SetColour(cr, p.colour);
      cairo_fill(cr);
      break;
    case Look::Line:
      // Thin details (veins, ribs, waffle) need no dark edge of their own.
      if (p.width > 4) {
        // The wider dark stroke lies underneath: a width of 9 gets one of 17, which shows as 4
        // units on each side.
        p.path(cr);
        SetColour(cr, edge);
        cairo_set_line_width(cr, p.width + 8);
        cairo_stroke(cr);
      }
      p.path(cr);
      SetColour(cr, p.colour);
      cairo_set_line_width(cr, p.width);
      cairo_stroke(cr);
      break;
    case Look::Body: {
      p.path(cr);
      double x0, y0, x1, y1;
      // Read before the stroke consumes the path; the gradient and gloss are fitted to this box,
      // which covers every piece of the part's path.
      cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
      SetColour(cr, edge);
      // The fill painted afterwards covers the inner half, leaving about 4.5 units of edge outside
      // the shape.
      cairo_set_line_width(cr, 9);
      cairo_stroke(cr);
      cairo_pattern_t* g = VerticalGradient(y0, y1, Lighten(p.colour, 0.28), Darken(p.colour, 0.14));
      AddStop(g, 0.45, p.colour);
      p.path(cr);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      const double w = x1 - x0, h = y1 - y0;
      Gloss(cr, p.path, x0 + w * 0.36, y0 + h * 0.26, w * 0.36, h * 0.26, 0.6);
      break;
    }
  }
  cairo_restore(cr);
}

}  // namespace

void PaintParts(cairo_t* cr, const Symbol& symbol) {
  for (const Part& p : symbol) PaintPart(cr, p);
}

void DrawSymbol(cairo_t* cr, const Symbol& symbol) {
  // Painted on its own layer first, so its shadow can fall on the face.
  cairo_surface_t* target = cairo_get_target(cr);
  const int w = cairo_image_surface_get_width(target);
  const int h = cairo_image_surface_get_height(target);
  Surface layer = NewPicture(w, h);
  {
    Context lc = Draw(layer);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // With the caller's matrix, the symbol lands on the same pixels as if painted directly.
    cairo_set_matrix(lc.get(), &m);
    for (const Part& p : symbol) PaintPart(lc.get(), p);
  }
  Surface shadow = NewMask(w, h);
  {
    Context sc = Draw(shadow);
    cairo_set_source_surface(sc.get(), layer.get(), 0, 0);
    cairo_paint(sc.get());
  }
  // Taken from the target's width, so the target should be one tile wide; at 128 pixels the blur
  // is 2.5 and the offset 1.5 by 3.
  const double scale = w / 256.0;
  Blur(shadow.get(), 5 * scale);
  cairo_save(cr);
  // Both layers are already in pixels, and the caller's scale would otherwise be applied twice.
  cairo_identity_matrix(cr);
  SetColour(cr, pal::TileEdge, 0.38);
  cairo_mask_surface(cr, shadow.get(), 3 * scale, 6 * scale);
  cairo_set_source_surface(cr, layer.get(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

void DrawTile(cairo_t* cr, int size, int index) {
  DrawTileFace(cr, size);
  cairo_save(cr);
  cairo_scale(cr, size / 256.0, size / 256.0);
  // The face's middle is a little above the picture's, above the side.
  cairo_translate(cr, 0, -3);
  // index is not range-checked and must be a valid position in TileMotifs().
  DrawSymbol(cr, TileMotifs()[index].make());
  cairo_restore(cr);
}
