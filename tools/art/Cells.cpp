/*
 * Draws a square cell as a stack of shapes, with a padlock on top when it is locked. The rim is
 * filled first and the smaller face over it, then come the gloss and the two outlines. Filling or
 * stroking uses up cairo's path, so each outline is kept as a lambda and laid down again before
 * every use. Being locked changes colours and gloss but not the shape. The padlock scales with its
 * own size and can be drawn without a cell.
 */
#include "Cells.h"

#include <cmath>

#include "Canvas.h"
#include "Effects.h"
#include "Palette.h"

namespace {
// Margin on every side within kCellSize. It leaves room for the outer outline, which is 2.5 wide
// and so reaches 1.25 past the rim.
constexpr double kInset = 5;
constexpr double kRadius = 38;
constexpr double kRim = 9;
}  // namespace

void DrawCell(cairo_t* cr, double x, double y, bool locked) {
  const double s = kCellSize - 2 * kInset;
  const double x0 = x + kInset, y0 = y + kInset;
  auto body = [&](cairo_t* c) { RoundedRect(c, x0, y0, s, s, kRadius); };
  const Rgb rimTop = locked ? Bytes(214, 194, 172) : Lighten(pal::Caramel, 0.3);
  const Rgb rimBottom = locked ? Bytes(166, 140, 118) : pal::CaramelDeep;
  cairo_pattern_t* rim = VerticalGradient(y0, y0 + s, rimTop, rimBottom);
  cairo_set_source(cr, rim);
  body(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(rim);

  const double fx = x0 + kRim, fy = y0 + kRim, fs = s - 2 * kRim;
  // Taking the rim's width off the radius, 38 - 9 = 29, gives the inner corners the same centres
  // as the outer ones at the top. The face is 4 shorter than it is wide, so the rim shows 13 at
  // the bottom against 9 elsewhere and looks thicker there.
  auto face = [&](cairo_t* c) { RoundedRect(c, fx, fy, fs, fs - 4, kRadius - kRim); };
  const Rgb faceTop = locked ? Bytes(236, 226, 214) : pal::IvoryTop;
  const Rgb faceBottom = locked ? Bytes(214, 200, 184) : Mix(pal::IvoryBottom, pal::CreamDeep, 0.4);
  cairo_pattern_t* g = VerticalGradient(fy, fy + fs, faceTop, faceBottom);
  cairo_set_source(cr, g);
  face(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  Gloss(cr, face, fx + fs * 0.35, fy + fs * 0.12, fs * 0.55, fs * 0.22, locked ? 0.35 : 0.6);
  face(cr);
  SetColour(cr, locked ? Bytes(150, 126, 106) : pal::CaramelDeep, 0.55);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  body(cr);
  SetColour(cr, locked ? Bytes(120, 98, 82) : pal::Cocoa, 0.85);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);

  // Drawn last so that it lies over the face and its outlines, 2 above the middle of the cell.
  if (locked) DrawPadlock(cr, x + kCellSize / 2.0, y + kCellSize / 2.0 - 2, 92);
}

// cx, cy is near the middle of the whole lock, not of its body: the body begins 0.22 of its height
// above cy and the shackle rises from there. Line cap, line width and source stay changed on cr
// afterwards.
void DrawPadlock(cairo_t* cr, double cx, double cy, double size) {
  const double bw = size * 0.78, bh = size * 0.58;
  const double bx = cx - bw / 2, by = cy - bh * 0.22;
  // Shackle.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // The legs run 4 below the top of the body, which is painted later and hides their flat ends.
  // The shackle is stroked twice, wide and dark, then narrower and light, which leaves a dark
  // edge: at size 92 it is (14.7 - 9.2) / 2, about 2.8 on each side.
  auto shackle = [&](cairo_t* c) {
    const double sw = bw * 0.30;
    cairo_move_to(c, cx - sw, by + 4);
    cairo_line_to(c, cx - sw, by - bh * 0.30);
    cairo_arc(c, cx, by - bh * 0.30, sw, M_PI, 2 * M_PI);
    cairo_line_to(c, cx + sw, by + 4);
  };
  shackle(cr);
  SetColour(cr, Bytes(96, 84, 84));
  cairo_set_line_width(cr, size * 0.16);
  cairo_stroke(cr);
  shackle(cr);
  SetColour(cr, Bytes(196, 190, 196));
  cairo_set_line_width(cr, size * 0.10);
  cairo_stroke(cr);
  // Body.
  auto body = [&](cairo_t* c) { RoundedRect(c, bx, by, bw, bh, size * 0.12); };
  SoftShadow(cr, body, 0, size * 0.05, size * 0.06, pal::Cocoa, 0.45);
  cairo_pattern_t* g = VerticalGradient(by, by + bh, pal::GoldLight, pal::GoldDeep);
  // A middle stop added after the two ends; cairo sorts stops by offset, so the order of adding
  // doesn't matter.
  AddStop(g, 0.5, pal::Gold);
  cairo_set_source(cr, g);
  body(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  Gloss(cr, body, cx - bw * 0.15, by + bh * 0.15, bw * 0.5, bh * 0.3, 0.6);
  body(cr);
  SetColour(cr, pal::GoldEdge);
  cairo_set_line_width(cr, size * 0.045);
  cairo_stroke(cr);
  // Keyhole.
  const double ky = by + bh * 0.45;
  Circle(cr, cx, ky, size * 0.07);
  cairo_move_to(cr, cx - size * 0.035, ky);
  cairo_line_to(cr, cx - size * 0.05, ky + size * 0.17);
  cairo_line_to(cr, cx + size * 0.05, ky + size * 0.17);
  cairo_line_to(cr, cx + size * 0.035, ky);
  cairo_close_path(cr);
  SetColour(cr, Bytes(110, 60, 20));
  cairo_fill(cr);
}
