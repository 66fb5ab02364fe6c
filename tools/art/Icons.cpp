#include "Icons.h"

#include <cairo-svg.h>

#include "Canvas.h"
#include "Palette.h"
#include "PngWrite.h"

namespace {

// Vector shapes only (no blurred shadows), so the SVG stays a drawing.
void DrawIcon(cairo_t* cr, double size) {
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
  // Two tiles behind, one in front.
  struct T {
    double x, y, angle;
  };
  const T tiles[] = {{58, 70, -0.20}, {150, 62, 0.18}, {100, 92, 0.0}};
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, tiles[i].x + 50, tiles[i].y + 56);
    cairo_rotate(cr, tiles[i].angle);
    // Shadow, side, face.
    RoundedRect(cr, -50 + 4, -56 + 8, 100, 112, 20);
    SetColour(cr, Bytes(30, 8, 36), 0.35);
    cairo_fill(cr);
    RoundedRect(cr, -50, -56, 100, 112, 20);
    cairo_pattern_t* side = VerticalGradient(-56, 56, pal::TileSideTop, pal::TileSideBottom);
    cairo_set_source(cr, side);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(side);
    SetColour(cr, pal::TileEdge);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RoundedRect(cr, -48, -54, 96, 100, 18);
    cairo_pattern_t* face = VerticalGradient(-54, 46, pal::IvoryTop, pal::IvoryBottom);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    if (i == 2) {
      StarPath(cr, 0, 0, 38, 17, 5, 0, 0.22);
      SetColour(cr, pal::GoldEdge);
      cairo_set_line_width(cr, 7);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
      cairo_pattern_t* g = VerticalGradient(-38, 34, pal::GoldLight, pal::GoldDeep);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    } else {
      Circle(cr, 0, -4, 22);
      SetColour(cr, i == 0 ? Bytes(232, 56, 80) : Bytes(64, 156, 240));
      cairo_fill_preserve(cr);
      SetColour(cr, Bytes(80, 30, 40), 0.8);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    }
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
    ok = WritePng(s.get(), dir + "/orlimen-" + std::to_string(size) + ".png", PngKind::Alpha,
                  1 << 20).ok && ok;
  }
  cairo_surface_t* svg = cairo_svg_surface_create((dir + "/orlimen.svg").c_str(), 256, 256);
  cairo_svg_surface_restrict_to_version(svg, CAIRO_SVG_VERSION_1_1);
  cairo_t* cr = cairo_create(svg);
  DrawIcon(cr, 256);
  cairo_destroy(cr);
  cairo_surface_finish(svg);
  ok = cairo_surface_status(svg) == CAIRO_STATUS_SUCCESS && ok;
  cairo_surface_destroy(svg);
  return ok;
}
