/*
 * Shrinks pictures to thumbnails and lays them out on labelled sheets. MakeThumb fits a picture to
 * its sheet's box, Add stores it under the sheet's name, and Write paints one grid per name with
 * cells sized from the same box. A thumbnail must therefore be added under the name it was made
 * for, or it may overrun its cell.
 */
#include "Review.h"

#include <algorithm>
#include <cmath>

#include "PngWrite.h"
#include "Text.h"

namespace {

// Thumbnail box per sheet: screen pictures and panels larger, tiles small.
void BoxFor(const std::string& sheet, int& w, int& h) {
  if (sheet == "tiles") {
    w = h = 128;
  } else if (sheet.rfind("backdrops", 0) == 0) {
    w = 480;
    h = 384;
  } else if (sheet == "panels") {
    w = h = 420;
  } else {
    w = 380;
    h = 200;
  }
}

}  // namespace

void PaintChecks(cairo_t* cr, double x, double y, double w, double h, double cell) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.80, 0.80, 0.82);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.68, 0.68, 0.71);
  // Odd rows start one cell further right; the clip trims overhanging cells, so w and h need not
  // be multiples of cell.
  for (int j = 0; j * cell < h; ++j)
    for (int i = (j % 2); i * cell < w; i += 2) cairo_rectangle(cr, x + i * cell, y + j * cell, cell, cell);
  cairo_fill(cr);
  cairo_restore(cr);
}

Thumb MakeThumb(const std::string& sheet, const std::string& label, cairo_surface_t* picture) {
  int bw, bh;
  BoxFor(sheet, bw, bh);
  const int pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
  // The cap of 1 stops small pictures being enlarged. A 1000x600 panel gets min(1, 0.42, 0.7) =
  // 0.42 and becomes 420x252.
  const double scale = std::min({1.0, double(bw) / pw, double(bh) / ph});
  // Very thin pictures could round to 0, so each side is at least one pixel.
  const int tw = std::max(1, int(std::lround(pw * scale))), th = std::max(1, int(std::lround(ph * scale)));
  Surface thumb = NewPicture(tw, th);
  Context c = Draw(thumb);
  cairo_scale(c.get(), scale, scale);
  cairo_set_source_surface(c.get(), picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(c.get()), CAIRO_FILTER_GOOD);
  cairo_paint(c.get());
  c.reset();
  return Thumb{label, std::move(thumb), pw, ph};
}

void ReviewSheets::Add(const std::string& sheet, Thumb thumb) {
  sheets_[sheet].push_back(std::move(thumb));
}

bool ReviewSheets::Write(const std::string& dir) const {
  bool ok = true;
  for (const auto& [name, thumbs] : sheets_) {
    int bw, bh;
    BoxFor(name, bw, bh);
    const int pad = 16, labelH = 34;
    const int cols = std::max(1, std::min<int>(thumbs.size(), (name == "tiles") ? 10 : 4));
    // Rounds up: 23 tiles in 10 columns need (23 + 9) / 10 = 3 rows.
    const int rows = (static_cast<int>(thumbs.size()) + cols - 1) / cols;
    const int cellW = bw + 2 * pad, cellH = bh + labelH + 2 * pad;
    Surface sheet = NewPicture(cols * cellW, rows * cellH + 50);
    Context c = Draw(sheet);
    cairo_set_source_rgb(c.get(), 0.16, 0.14, 0.18);
    cairo_paint(c.get());
    cairo_set_source_rgb(c.get(), 1, 1, 1);
    ShowText(c.get(), name, pad, 8, 26, true, "DejaVu Sans");
    for (std::size_t i = 0; i < thumbs.size(); ++i) {
      const int x = static_cast<int>(i % cols) * cellW + pad;
      // The extra 50 keeps the grid below the sheet's title.
      const int y = static_cast<int>(i / cols) * cellH + pad + 50;
      const Thumb& t = thumbs[i];
      const int tw = cairo_image_surface_get_width(t.image.get());
      const int th = cairo_image_surface_get_height(t.image.get());
      PaintChecks(c.get(), x, y, tw, th, 8);
      cairo_set_source_surface(c.get(), t.image.get(), x, y);
      cairo_paint(c.get());
      cairo_set_source_rgb(c.get(), 0.92, 0.90, 0.88);
      const std::string label = t.label + "  " + std::to_string(t.fullW) + "x" + std::to_string(t.fullH);
      ShowText(c.get(), label, x, y + th + 4, name == "tiles" ? 13 : 16, false, "DejaVu Sans");
    }
    c.reset();
    // The write comes before ok in the condition, so one failed sheet does not stop the rest.
    ok = WritePng(sheet.get(), dir + "/" + name + ".png", PngKind::Opaque, 0).ok && ok;
  }
  return ok;
}
