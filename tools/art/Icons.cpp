/*
 * Draws one picture, a rounded square with three tiles, and writes it as three PNG sizes and one
 * SVG. The drawing uses fixed coordinates in a 256-unit square and scales itself to the size asked
 * for, so the outputs share the same code.
 */
#include "Icons.h"

#include <cairo-svg.h>

#include "Canvas.h"
#include "Palette.h"
#include "PngWrite.h"
#include "Tiles.h"

namespace {

// Vector shapes only (no blurred shadows), so the SVG stays a drawing.
void DrawIcon(cairo_t* cr, double size) {
  // Nothing restores this scale, so each call needs a fresh context; at size 48 one unit is 0.1875
  // pixels.
  cairo_scale(cr, size / 256, size / 256);
  // Plum rounded square.
  auto back = [](cairo_t* c) { RoundedRect(c, 8, 8, 240, 240, 56); };
  cairo_pattern_t* bg = VerticalGradient(8, 248, Bytes(150, 64, 140), Bytes(70, 28, 88));
  cairo_set_source(cr, bg);
  back(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(bg);
  back(cr);
  SetColour(cr, Bytes(46, 16, 56));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Two tiles behind, one in front, each with one of the game's symbols.
  struct T {
    double x, y, angle, scale;
    int motif;
  };
  // Later entries cover earlier ones, so the upright front tile comes last; motif is an index into
  // TileMotifs().
  const T tiles[] = {{76, 104, -0.22, 0.84, 0}, {180, 102, 0.20, 0.84, 12}, {128, 142, 0.0, 1.0, 1}};
  for (const T& t : tiles) {
    cairo_save(cr);
    cairo_translate(cr, t.x, t.y);
    cairo_rotate(cr, t.angle);
    cairo_scale(cr, t.scale, t.scale);
    const double hw = 54, hh = 60, side = 9, r = 20;
    RoundedRect(cr, -hw + 4, -hh + 8, 2 * hw, 2 * hh, r);
    SetColour(cr, Bytes(30, 8, 36), 0.35);
    cairo_fill(cr);
    RoundedRect(cr, -hw, -hh, 2 * hw, 2 * hh, r);
    cairo_pattern_t* sidePattern = VerticalGradient(-hh, hh, pal::TileSideTop, pal::TileSideBottom);
    cairo_set_source(cr, sidePattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sidePattern);
    SetColour(cr, pal::TileEdge);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The face ends at 51 while the body ends at 60, so 9 units of side show below it.
    RoundedRect(cr, -hw + 2, -hh + 2, 2 * hw - 4, 2 * hh - side - 2, r - 2);
    cairo_pattern_t* face = VerticalGradient(-hh, hh - side, pal::IvoryTop, pal::IvoryBottom);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    // The symbol, drawn for a 256 tile, scaled onto this one.
    cairo_scale(cr, 0.42, 0.42);
    // Given in the symbol's units, as the scale is already set: point (128, 132) lands on the
    // tile's centre.
    cairo_translate(cr, -128, -132);
    PaintParts(cr, TileMotifs()[t.motif].make());
    cairo_restore(cr);
  }
}

}  // namespace

bool WriteIcons(const std::string& dir) {
  bool ok = true;
  for (int size : {48, 128, 256}) {
    Surface s = NewPicture(size, size);
    {
      Context c = Draw(s);
      DrawIcon(c.get(), size);
    }
    // The write stands before ok, so one failed size does not skip the next.
    ok = WritePng(s.get(), dir + "/orlimen-" + std::to_string(size) + ".png", PngKind::Alpha,
                  1 << 20).ok && ok;
  }
  cairo_surface_t* svg = cairo_svg_surface_create((dir + "/orlimen.svg").c_str(), 256, 256);
  cairo_svg_surface_restrict_to_version(svg, CAIRO_SVG_VERSION_1_1);
  cairo_svg_surface_set_document_unit(svg, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(svg);
  DrawIcon(cr, 256);
  cairo_destroy(cr);
  // Finishing writes out the rest of the file, so the status is read only after it.
  cairo_surface_finish(svg);
  ok = cairo_surface_status(svg) == CAIRO_STATUS_SUCCESS && ok;
  cairo_surface_destroy(svg);
  return ok;
}
