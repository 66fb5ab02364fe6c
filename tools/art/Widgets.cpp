#include "Widgets.h"

#include <cmath>

#include "Canvas.h"
#include "Cells.h"
#include "Effects.h"
#include "Labels.h"
#include "Marks.h"
#include "PanelFrame.h"
#include "Palette.h"
#include "Stars.h"

namespace {

// A raised rounded bar: a darker lip `lip` deep under a glossy face.
void Pill(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom, Rgb rim,
          double lip) {
  const double fh = h - lip, r = fh / 2;
  auto whole = [&](cairo_t* c) { RoundedRect(c, x, y, w, h, r); };
  auto face = [&](cairo_t* c) { RoundedRect(c, x, y, w, fh, r); };
  SoftShadow(cr, whole, 0, 3, 4, pal::Cocoa, 0.45);
  cairo_pattern_t* side = VerticalGradient(y + fh * 0.5, y + h, Mix(rim, bottom, 0.3), Darken(rim, 0.12));
  cairo_set_source(cr, side);
  whole(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(side);
  cairo_pattern_t* g = VerticalGradient(y, y + fh, top, bottom);
  cairo_set_source(cr, g);
  face(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A glassy band across the upper half.
  cairo_save(cr);
  RoundedRect(cr, x + r * 0.5, y + 3, w - r, fh * 0.42, fh * 0.21);
  cairo_pattern_t* s = cairo_pattern_create_linear(0, y + 3, 0, y + 3 + fh * 0.42);
  cairo_pattern_add_color_stop_rgba(s, 0, 1, 1, 1, 0.7);
  cairo_pattern_add_color_stop_rgba(s, 1, 1, 1, 1, 0.08);
  cairo_set_source(cr, s);
  cairo_fill(cr);
  cairo_pattern_destroy(s);
  cairo_restore(cr);
  face(cr);
  SetColour(cr, rim, 0.55);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  whole(cr);
  SetColour(cr, Darken(rim, 0.25));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A cream plaque in a caramel rim, for the in-game indicators.
void Plaque(cairo_t* cr, double x, double y, double w, double h, double r) {
  auto outer = [&](cairo_t* c) { RoundedRect(c, x, y, w, h, r); };
  SoftShadow(cr, outer, 0, 5, 6, Bytes(20, 8, 24), 0.55);
  cairo_pattern_t* rim = VerticalGradient(y, y + h, Lighten(pal::Caramel, 0.3), pal::CaramelDeep);
  cairo_set_source(cr, rim);
  outer(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(rim);
  const double t = 11;
  auto face = [&](cairo_t* c) { RoundedRect(c, x + t, y + t, w - 2 * t, h - 2 * t, r - t); };
  cairo_pattern_t* g = VerticalGradient(y + t, y + h - t, pal::CreamTop, pal::CreamBottom);
  cairo_set_source(cr, g);
  face(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  Gloss(cr, face, x + w * 0.4, y + t + 6, w * 0.45, h * 0.22, 0.5);
  face(cr);
  SetColour(cr, pal::CaramelDeep, 0.7);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  outer(cr);
  SetColour(cr, pal::Cocoa);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

}  // namespace

void DrawMenuTemplate(cairo_t* cr, int, int) {
  // The whole pill is the button: the game makes every labelled button from
  // this picture and lays the button's hit rectangle over the pill's box,
  // which its outline (3 wide, centred on the shape) just fills.
  const double in = 1.5;
  Pill(cr, kPillLeft + in, kPillTop + in, kPillRight - kPillLeft - 2 * in,
       kPillBottom - kPillTop - 2 * in, pal::ButterTop, pal::ButterBottom, pal::ButterRim, kPillLip);
  // A glassy sheen, so the label seems to sit on a lit, raised pill.
  const double x0 = kPillLeft + 26, x1 = kPillRight - 26;
  const double top = kPillTop + 4, height = (kPillBottom - kPillLip - kPillTop) * 0.40;
  cairo_pattern_t* s = cairo_pattern_create_linear(0, top, 0, top + height);
  cairo_pattern_add_color_stop_rgba(s, 0, 1, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(s, 1, 1, 1, 1, 0.12);
  cairo_set_source(cr, s);
  RoundedRect(cr, x0, top, x1 - x0, height, height / 2);
  cairo_fill(cr);
  cairo_pattern_destroy(s);
}

void DrawSettingsTemplate(cairo_t* cr, int w, int) {
  // The row's sunken slot, the whole box the row reacts on (its outline just
  // fills it), with a soft light band and two small gold studs at its ends.
  const double in = 1.25, x = kSlotLeft + in, y = kSlotTop + in;
  const double w2 = kSlotRight - kSlotLeft - 2 * in, h = kSlotBottom - kSlotTop - 2 * in;
  auto slot = [&](cairo_t* c) { RoundedRect(c, x, y, w2, h, h / 2); };
  cairo_pattern_t* g = VerticalGradient(y, y + h, Mix(pal::CreamBottom, pal::CreamDeep, 0.7),
                                        Mix(pal::CreamTop, pal::CreamBottom, 0.3));
  cairo_set_source(cr, g);
  slot(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  slot(cr);
  cairo_clip(cr);
  SoftStrokeGlow(cr, [&](cairo_t* c) { RoundedRect(c, x, y + 3, w2, h, h / 2); }, 6, 5, pal::Cocoa,
                 0.35);
  cairo_restore(cr);
  const double y0 = y + 12, y1 = y + h - 6;
  cairo_pattern_t* band = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(band, 0, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(band, 0.55, 1, 1, 1, 0.5);
  cairo_pattern_add_color_stop_rgba(band, 1, 1, 1, 1, 0.0);
  cairo_set_source(cr, band);
  RoundedRect(cr, kSlotLeft + 24, y0, w - 2 * (kSlotLeft + 24), y1 - y0, (y1 - y0) / 2);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  slot(cr);
  SetColour(cr, pal::CaramelDeep, 0.45);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  const double cy = (kRowCapsTop + kRowCapsBottom) / 2;
  const double studX = static_cast<double>(orl::art::kRowStudX);
  for (double x : {studX, w - studX}) {
    StarPath(cr, x, cy, static_cast<double>(orl::art::kRowStudRadius), 4.5, 4, 0, 0.2);
    SetColour(cr, pal::GoldDeep);
    cairo_fill(cr);
  }
}

void DrawPointer(cairo_t* cr, int, int) {
  // Tip exactly at the top-left pixel.
  auto arrow = [](cairo_t* c) {
    cairo_move_to(c, 1.5, 1.5);
    cairo_line_to(c, 1.5, 31);
    cairo_line_to(c, 9.5, 24.5);
    cairo_line_to(c, 15.5, 37);
    cairo_line_to(c, 21.5, 34.5);
    cairo_line_to(c, 15.5, 22.5);
    cairo_line_to(c, 26, 22.5);
    cairo_close_path(c);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SoftShadow(cr, arrow, 2, 3, 2.5, Bytes(20, 8, 24), 0.6);
  arrow(cr);
  SetColour(cr, pal::PlumDeep);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* g = VerticalGradient(0, 36, pal::BandTop, pal::BandBottom);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // White inner line keeps it visible on dark and light grounds.
  cairo_save(cr);
  arrow(cr);
  cairo_clip(cr);
  arrow(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 3.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawSelected(cairo_t* cr, int w, int h) {
  auto rim = [&](cairo_t* c) { RoundedRect(c, 10, 8, w - 20, h - 16, 40); };
  // Faint tint so even a thin rim at small sizes marks the tile.
  rim(cr);
  SetColour(cr, pal::Highlight, 0.10);
  cairo_fill(cr);
  SoftStrokeGlow(cr, rim, 16, 7, pal::Highlight, 1.0);
  rim(cr);
  cairo_pattern_t* g = VerticalGradient(8, h - 8, pal::GoldLight, pal::GoldDeep);
  cairo_set_source(cr, g);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  cairo_pattern_destroy(g);
  rim(cr);
  SetColour(cr, Rgb{1, 1, 1}, 0.85);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void DrawFocusCorner(cairo_t* cr, int w, int h, int quarterTurns) {
  // Drawn as the top-left corner and turned. The bracket is raspberry, the
  // colour of a lit label, with a white line along it and a deep plum
  // outline and shadow: one of them stands out on every ground, the cream
  // panels, the dark backdrops, a tile and the gold selection rim alike.
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_rotate(cr, quarterTurns * M_PI / 2);
  cairo_translate(cr, -w / 2.0, -h / 2.0);
  const double inset = w * 0.15, reach = w * 0.82;
  auto bracket = [&](cairo_t* c) {
    cairo_move_to(c, inset, reach);
    cairo_line_to(c, inset, inset);
    cairo_line_to(c, reach, inset);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SoftStrokeGlow(cr, bracket, w * 0.26, w * 0.05, pal::PlumDeep, 0.75);
  bracket(cr);
  SetColour(cr, pal::PlumDeep);
  cairo_set_line_width(cr, w * 0.22);
  cairo_stroke(cr);
  bracket(cr);
  cairo_pattern_t* g = VerticalGradient(inset, reach, pal::BandTop, pal::BandBottom);
  cairo_set_source(cr, g);
  cairo_set_line_width(cr, w * 0.15);
  cairo_stroke(cr);
  cairo_pattern_destroy(g);
  bracket(cr);
  SetColour(cr, Rgb{1, 1, 1}, 0.95);
  cairo_set_line_width(cr, w * 0.05);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawDim(cairo_t* cr, int, int) {
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  SetColour(cr, Bytes(30, 12, 34), 0.55);
  cairo_paint(cr);
}

void DrawMenuButton(cairo_t* cr, int w, int h) {
  DrawMark(cr, MarkKind::Menu, w / 2.0, h / 2.0 - 2, w * 0.45);
}

void DrawLevelPlate(cairo_t* cr, int w, int h) {
  // The game centres the level's name on (178, 67): its capitals fall about
  // 35..89, lower-case descenders to about 102. Names reach the full width.
  // The plate fills the picture so it sits close to the prize plate below
  // it; a small flourish fills its lower part.
  Plaque(cr, 3, 4, w - 6, h - 8, 44);
  DrawFlourish(cr, w / 2.0, 136, 110);
}

void DrawPrize(cairo_t* cr, int w, int h, int earned) {
  Plaque(cr, 3, 4, w - 6, h - 8, 44);
  DrawStarRow(cr, w / 2.0, 94, 46, 106, earned);
}

// The star row sits on the cell's face, under the level's number and clear
// of the cell's rim.
void DrawCellStars(cairo_t* cr, int w, int, int earned) {
  DrawStarRow(cr, w / 2.0, 141, 23, 43, earned);
}

void DrawBigStars(cairo_t* cr, int w, int h, int earned) {
  // The result panels share the main menu's picture, whose upper button
  // pills lie where this row is drawn: an opaque tray covers them.
  auto tray = [&](cairo_t* c) { RoundedRect(c, 3, 3, w - 6, h - 6, 44); };
  cairo_pattern_t* rim = VerticalGradient(0, h, Lighten(pal::Caramel, 0.35), pal::Caramel);
  cairo_set_source(cr, rim);
  tray(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(rim);
  auto face = [&](cairo_t* c) { RoundedRect(c, 13, 13, w - 26, h - 26, 34); };
  cairo_pattern_t* g = VerticalGradient(13, h - 13, Mix(pal::CreamBottom, pal::CreamDeep, 0.5),
                                        pal::CreamTop);
  cairo_set_source(cr, g);
  face(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  face(cr);
  cairo_clip(cr);
  // Warm light behind the stars, and the tray's sunken top edge.
  cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2.0, h * 0.55, 0, w / 2.0, h * 0.55, w * 0.5);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.93, 0.6, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.93, 0.6, 0.0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  SoftStrokeGlow(cr, [&](cairo_t* c) { RoundedRect(c, 13, 17, w - 26, h - 26, 34); }, 8, 7,
                 pal::Cocoa, 0.35);
  cairo_restore(cr);
  face(cr);
  SetColour(cr, pal::CaramelDeep, 0.7);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  tray(cr);
  SetColour(cr, pal::CaramelDeep);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  DrawStarRow(cr, w / 2.0, 246, 124, 296, earned);
}

void DrawTable(cairo_t* cr, int, int) { DrawCell(cr, 0, 0, false); }

void DrawLock(cairo_t* cr, int, int) { DrawCell(cr, 0, 0, true); }
