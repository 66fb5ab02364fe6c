/*
 * Draws a word mark, a round badge and a lettered name from text outlines and simple shapes. The
 * same path is often built several times, because a plain cairo stroke or fill consumes it, and
 * layers go from back to front: shadow, outline, body, highlight. Text is placed by its measured
 * ink box rather than its layout box, so centring follows what is visible. The badge restores the
 * context's state; the other two leave their line width, source and, for the word mark, round
 * joins behind.
 */
#include "Logo.h"

#include <cmath>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Effects.h"
#include "Palette.h"
#include "Text.h"

namespace {

// lift is in layout pixels before scaling, positive downwards: a bounce of 0.03 gives 12.6.
struct Letter {
  std::string text;
  double x = 0;       // left of the letter's layout box
  double lift = 0;    // playful bounce
  double tilt = 0;    // degrees
};

constexpr Rgb kLogoEdge = Bytes(66, 20, 64);
constexpr Rgb kLogoTop = Bytes(255, 246, 196);
constexpr Rgb kLogoMid = Bytes(255, 206, 72);
constexpr Rgb kLogoBottom = Bytes(250, 136, 40);

}  // namespace

void DrawLogo(cairo_t* cr, int w, int h) {
  const std::string word = "Orlimen";
  const double px = 420;
  // Lay the word out whole to find each letter's place, then set each
  // letter on its own with a little bounce and tilt.
  PangoLayout* whole = MakeLayout(cr, word, px, true);
  Ink ink = Measure(whole);
  std::vector<Letter> letters;
  // One entry per byte of the word in both arrays. pango_layout_index_to_pos counts bytes too, so
  // the word must stay plain ASCII and no longer than seven letters.
  const double bounce[] = {0.0, -0.03, 0.02, -0.02, 0.03, -0.02, 0.01};
  const double tilt[] = {-5, 4, -3, 3, -4, 3, -2};
  for (int i = 0; i < static_cast<int>(word.size()); ++i) {
    PangoRectangle pos;
    pango_layout_index_to_pos(whole, i, &pos);
    letters.push_back({word.substr(i, 1), pos.x / double(PANGO_SCALE), bounce[i] * px, tilt[i]});
  }
  // Fit the ink box into the picture with room for the outline and shadow.
  const double room = 60;
  // The tighter side decides: ink of 2000 x 400 in a 1600 x 500 picture gives min(0.74, 0.95), so
  // it is 1480 wide. Bounce and tilt are not in the ink box and must fit in the room as well.
  const double scale = std::fmin((w - 2 * room) / ink.w, (h - 2 * room) / ink.h);
  const double ox = (w - ink.w * scale) / 2 - ink.x * scale;
  const double oy = (h - ink.h * scale) / 2 - ink.y * scale - 8;

  // Turns a letter about the centre of its own ink. The restore before the caller strokes keeps
  // the pen in picture units, while the points already added stay where they were transformed to.
  auto letterPath = [&](cairo_t* c, const Letter& l) {
    PangoLayout* one = MakeLayout(c, l.text, px, true);
    Ink li = Measure(one);
    cairo_save(c);
    cairo_translate(c, ox, oy);
    cairo_scale(c, scale, scale);
    const double cx = l.x + li.x + li.w / 2, cy = li.y + li.h / 2;
    cairo_translate(c, cx, cy + l.lift);
    cairo_rotate(c, l.tilt * M_PI / 180);
    cairo_translate(c, -cx, -cy);
    TextPath(c, one, l.x, 0);
    cairo_restore(c);
    g_object_unref(one);
  };
  auto all = [&](cairo_t* c) {
    for (const Letter& l : letters) letterPath(c, l);
  };
  g_object_unref(whole);

  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Soft shadow, then a thick dark outline, then a thin light rim inside it.
  SoftShadow(cr, [&](cairo_t* c) {
    all(c);
    cairo_set_line_width(c, 40);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(c);
  }, 0, 16, 14, Bytes(30, 8, 30), 0.55);
  all(cr);
  // Strokes lie half outside the letters: 20 units of dark, then 7 of light on top, so 13 of dark
  // remain outside the rim; the fill later covers the inner halves.
  SetColour(cr, kLogoEdge);
  cairo_set_line_width(cr, 40);
  cairo_stroke(cr);
  all(cr);
  SetColour(cr, Bytes(255, 250, 236));
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);

  const double top = oy + ink.y * scale, bottom = top + ink.h * scale;
  cairo_pattern_t* g = VerticalGradient(top, bottom, kLogoTop, kLogoBottom);
  AddStop(g, 0.45, kLogoMid);
  all(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Candy shine across the upper part of every letter.
  cairo_save(cr);
  all(cr);
  cairo_clip(cr);
  // Beyond its end the gradient keeps the last stop, which is transparent, so painting the whole
  // clip leaves the lower 55 % as it was.
  cairo_pattern_t* shine = cairo_pattern_create_linear(0, top, 0, top + ink.h * scale * 0.45);
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.65);
  cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.0);
  cairo_set_source(cr, shine);
  cairo_paint(cr);
  cairo_pattern_destroy(shine);
  cairo_restore(cr);
  // A star sparkles at the upper right.
  const double sx = w - room - 40, sy = top + 30;
  auto star = [&](cairo_t* c) { StarPath(c, sx, sy, 52, 22, 5, 0.2, 0.25); };
  star(cr);
  SetColour(cr, kLogoEdge);
  cairo_set_line_width(cr, 18);
  cairo_stroke(cr);
  cairo_pattern_t* sg = VerticalGradient(sy - 52, sy + 52, pal::GoldLight, pal::GoldDeep);
  star(cr);
  cairo_set_source(cr, sg);
  cairo_fill(cr);
  cairo_pattern_destroy(sg);
  Gloss(cr, star, sx - 12, sy - 18, 30, 20, 0.8);
}

void DrawStudioMark(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // What follows is drawn for a badge of radius 100. The shadow's offset and blur stay in device
  // pixels, whatever r is.
  cairo_scale(cr, r / 100, r / 100);
  auto badge = [](cairo_t* c) { Circle(c, 0, 0, 100); };
  SoftShadow(cr, badge, 0, 8, 18, Bytes(10, 2, 16), 0.6);
  cairo_pattern_t* bg = VerticalGradient(-100, 100, Bytes(132, 62, 140), Bytes(70, 28, 84));
  cairo_set_source(cr, bg);
  badge(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(bg);
  Circle(cr, 0, 0, 94);
  SetColour(cr, pal::Gold);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  Circle(cr, 0, 0, 82);
  SetColour(cr, pal::Gold, 0.45);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);

  // The drum: shell, hoops, cords, then the head.
  const double top = -14, bottom = 46, rx = 50, ry = 15;
  auto shell = [&](cairo_t* c) {
    cairo_move_to(c, -rx, top);
    cairo_line_to(c, -rx, bottom);
    cairo_save(c);
    cairo_translate(c, 0, bottom);
    cairo_scale(c, rx, ry);
    // Runs from the left end through the lowest point to the right end, since y grows downwards,
    // so the wall's outline continues without a jump.
    cairo_arc_negative(c, 0, 0, 1, M_PI, 0);
    cairo_restore(c);
    cairo_line_to(c, rx, top);
    cairo_close_path(c);
  };
  cairo_pattern_t* sg = cairo_pattern_create_linear(-rx, 0, rx, 0);
  AddStop(sg, 0, Bytes(170, 36, 72));
  AddStop(sg, 0.35, Bytes(238, 96, 124));
  AddStop(sg, 1, Bytes(150, 30, 66));
  cairo_set_source(cr, sg);
  shell(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(sg);
  // Zig-zag cords.
  cairo_move_to(cr, -rx + 4, top + 10);
  for (int i = 0; i < 6; ++i) {
    const double x = -rx + 4 + (2 * rx - 8) * (i + 0.5) / 6;
    const double yy = (i % 2 == 0) ? bottom + 6 : top + 10;
    // Even points land on the lower hoop's curve, as the two sixes cancel: for i = 0, x is about
    // -38.3 and y about 55.6. x stays within 38.4 of the centre, so the root is real.
    cairo_line_to(cr, x, yy + ((i % 2 == 0) ? std::sqrt(1 - x * x / (rx * rx)) * ry - 6 : 0));
  }
  cairo_line_to(cr, rx - 4, top + 10);
  SetColour(cr, pal::CreamTop);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Lower hoop.
  cairo_save(cr);
  cairo_translate(cr, 0, bottom);
  cairo_scale(cr, rx, ry);
  cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
  // Restored before the stroke, or the pen would be scaled by rx and ry too.
  cairo_restore(cr);
  SetColour(cr, pal::Gold);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  // Head and upper hoop.
  Ellipse(cr, 0, top, rx, ry);
  cairo_pattern_t* hg = VerticalGradient(top - ry, top + ry, Bytes(255, 252, 240), Bytes(240, 222, 190));
  cairo_set_source(cr, hg);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(hg);
  SetColour(cr, pal::Gold);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  // Two sticks resting on the head.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 64, -66);
    cairo_line_to(cr, -side * 6, top - 2);
    SetColour(cr, Bytes(120, 70, 36));
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The same line again, thinner, leaves a dark rim of 2.25 on each side.
    cairo_move_to(cr, side * 64, -66);
    cairo_line_to(cr, -side * 6, top - 2);
    SetColour(cr, Bytes(214, 160, 100));
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
    Circle(cr, side * 66, -68, 10);
    SetColour(cr, pal::CreamTop);
    cairo_fill_preserve(cr);
    SetColour(cr, Bytes(120, 70, 36));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // Ripples: the well in the name.
  for (int i = 0; i < 2; ++i) {
    const double rr = 60 + i * 12;
    cairo_save(cr);
    cairo_translate(cr, 0, bottom + 4);
    cairo_scale(cr, 1, 0.22);
    // The front part of two flat ellipses, reaching 60 and 72 from the centre; their ends are
    // rounded by the cap set for the sticks.
    cairo_arc(cr, 0, 0, rr, M_PI * 0.12, M_PI * 0.88);
    cairo_restore(cr);
    SetColour(cr, Bytes(150, 210, 240), 0.7 - i * 0.3);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void DrawStudioName(cairo_t* cr, double cx, double top) {
  PangoLayout* name = MakeLayout(cr, "Drumwell", 150, true);
  Ink ni = Measure(name);
  const double nx = cx - ni.x - ni.w / 2, ny = top - ni.y;
  SoftShadow(cr, [&](cairo_t* c) { TextPath(c, name, nx, ny); }, 0, 8, 10, Bytes(10, 2, 16), 0.6);
  cairo_pattern_t* g = VerticalGradient(top, top + ni.h, Bytes(255, 250, 240), Bytes(250, 216, 196));
  cairo_set_source(cr, g);
  TextPath(cr, name, nx, ny);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  g_object_unref(name);

  // INTERACTIVE, letter-spaced, in gold between two short rules.
  PangoLayout* sub = MakeLayout(cr, "INTERACTIVE", 46, true);
  PangoAttrList* attrs = pango_attr_list_new();
  pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(18 * PANGO_SCALE));
  // Set before measuring, because the spacing widens the ink that centres the word and places the
  // rules.
  pango_layout_set_attributes(sub, attrs);
  pango_attr_list_unref(attrs);
  Ink si = Measure(sub);
  const double sy = top + ni.h + 38;
  cairo_move_to(cr, cx - si.x - si.w / 2, sy - si.y);
  SetColour(cr, pal::Gold);
  pango_cairo_show_layout(cr, sub);
  for (int side = -1; side <= 1; side += 2) {
    // With ink 500 wide, the rules run from 280 to 370 on both sides of cx.
    const double x0 = cx + side * (si.w / 2 + 30), x1 = x0 + side * 90;
    cairo_move_to(cr, x0, sy + si.h / 2);
    cairo_line_to(cr, x1, sy + si.h / 2);
  }
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  g_object_unref(sub);
}
