#include "Panels.h"

#include <cmath>
#include <cstdint>

#include "Canvas.h"
#include "Cells.h"
#include "Effects.h"
#include "Marks.h"
#include "PanelFrame.h"
#include "Sequence.h"
#include "Palette.h"
#include "Stars.h"
#include "display/PanelArt.h"

namespace {

// Title fonts in pixels per em (points at 96 dpi).
constexpr double kTitle80 = 80 * 96 / 72.0;
constexpr double kTitle130 = 130 * 96 / 72.0;

namespace art = orl::art;

// A round mark filling its box (see display/PanelArt.h): the boxes of the
// panels shown squashed are taller than wide, so the mark is too.
void DrawMarkIn(cairo_t* cr, MarkKind kind, const art::DesignBox& box) {
  const double w = static_cast<double>(box.right - box.left);
  const double h = static_cast<double>(box.bottom - box.top);
  // The collar's outline is centred on the disc's edge: keep it in the box.
  const double r = w / 2 / 1.035;
  DrawMark(cr, kind, (box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0, r, h / w);
}

// Little paper pieces in the panel's side margins.
void Confetti(cairo_t* cr, double x0, double x1, double y0, double y1, uint32_t seed, int count) {
  static constexpr Rgb colours[] = {Bytes(238, 98, 128), Bytes(255, 206, 62), Bytes(102, 204, 110),
                                    Bytes(64, 156, 240), Bytes(168, 92, 226), Bytes(255, 146, 36)};
  Sequence seq{seed};
  auto next = [&seq] { return seq.Next(); };
  for (int i = 0; i < count; ++i) {
    const double x = x0 + (x1 - x0) * next(), y = y0 + (y1 - y0) * next();
    const Rgb c = colours[i % 6];
    const double angle = next() * M_PI, size = 16 + 14 * next();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    if (i % 3 == 0)
      Circle(cr, 0, 0, size * 0.45);
    else
      RoundedRect(cr, -size * 0.7, -size * 0.3, size * 1.4, size * 0.6, 2);
    SetColour(cr, c, 0.9);
    cairo_fill_preserve(cr);
    SetColour(cr, Deepen(c, 0.4), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

// Two swags of little pennants hung under the awning.
void Bunting(cairo_t* cr, double left, double right, double top, double sag) {
  static constexpr Rgb colours[] = {Bytes(238, 98, 128), Bytes(255, 206, 62), Bytes(102, 204, 110),
                                    Bytes(64, 156, 240), Bytes(168, 92, 226)};
  const double mid = (left + right) / 2;
  int k = 0;
  for (int swag = 0; swag < 2; ++swag) {
    const double x0 = swag == 0 ? left : mid, x1 = swag == 0 ? mid : right;
    auto yAt = [&](double t) { return top + sag * 4 * t * (1 - t); };
    cairo_move_to(cr, x0, top);
    for (int i = 1; i <= 24; ++i) cairo_line_to(cr, x0 + (x1 - x0) * i / 24.0, yAt(i / 24.0));
    SetColour(cr, pal::CaramelDeep);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const int flags = 7;
    for (int i = 0; i < flags; ++i) {
      const double t0 = (i + 0.18) / flags, t1 = (i + 0.82) / flags, tm = (t0 + t1) / 2;
      const double ax = x0 + (x1 - x0) * t0, bx = x0 + (x1 - x0) * t1;
      const double ay = yAt(t0), by = yAt(t1);
      const double tipx = x0 + (x1 - x0) * tm, tipy = yAt(tm) + 42;
      cairo_move_to(cr, ax, ay);
      cairo_line_to(cr, bx, by);
      cairo_line_to(cr, tipx, tipy);
      cairo_close_path(cr);
      const Rgb c = colours[k++ % 5];
      cairo_pattern_t* g = VerticalGradient(std::fmin(ay, by), tipy, Lighten(c, 0.2), c);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      SetColour(cr, Deepen(c, 0.45));
      cairo_set_line_width(cr, 2);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
    }
  }
}

void Trophy(cairo_t* cr, double cx, double top, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, top);
  cairo_scale(cr, s, s);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  auto bowl = [](cairo_t* c) {
    cairo_move_to(c, -80, 0);
    cairo_line_to(c, 80, 0);
    cairo_curve_to(c, 80, 70, 50, 112, 0, 118);
    cairo_curve_to(c, -50, 112, -80, 70, -80, 0);
    cairo_close_path(c);
  };
  auto stem = [](cairo_t* c) {
    cairo_move_to(c, -14, 112);
    cairo_curve_to(c, -10, 130, -12, 146, -30, 160);
    cairo_line_to(c, 30, 160);
    cairo_curve_to(c, 12, 146, 10, 130, 14, 112);
    cairo_close_path(c);
    RoundedRect(c, -62, 158, 124, 22, 8);
    RoundedRect(c, -76, 178, 152, 28, 10);
  };
  auto handles = [](cairo_t* c) {
    cairo_move_to(c, -78, 18);
    cairo_curve_to(c, -130, 10, -124, 80, -52, 88);
    cairo_move_to(c, 78, 18);
    cairo_curve_to(c, 130, 10, 124, 80, 52, 88);
  };
  SoftShadow(cr, [&](cairo_t* c) { bowl(c); stem(c); }, 0, 8, 10, pal::Cocoa, 0.4);
  handles(cr);
  SetColour(cr, pal::GoldEdge);
  cairo_set_line_width(cr, 20);
  cairo_stroke(cr);
  handles(cr);
  SetColour(cr, pal::Gold);
  cairo_set_line_width(cr, 11);
  cairo_stroke(cr);
  for (auto part : {PathFn(stem), PathFn(bowl)}) {
    part(cr);
    SetColour(cr, pal::GoldEdge);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(-80, 0, 80, 0);
    AddStop(g, 0, pal::GoldDeep);
    AddStop(g, 0.35, pal::GoldLight);
    AddStop(g, 0.6, pal::Gold);
    AddStop(g, 1, pal::GoldDeep);
    part(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  Gloss(cr, bowl, -30, 30, 30, 50, 0.6);
  Ellipse(cr, 0, 0, 80, 12);
  SetColour(cr, pal::GoldEdge);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  DrawStar(cr, 0, 52, 34, true);
  cairo_restore(cr);
}

}  // namespace

void DrawMainMenuPanel(cairo_t* cr, int w, int h) {
  // Title 117 in the 130 pt menu title (result panels use 80 pt there);
  // the game puts its button pills at rows 260..1183; result panels put a
  // star row at 260, the quick game's tile count at 740 and buttons below.
  PanelFace f = DrawPanelFrame(cr, {w, h, 117, kTitle130});
  DrawFlourish(cr, w / 2.0, f.bottom - 62, 200);
}

void DrawInGameMenuPanel(cairo_t* cr, int w, int h) {
  // Title 117; the game puts its button pills at rows 360, 520 and 680.
  PanelFace f = DrawPanelFrame(cr, {w, h, 117, kTitle80});
  DrawFlourish(cr, w / 2.0, 290, 220);
  DrawFlourish(cr, w / 2.0, f.bottom - 100, 220);
}

void DrawQuitPanel(cairo_t* cr, int w, int h) {
  // Title 108; question in x 132..890 from y 276; YES and NO at the bottom.
  DrawPanelFrame(cr, {w, h, 108, kTitle80});
  DrawFlourish(cr, w / 2.0, 760, 180);
  DrawMarkIn(cr, MarkKind::Yes, art::kQuitYes);
  DrawMarkIn(cr, MarkKind::No, art::kQuitNo);
}

void DrawQuickGamePanel(cairo_t* cr, int w, int h) {
  // Title 117; the game puts its button pills at rows 280, 440, 600 and
  // 760; close mark top right.
  PanelFace f = DrawPanelFrame(cr, {w, h, 117, kTitle80, art::kQuickGameClose.left});
  DrawFlourish(cr, w / 2.0, f.bottom - 90, 220);
  DrawMarkIn(cr, MarkKind::Close, art::kQuickGameClose);
}

void DrawLevelSelectPanel(cairo_t* cr, int w, int h) {
  // Title 116; a 5 x 5 grid of 192-unit cells at (97 + 219c, 320 + 214r).
  PanelFace f = DrawPanelFrame(cr, {w, h, 116, kTitle80, art::kLevelSelectClose.left});
  DrawWell(cr, 72, 296, w - 144, 5 * 214 + 26, 46);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      const double x = 97 + 219 * c, y = 320 + 214 * r;
      SoftShadow(cr, [&](cairo_t* cc) { RoundedRect(cc, x + 5, y + 5, 182, 182, 38); }, 0, 5, 6,
                 pal::Cocoa, 0.45);
      DrawCell(cr, x, y, false);
    }
  DrawFlourish(cr, w / 2.0, (f.bottom + 296 + 5 * 214 + 26) / 2, 260);
  DrawMarkIn(cr, MarkKind::Close, art::kLevelSelectClose);
}

void DrawCreditsPanel(cairo_t* cr, int w, int h) {
  // Title 116; text lines from 284 to about 1380 across x 90..1182.
  PanelFace f = DrawPanelFrame(cr, {w, h, 116, kTitle80, art::kCreditsClose.left});
  DrawWell(cr, 62, 258, w - 124, 1176, 40);
  DrawFlourish(cr, w / 2.0, (f.bottom + 258 + 1176) / 2, 260);
  DrawMarkIn(cr, MarkKind::Close, art::kCreditsClose);
}

void DrawHelpPanel(cairo_t* cr, int w, int h) {
  // Title 118; the paragraphs fill the well below the awning.
  DrawPanelFrame(cr, {w, h, 118, kTitle80, art::kHelpClose.left});
  const art::DesignBox& well = art::kHelpWell;
  DrawWell(cr, well.left, well.top, well.right - well.left, well.bottom - well.top, 40);
  DrawMarkIn(cr, MarkKind::Close, art::kHelpClose);
}

void DrawSettingsPanel(cairo_t* cr, int w, int h) {
  // Title 115; the game puts its row slots at 280..680; apply and cancel
  // below.
  DrawPanelFrame(cr, {w, h, 115, kTitle80});
  DrawFlourish(cr, w / 2.0, 880, 280);
  DrawMarkIn(cr, MarkKind::Yes, art::kSettingsApply);
  DrawMarkIn(cr, MarkKind::No, art::kSettingsCancel);
}

void DrawGameCompletePanel(cairo_t* cr, int w, int h) {
  // Title 115; texts at 280 .. 776 across the whole face; close mark top
  // right. Festive: the confetti keeps below the texts.
  // The bunting hangs clear of the close mark, the same on both sides.
  PanelFace f = DrawPanelFrame(cr, {w, h, 115, kTitle80, art::kGameCompleteClose.left});
  const double buntingEnd = art::kGameCompleteClose.left - 40;
  Bunting(cr, w - buntingEnd, buntingEnd, f.headerBottom - 12, 52);
  Confetti(cr, f.left + 24, 170, 820, f.bottom - 30, 5, 12);
  Confetti(cr, w - 170, f.right - 24, 820, f.bottom - 30, 9, 12);
  Confetti(cr, 180, 440, 800, f.bottom - 24, 13, 10);
  Confetti(cr, w - 440, w - 180, 800, f.bottom - 24, 17, 10);
  Trophy(cr, w / 2.0, 812, 1.0);
  DrawStar(cr, w / 2.0 - 200, 930, 40, true);
  DrawStar(cr, w / 2.0 + 200, 930, 40, true);
  DrawMarkIn(cr, MarkKind::Close, art::kGameCompleteClose);
}

void DrawGetReadyPanel(cairo_t* cr, int w, int h) {
  // Title at 104 (shadow 114); the subtitle's capitals centred near y 400.
  PanelFace f = DrawPanelFrame(cr, {w, h, 104, kTitle80});
  DrawWell(cr, 60, 292, w - 120, 196, 50);
  (void)f;
}
