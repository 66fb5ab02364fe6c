// The forty tile symbols, each drawn in a 256-unit box around (128, 124).
#include <cmath>

#include "Tiles.h"

namespace {

// Symbol colours: one family each, spread round the colour wheel.
constexpr Rgb kRed = Bytes(232, 56, 80);
constexpr Rgb kCrimson = Bytes(204, 30, 64);
constexpr Rgb kScarlet = Bytes(236, 52, 60);
constexpr Rgb kTomato = Bytes(222, 64, 48);
constexpr Rgb kOrange = Bytes(255, 146, 36);
constexpr Rgb kFlame = Bytes(250, 100, 40);
constexpr Rgb kCoral = Bytes(250, 136, 106);
constexpr Rgb kGold = Bytes(255, 198, 40);
constexpr Rgb kYellow = Bytes(255, 222, 52);
constexpr Rgb kAmber = Bytes(248, 176, 36);
constexpr Rgb kLime = Bytes(136, 202, 56);
constexpr Rgb kGreen = Bytes(72, 178, 84);
constexpr Rgb kPine = Bytes(40, 148, 84);
constexpr Rgb kMint = Bytes(70, 200, 150);
constexpr Rgb kTeal = Bytes(28, 168, 170);
constexpr Rgb kCyan = Bytes(46, 196, 214);
constexpr Rgb kSky = Bytes(64, 156, 240);
constexpr Rgb kIce = Bytes(104, 190, 240);
constexpr Rgb kBlue = Bytes(66, 112, 222);
constexpr Rgb kNavy = Bytes(52, 80, 168);
constexpr Rgb kIndigo = Bytes(104, 112, 232);
constexpr Rgb kViolet = Bytes(168, 92, 226);
constexpr Rgb kPurple = Bytes(136, 72, 196);
constexpr Rgb kGrape = Bytes(118, 64, 170);
constexpr Rgb kPink = Bytes(246, 112, 170);
constexpr Rgb kMagenta = Bytes(232, 72, 152);
constexpr Rgb kBrown = Bytes(168, 108, 62);
constexpr Rgb kCopper = Bytes(214, 128, 62);
constexpr Rgb kWood = Bytes(126, 80, 46);
constexpr Rgb kCream = Bytes(250, 238, 214);
constexpr Rgb kWhite = Bytes(255, 255, 255);
constexpr Rgb kInk = Bytes(60, 34, 40);
constexpr Rgb kLeaf = Bytes(74, 168, 72);

// These three builders move the path function into a Part. The last number is the stroke width,
// which the painter reads only for Look::Line, so Body and Flat pass 0.
Part Body(PathFn p, Rgb c) { return Part{std::move(p), c, Look::Body, 0}; }
Part Flat(PathFn p, Rgb c) { return Part{std::move(p), c, Look::Flat, 0}; }
Part Line(PathFn p, Rgb c, double w) { return Part{std::move(p), c, Look::Line, w}; }

// A rotated ellipse.
void Oval(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
  // A unit circle is stretched and turned by the matrix. Restoring it keeps the path but drops the
  // scale, so a later stroke has an even width. Neither radius may be 0, since the matrix could
  // not then be inverted.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  // Without a new sub-path the arc would be joined by a line to whatever was drawn before it,
  // which matters where several ovals share one path.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// A leaf shape with pointed ends from (x0, y0) to (x1, y1), `bulge` wide.
void LeafShape(cairo_t* cr, double x0, double y0, double x1, double y1, double bulge) {
  // (nx, ny) is perpendicular to the leaf's axis and `bulge` long. A cubic curve with both control
  // points moved out by that much reaches three quarters of it, so each half is 0.75 * bulge deep:
  // a bulge of 16 gives a leaf about 24 across. The two ends must differ, because len is a
  // divisor.
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  const double nx = -dy / len * bulge, ny = dx / len * bulge;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 + dx * 0.25 + nx, y0 + dy * 0.25 + ny, x0 + dx * 0.75 + nx,
                 y0 + dy * 0.75 + ny, x1, y1);
  cairo_curve_to(cr, x0 + dx * 0.75 - nx, y0 + dy * 0.75 - ny, x0 + dx * 0.25 - nx,
                 y0 + dy * 0.25 - ny, x0, y0);
  cairo_close_path(cr);
}

// The points are given in the 256-unit box and moved from (128, 124) to (cx, cy) with scale s. At
// s = 0.46 around the origin, the lower tip lands at (196 - 124) * 0.46 = 33 below the centre, a
// figure Clover depends on.
void HeartShape(cairo_t* cr, double cx, double cy, double s) {
  auto P = [&](double x, double y, double& ox, double& oy) {
    ox = cx + (x - 128) * s;
    oy = cy + (y - 124) * s;
  };
  double pts[][2] = {{128, 196}, {90, 166}, {44, 136}, {48, 92},  {52, 56},  {98, 46},
                     {128, 82},  {158, 46}, {204, 56}, {208, 92}, {212, 136}, {166, 166},
                     {128, 196}};
  double x, y, a, b, c, d;
  cairo_new_sub_path(cr);
  P(pts[0][0], pts[0][1], x, y);
  cairo_move_to(cr, x, y);
  // Thirteen points make one start and four curves of three points each, so i takes 1, 4, 7 and
  // 10.
  for (int i = 1; i + 2 < 13; i += 3) {
    P(pts[i][0], pts[i][1], a, b);
    P(pts[i + 1][0], pts[i + 1][1], c, d);
    P(pts[i + 2][0], pts[i + 2][1], x, y);
    cairo_curve_to(cr, a, b, c, d, x, y);
  }
  cairo_close_path(cr);
}

// The part of circle 1 outside circle 2, for crescents.
void Crescent(cairo_t* cr, double x1, double y1, double r1, double x2, double y2, double r2) {
  // Finds where the circles cross: a is the distance from centre 1 to the chord and h is half the
  // chord. Moon's values give d = 48.8, a = 42.1 and h = 65.7. The circles must cross at two
  // points; otherwise d is 0, the root is negative or the crescent vanishes.
  const double d = std::hypot(x2 - x1, y2 - y1);
  const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
  const double h = std::sqrt(r1 * r1 - a * a);
  const double ux = (x2 - x1) / d, uy = (y2 - y1) / d;
  const double px = x1 + a * ux, py = y1 + a * uy;
  const double ax = px - h * uy, ay = py + h * ux;  // first meeting point
  const double bx = px + h * uy, by = py - h * ux;  // second
  // phi points from centre 1 to centre 2 and alpha is half the angle the chord covers, about 57
  // degrees for Moon. The outer arc therefore starts at the first meeting point, phi + alpha, and
  // ends at the second.
  const double phi = std::atan2(uy, ux), alpha = std::acos(a / r1);
  cairo_new_sub_path(cr);
  // Round circle 1 the long way, away from circle 2 ...
  cairo_arc(cr, x1, y1, r1, phi + alpha, phi - alpha + 2 * M_PI);
  // ... then back along circle 2 through the inside of circle 1.
  const double sb = std::atan2(by - y2, bx - x2), sa = std::atan2(ay - y2, ax - x2);
  // The negative direction follows the side of circle 2 that faces centre 1 and ends at the first
  // meeting point, which closes the outline.
  cairo_arc_negative(cr, x2, y2, r2, sb, sa);
  cairo_close_path(cr);
}

Symbol Heart() {
  return {Body([](cairo_t* c) { HeartShape(c, 128, 124, 1.0); }, kRed)};
}

Symbol Star() {
  return {Body([](cairo_t* c) { StarPath(c, 128, 130, 90, 42, 5, 0, 0.18); }, kGold)};
}

Symbol Moon() {
  return {Body([](cairo_t* c) { Crescent(c, 118, 126, 78, 158, 98, 66); }, kIndigo),
          Body([](cairo_t* c) { StarPath(c, 184, 166, 22, 10, 4, 0, 0.2); }, kIndigo)};
}

// The ray bases sit at radius 50 and the disc, painted second, has radius 54, so it covers them
// and leaves just the points showing. Each base spans 0.6 radians, about 34 of the 45 degrees
// between rays, which leaves gaps between them.
Symbol Sun() {
  auto rays = [](cairo_t* c) {
    for (int i = 0; i < 8; ++i) {
      const double a = i * M_PI / 4, w = 0.30;
      cairo_move_to(c, 128 + 50 * std::cos(a - w), 124 + 50 * std::sin(a - w));
      cairo_line_to(c, 128 + 90 * std::cos(a), 124 + 90 * std::sin(a));
      cairo_line_to(c, 128 + 50 * std::cos(a + w), 124 + 50 * std::sin(a + w));
      cairo_close_path(c);
    }
  };
  return {Body(rays, kOrange), Body([](cairo_t* c) { Circle(c, 128, 124, 54); }, kAmber)};
}

// The outline starts and ends at the dip (128, 84). The stem starts slightly lower, at y = 88, and
// is painted first, so the body covers its foot; the leaf goes on last, over both.
Symbol Apple() {
  auto body = [](cairo_t* c) {
    cairo_move_to(c, 128, 84);
    cairo_curve_to(c, 150, 64, 202, 66, 204, 118);
    cairo_curve_to(c, 206, 164, 172, 200, 148, 198);
    cairo_curve_to(c, 138, 197, 134, 192, 128, 192);
    cairo_curve_to(c, 122, 192, 118, 197, 108, 198);
    cairo_curve_to(c, 84, 200, 50, 164, 52, 118);
    cairo_curve_to(c, 54, 66, 106, 64, 128, 84);
    cairo_close_path(c);
  };
  return {Line([](cairo_t* c) {
            cairo_move_to(c, 128, 88);
            cairo_curve_to(c, 128, 72, 132, 58, 140, 48);
          }, kWood, 9),
          Body(body, kLime),
          Body([](cairo_t* c) { LeafShape(c, 136, 66, 186, 46, 16); }, kGreen)};
}

// Both stems end at (148, 52), where the leaf covers the joint, and start inside the fruit, which
// hides their lower ends. The cherries are separate parts so that each gets its own shading and
// gloss.
Symbol Cherries() {
  auto stems = [](cairo_t* c) {
    cairo_move_to(c, 92, 148);
    cairo_curve_to(c, 100, 110, 120, 74, 148, 52);
    cairo_move_to(c, 166, 156);
    cairo_curve_to(c, 164, 116, 156, 82, 148, 52);
  };
  return {Line(stems, kLeaf, 8),
          Body([](cairo_t* c) { LeafShape(c, 146, 54, 196, 62, 15); }, kGreen),
          Body([](cairo_t* c) { Circle(c, 90, 162, 36); }, kCrimson),
          Body([](cairo_t* c) { Circle(c, 168, 168, 36); }, kCrimson)};
}

// The side veins leave the midrib at t = 0.3, 0.5 and 0.7; the middle pair starts at (126, 128).
// Their width of 2 is below the painter's threshold for a dark edge. The stalk is painted first so
// that the blade covers its upper end.
Symbol Leaf() {
  auto veins = [](cairo_t* c) {
    cairo_move_to(c, 78, 176);
    cairo_line_to(c, 174, 80);
    for (int i = 0; i < 3; ++i) {
      const double t = 0.3 + i * 0.2;
      const double x = 78 + 96 * t, y = 176 - 96 * t;
      cairo_move_to(c, x, y);
      cairo_line_to(c, x - 6, y - 30);
      cairo_move_to(c, x, y);
      cairo_line_to(c, x + 30, y + 6);
    }
  };
  return {Line([](cairo_t* c) {
            cairo_move_to(c, 84, 170);
            cairo_line_to(c, 58, 198);
          }, kWood, 9),
          Body([](cairo_t* c) { LeafShape(c, 72, 182, 200, 54, 58); }, kGreen),
          Part{veins, Lighten(kGreen, 0.45), Look::Line, 2}};
}

// The fish faces left. Fin and tail are painted before the body, which covers their roots: the
// tail starts at x = 172 and the body reaches 182. The pupil sits 3 units left of the eye's
// centre, towards the nose.
Symbol Fish() {
  auto body = [](cairo_t* c) {
    cairo_move_to(c, 44, 124);
    cairo_curve_to(c, 72, 70, 150, 66, 182, 124);
    cairo_curve_to(c, 150, 182, 72, 178, 44, 124);
    cairo_close_path(c);
  };
  auto tail = [](cairo_t* c) {
    cairo_move_to(c, 172, 124);
    cairo_curve_to(c, 190, 104, 204, 88, 220, 80);
    cairo_curve_to(c, 210, 106, 210, 142, 220, 168);
    cairo_curve_to(c, 204, 160, 190, 144, 172, 124);
    cairo_close_path(c);
  };
  auto fin = [](cairo_t* c) {
    cairo_move_to(c, 100, 86);
    cairo_curve_to(c, 110, 64, 134, 60, 150, 70);
    cairo_curve_to(c, 140, 78, 136, 86, 134, 92);
    cairo_close_path(c);
  };
  return {Body(fin, Darken(kTeal, 0.05)), Body(tail, kTeal), Body(body, kCyan),
          Flat([](cairo_t* c) { Circle(c, 80, 114, 12); }, kWhite),
          Flat([](cairo_t* c) { Circle(c, 77, 114, 6.5); }, kInk),
          Line([](cairo_t* c) {
            cairo_move_to(c, 118, 100);
            cairo_curve_to(c, 128, 114, 128, 134, 118, 148);
          }, Lighten(kCyan, 0.5), 4)};
}

// The clapper and the top knob are whole circles painted before the body, which hides the parts
// that overlap it. The rim dips to about y = 181, so of the clapper, which spans 171 to 205, the
// lower part shows.
Symbol Bell() {
  auto body = [](cairo_t* c) {
    cairo_move_to(c, 60, 172);
    cairo_curve_to(c, 80, 158, 82, 132, 84, 112);
    cairo_curve_to(c, 88, 78, 106, 62, 128, 62);
    cairo_curve_to(c, 150, 62, 168, 78, 172, 112);
    cairo_curve_to(c, 174, 132, 176, 158, 196, 172);
    cairo_curve_to(c, 196, 184, 60, 184, 60, 172);
    cairo_close_path(c);
  };
  return {Body([](cairo_t* c) { Circle(c, 128, 188, 17); }, kCopper),
          Body([](cairo_t* c) { Circle(c, 128, 56, 12); }, kAmber), Body(body, kYellow),
          Line([](cairo_t* c) {
            cairo_move_to(c, 84, 150);
            cairo_curve_to(c, 110, 158, 146, 158, 172, 150);
          }, Lighten(kYellow, 0.6), 5)};
}

// Bow, shaft and teeth share one path, so a single gradient and gloss run over the whole key. The
// hole is not cut out: a dark disc of radius 17 and a cream one of 12 are laid on top, leaving a
// 5-unit dark rim.
Symbol Key() {
  auto key = [](cairo_t* c) {
    Circle(c, 80, 124, 42);
    RoundedRect(c, 112, 112, 104, 24, 8);
    RoundedRect(c, 174, 126, 16, 38, 4);
    RoundedRect(c, 198, 126, 16, 28, 4);
  };
  return {Body(key, kCopper),
          Flat([](cairo_t* c) { Circle(c, 80, 124, 17); }, Deepen(kCopper, 0.55)),
          Flat([](cairo_t* c) { Circle(c, 80, 124, 12); }, kCream)};
}

// Cairo's angles grow clockwise on screen, so 0.15 pi to 0.85 pi is the lower part of the circle.
// The flukes repeat those angles and the radius of 64 to sit on the arc's ends: the right end is
// (185, 151) and its fluke's tip (205, 121). Change the numbers in both places.
Symbol Anchor() {
  auto arc = [](cairo_t* c) { cairo_arc(c, 128, 122, 64, M_PI * 0.15, M_PI * 0.85); };
  auto flukes = [](cairo_t* c) {
    for (int side = -1; side <= 1; side += 2) {
      const double a = side < 0 ? M_PI * 0.85 : M_PI * 0.15;
      const double x = 128 + 64 * std::cos(a), y = 122 + 64 * std::sin(a);
      cairo_move_to(c, x - side * 4, y + 14);
      cairo_line_to(c, x + side * 20, y - 30);
      cairo_line_to(c, x + side * 24, y + 10);
      cairo_close_path(c);
    }
  };
  return {Line(arc, kNavy, 15), Body(flukes, kNavy),
          Body([](cairo_t* c) { RoundedRect(c, 119, 70, 18, 120, 8); }, kNavy),
          Body([](cairo_t* c) { RoundedRect(c, 82, 88, 92, 18, 9); }, kNavy),
          Line([](cairo_t* c) { Circle(c, 128, 56, 15); }, kNavy, 11)};
}

// The balls sit a few units above the crown's points and cover them. The band, painted over both,
// hides the crown's lower edge at y = 164, and the jewels are centred on the band's middle, 158 +
// 15 = 173.
Symbol Crown() {
  auto crown = [](cairo_t* c) {
    cairo_move_to(c, 66, 164);
    cairo_line_to(c, 56, 84);
    cairo_line_to(c, 96, 120);
    cairo_line_to(c, 128, 68);
    cairo_line_to(c, 160, 120);
    cairo_line_to(c, 200, 84);
    cairo_line_to(c, 190, 164);
    cairo_close_path(c);
  };
  auto tips = [](cairo_t* c) {
    Circle(c, 56, 80, 11);
    Circle(c, 128, 62, 12);
    Circle(c, 200, 80, 11);
  };
  return {Body(crown, kGold), Body(tips, kAmber),
          Body([](cairo_t* c) { RoundedRect(c, 62, 158, 132, 30, 10); }, kAmber),
          Flat([](cairo_t* c) { Circle(c, 128, 173, 8); }, kScarlet),
          Flat([](cairo_t* c) {
            Circle(c, 92, 173, 6);
            Circle(c, 164, 173, 6);
          }, kSky)};
}

// The control points at x = 186 and x = 70 lie directly above and below the joins, so the sides
// run through smoothly; only the tip at (128, 44) is sharp.
Symbol Drop() {
  return {Body([](cairo_t* c) {
    cairo_move_to(c, 128, 44);
    cairo_curve_to(c, 142, 78, 186, 112, 186, 150);
    cairo_curve_to(c, 186, 184, 158, 204, 128, 204);
    cairo_curve_to(c, 98, 204, 70, 184, 70, 150);
    cairo_curve_to(c, 70, 112, 114, 78, 128, 44);
    cairo_close_path(c);
  }, kSky)};
}

// The inner flame is flat, so it has no dark edge or gloss of its own. It ends at y = 198, 6 units
// above the outer one's base, which keeps orange visible underneath.
Symbol Flame() {
  auto outer = [](cairo_t* c) {
    cairo_move_to(c, 128, 204);
    cairo_curve_to(c, 84, 204, 60, 172, 64, 138);
    cairo_curve_to(c, 68, 106, 94, 94, 98, 60);
    cairo_curve_to(c, 116, 76, 120, 96, 122, 108);
    cairo_curve_to(c, 134, 90, 142, 64, 132, 38);
    cairo_curve_to(c, 172, 62, 198, 104, 194, 148);
    cairo_curve_to(c, 192, 180, 166, 204, 128, 204);
    cairo_close_path(c);
  };
  auto inner = [](cairo_t* c) {
    cairo_move_to(c, 128, 198);
    cairo_curve_to(c, 106, 198, 96, 182, 98, 166);
    cairo_curve_to(c, 100, 148, 116, 140, 118, 120);
    cairo_curve_to(c, 132, 134, 140, 142, 144, 126);
    cairo_curve_to(c, 156, 146, 162, 158, 160, 170);
    cairo_curve_to(c, 158, 186, 146, 198, 128, 198);
    cairo_close_path(c);
  };
  return {Body(outer, kFlame), Part{inner, kYellow, Look::Flat, 0}};
}

// The petals start at the top and are 72 degrees apart. Their centres are about 59 units from each
// other, less than two radii of 36, so neighbours overlap. They leave a gap of radius 14 in the
// middle, which the yellow disc covers.
Symbol Flower() {
  auto petals = [](cairo_t* c) {
    for (int i = 0; i < 5; ++i) {
      const double a = -M_PI / 2 + i * 2 * M_PI / 5;
      Circle(c, 128 + 50 * std::cos(a), 126 + 50 * std::sin(a), 36);
    }
  };
  return {Body(petals, kPink), Body([](cairo_t* c) { Circle(c, 128, 126, 30); }, kYellow)};
}

// The stalk begins at y = 134 and is painted first; the cap's lower edge sags to about 142 in the
// middle and hides the stalk's top.
Symbol Mushroom() {
  auto cap = [](cairo_t* c) {
    cairo_move_to(c, 48, 132);
    cairo_curve_to(c, 48, 78, 90, 50, 128, 50);
    cairo_curve_to(c, 166, 50, 208, 78, 208, 132);
    cairo_curve_to(c, 172, 146, 84, 146, 48, 132);
    cairo_close_path(c);
  };
  auto spots = [](cairo_t* c) {
    Oval(c, 96, 96, 14, 11, -0.4);
    Oval(c, 146, 78, 16, 11, 0.1);
    Oval(c, 172, 114, 11, 9, 0.5);
    Oval(c, 120, 122, 10, 7, 0);
  };
  return {Body([](cairo_t* c) {
            cairo_move_to(c, 100, 134);
            cairo_curve_to(c, 96, 170, 96, 190, 104, 200);
            cairo_line_to(c, 152, 200);
            cairo_curve_to(c, 160, 190, 160, 170, 156, 134);
            cairo_close_path(c);
          }, kCream),
          Body(cap, kTomato), Flat(spots, Bytes(255, 246, 236))};
}

// A fan around the hinge (128, 190), from 1.18 pi to 1.82 pi, which passes through straight up.
// Its edge is seven equal scallops of about 16 degrees each.
Symbol Shell() {
  auto shell = [](cairo_t* c) {
    const double cx = 128, cy = 190, r = 130;
    cairo_move_to(c, cx, cy);
    const int bumps = 7;
    const double a0 = M_PI * 1.18, a1 = M_PI * 1.82;
    for (int i = 0; i < bumps; ++i) {
      const double s = a0 + (a1 - a0) * i / bumps, e = a0 + (a1 - a0) * (i + 1) / bumps;
      const double m = (s + e) / 2;
      const double sx = cx + r * std::cos(s), sy = cy + r * std::sin(s) * 0.98;
      const double ex = cx + r * std::cos(e), ey = cy + r * std::sin(e) * 0.98;
      const double mx = cx + (r + 16) * std::cos(m), my = cy + (r + 16) * std::sin(m);
      // Only the first scallop needs a line from the hinge, as each later one starts where the
      // last curve ended.
      if (i == 0) cairo_line_to(c, sx, sy);
      // The control points lie either side of a point 16 units beyond the rim, a quarter of the
      // chord each way, which makes every scallop bulge outwards evenly.
      cairo_curve_to(c, mx - (ex - sx) * 0.25, my - (ey - sy) * 0.25, mx + (ex - sx) * 0.25,
                     my + (ey - sy) * 0.25, ex, ey);
    }
    cairo_close_path(c);
  };
  auto ribs = [](cairo_t* c) {
    const double cx = 128, cy = 190;
    // The same angles and division by 7 as the scallops, so each of the six ribs runs to a notch
    // between two of them. Changing the number of bumps means changing this too.
    for (int i = 1; i < 7; ++i) {
      const double a = M_PI * 1.18 + (M_PI * 0.64) * i / 7;
      cairo_move_to(c, cx + 18 * std::cos(a), cy + 18 * std::sin(a));
      cairo_line_to(c, cx + 124 * std::cos(a), cy + 124 * std::sin(a));
    }
  };
  return {Body(shell, kCoral), Line(ribs, Lighten(kCoral, 0.45), 3),
          Body([](cairo_t* c) { RoundedRect(c, 108, 180, 40, 22, 8); }, Darken(kCoral, 0.1))};
}

// One path, so both notes share one gradient. Heads, stems and beam all run the same way round,
// and under cairo's default winding rule their overlaps stay filled. A beam drawn in the opposite
// direction would leave holes where it crosses the stems.
Symbol Note() {
  auto notes = [](cairo_t* c) {
    Oval(c, 92, 170, 28, 20, -0.35);
    Oval(c, 174, 154, 28, 20, -0.35);
    cairo_rectangle(c, 106, 74, 14, 98);
    cairo_rectangle(c, 188, 58, 14, 98);
    cairo_move_to(c, 106, 68);
    cairo_line_to(c, 202, 50);
    cairo_line_to(c, 202, 80);
    cairo_line_to(c, 106, 98);
    cairo_close_path(c);
  };
  return {Body(notes, kPurple)};
}

// The bar fills the gaps beneath the three puffs and gives a flat underside at 126 + 50 = 176, the
// level where the left puff ends as well.
Symbol Cloud() {
  auto cloud = [](cairo_t* c) {
    Circle(c, 90, 138, 38);
    Circle(c, 134, 110, 50);
    Circle(c, 176, 134, 38);
    RoundedRect(c, 52, 126, 162, 50, 25);
  };
  return {Body(cloud, kIce)};
}

// Six arms 60 degrees apart, each with two pairs of barbs at 44 and 64 units from the centre. The
// outer barbs are shorter, 18 against 22, and reach about 77 along the arm, short of its end at
// 82. The small star covers the crossing in the middle.
Symbol Snowflake() {
  auto arms = [](cairo_t* c) {
    for (int i = 0; i < 6; ++i) {
      const double a = -M_PI / 2 + i * M_PI / 3;
      const double ca = std::cos(a), sa = std::sin(a);
      cairo_move_to(c, 128, 124);
      cairo_line_to(c, 128 + 82 * ca, 124 + 82 * sa);
      for (int k = 0; k < 2; ++k) {
        const double r0 = 44 + k * 20, len = 22 - k * 4;
        const double bx = 128 + r0 * ca, by = 124 + r0 * sa;
        for (int s = -1; s <= 1; s += 2) {
          const double b = a + s * 0.75;
          cairo_move_to(c, bx, by);
          cairo_line_to(c, bx + len * std::cos(b), by + len * std::sin(b));
        }
      }
    }
  };
  return {Line(arms, kIce, 11), Body([](cairo_t* c) { StarPath(c, 128, 124, 22, 14, 6, 0, 0.2); }, kIce)};
}

// The level steps at y = 140 on the left and y = 100 on the right make the kink between the upper
// and lower strokes.
Symbol Lightning() {
  return {Body([](cairo_t* c) {
    cairo_move_to(c, 138, 38);
    cairo_line_to(c, 66, 140);
    cairo_line_to(c, 114, 140);
    cairo_line_to(c, 96, 212);
    cairo_line_to(c, 192, 100);
    cairo_line_to(c, 142, 100);
    cairo_line_to(c, 176, 38);
    cairo_close_path(c);
  }, kYellow)};
}

// The light facets are flat triangles over the shaded body, and the lines run along their edges.
// Corners such as (104, 114), (152, 114) and (128, 206) appear in more than one of these
// functions, so move them together or the lines will leave the facets.
Symbol Gem() {
  auto gem = [](cairo_t* c) {
    cairo_move_to(c, 84, 72);
    cairo_line_to(c, 172, 72);
    cairo_line_to(c, 210, 114);
    cairo_line_to(c, 128, 206);
    cairo_line_to(c, 46, 114);
    cairo_close_path(c);
  };
  auto facetsLight = [](cairo_t* c) {
    cairo_move_to(c, 84, 72);
    cairo_line_to(c, 104, 114);
    cairo_line_to(c, 46, 114);
    cairo_close_path(c);
    cairo_move_to(c, 128, 72);
    cairo_line_to(c, 152, 114);
    cairo_line_to(c, 104, 114);
    cairo_close_path(c);
    cairo_move_to(c, 104, 114);
    cairo_line_to(c, 128, 206);
    cairo_line_to(c, 152, 114);
    cairo_close_path(c);
  };
  auto facetLines = [](cairo_t* c) {
    cairo_move_to(c, 46, 114);
    cairo_line_to(c, 210, 114);
    cairo_move_to(c, 104, 114);
    cairo_line_to(c, 128, 206);
    cairo_line_to(c, 152, 114);
    cairo_move_to(c, 84, 72);
    cairo_line_to(c, 104, 114);
    cairo_line_to(c, 128, 72);
    cairo_line_to(c, 152, 114);
    cairo_line_to(c, 172, 72);
  };
  return {Body(gem, kCyan), Part{facetsLight, Lighten(kCyan, 0.45), Look::Flat, 0},
          Part{facetLines, Deepen(kCyan, 0.35), Look::Line, 3}};
}

// The stem is painted first, then four leaves, then the disc, so the leaves and disc cover the
// stem's upper end.
Symbol Clover() {
  Symbol s = {Line([](cairo_t* c) {
                cairo_move_to(c, 128, 128);
                cairo_curve_to(c, 132, 160, 146, 186, 166, 206);
              }, kPine, 10)};
  // Four heart-shaped leaves, tips meeting in the middle.
  for (int i = 0; i < 4; ++i)
    s.push_back(Body([i](cairo_t* c) {
      // Each leaf is a heart moved 44 units out and turned to a diagonal: 45, 135, 225 or 315
      // degrees. Its tip reaches back 33 units and stops about 11 from the centre. i is captured
      // by value because the path runs long after the loop has ended. The restore keeps the turned
      // path but gives the painter an upright matrix for its gradient.
      cairo_save(c);
      cairo_translate(c, 128, 118);
      cairo_rotate(c, i * M_PI / 2 + M_PI / 4);
      cairo_translate(c, 0, -44);
      HeartShape(c, 0, 0, 0.46);
      cairo_restore(c);
    }, kGreen));
  s.push_back(Flat([](cairo_t* c) { Circle(c, 128, 118, 9); }, Darken(kGreen, 0.25)));
  return s;
}

// The wings mirror each other about x = 128: centres such as 90 and 166 add up to 256 and the
// angles change sign. The upper pair overlaps the lower one, and the body, painted last, covers
// the inner ends of the wings and antennae.
Symbol Butterfly() {
  auto upper = [](cairo_t* c) {
    Oval(c, 90, 98, 44, 36, -0.6);
    Oval(c, 166, 98, 44, 36, 0.6);
  };
  auto lower = [](cairo_t* c) {
    Oval(c, 98, 160, 32, 28, 0.5);
    Oval(c, 158, 160, 32, 28, -0.5);
  };
  auto spots = [](cairo_t* c) {
    Circle(c, 84, 94, 13);
    Circle(c, 172, 94, 13);
    Circle(c, 100, 162, 9);
    Circle(c, 156, 162, 9);
  };
  auto antennae = [](cairo_t* c) {
    cairo_move_to(c, 124, 76);
    cairo_curve_to(c, 118, 58, 110, 50, 100, 46);
    cairo_move_to(c, 132, 76);
    cairo_curve_to(c, 138, 58, 146, 50, 156, 46);
  };
  return {Body(lower, kPink), Body(upper, kViolet),
          Flat(spots, Lighten(kViolet, 0.55)), Line(antennae, kInk, 4),
          Body([](cairo_t* c) { RoundedRect(c, 119, 72, 18, 112, 9); }, Bytes(88, 52, 70))};
}

// The canopy's hem runs from right to left through the x values in xs. Control points at y = 112
// lift each scallop 12 units above the points at 128. The ribs end just above the two inner
// points, 101 and 155, so they must follow any change to xs.
Symbol Umbrella() {
  auto canopy = [](cairo_t* c) {
    cairo_move_to(c, 46, 128);
    cairo_curve_to(c, 46, 76, 88, 46, 128, 46);
    cairo_curve_to(c, 168, 46, 210, 76, 210, 128);
    const double xs[] = {210, 155, 101, 46};
    for (int i = 0; i < 3; ++i) {
      const double a = xs[i], b = xs[i + 1];
      cairo_curve_to(c, a - 8, 112, b + 8, 112, b, 128);
    }
    cairo_close_path(c);
  };
  auto ribs = [](cairo_t* c) {
    cairo_move_to(c, 128, 48);
    cairo_curve_to(c, 112, 70, 104, 96, 101, 122);
    cairo_move_to(c, 128, 48);
    cairo_curve_to(c, 144, 70, 152, 96, 155, 122);
  };
  auto handle = [](cairo_t* c) {
    cairo_move_to(c, 128, 118);
    cairo_line_to(c, 128, 186);
    cairo_arc_negative(c, 114, 186, 14, 0, M_PI);
  };
  return {Line(handle, kWood, 10), Body(canopy, kTeal), Line(ribs, Lighten(kTeal, 0.4), 4),
          Body([](cairo_t* c) { Circle(c, 128, 42, 8); }, kTeal)};
}

// The handle is a right-hand half circle whose ends at x = 170 are hidden by the body, which
// reaches 172 and is painted later. The band has exactly the body's left edge and width, so the
// two must change together.
Symbol Mug() {
  auto steam = [](cairo_t* c) {
    for (int i = 0; i < 2; ++i) {
      const double x = 100 + i * 40;
      cairo_move_to(c, x, 80);
      cairo_curve_to(c, x - 12, 68, x + 12, 58, x, 44);
    }
  };
  return {Line(steam, Bytes(190, 206, 226), 7),
          Line([](cairo_t* c) { cairo_arc(c, 170, 140, 26, -M_PI / 2, M_PI / 2); }, kBlue, 13),
          Body([](cairo_t* c) { RoundedRect(c, 62, 92, 110, 108, 18); }, kBlue),
          Flat([](cairo_t* c) { cairo_rectangle(c, 62, 130, 110, 16); }, Lighten(kBlue, 0.5))};
}

// The hatch lines are slanted and spread wider than the cap, from x = 48 to 204 against 62 to 194,
// so the part passes the cap's own outline as its clip. The cap is painted after the nut and the
// stem and hides where they meet it.
Symbol Acorn() {
  auto nut = [](cairo_t* c) {
    cairo_move_to(c, 78, 112);
    cairo_curve_to(c, 74, 158, 104, 192, 128, 206);
    cairo_curve_to(c, 152, 192, 182, 158, 178, 112);
    cairo_close_path(c);
  };
  auto cap = [](cairo_t* c) {
    cairo_move_to(c, 62, 118);
    cairo_curve_to(c, 60, 84, 92, 64, 128, 64);
    cairo_curve_to(c, 164, 64, 196, 84, 194, 118);
    cairo_curve_to(c, 160, 128, 96, 128, 62, 118);
    cairo_close_path(c);
  };
  auto hatch = [](cairo_t* c) {
    for (int i = -3; i <= 3; ++i) {
      cairo_move_to(c, 128 + i * 22 - 14, 80);
      cairo_line_to(c, 128 + i * 22 + 10, 118);
    }
  };
  return {Body(nut, Bytes(214, 150, 76)),
          Line([](cairo_t* c) {
            cairo_move_to(c, 128, 68);
            cairo_curve_to(c, 128, 56, 134, 48, 142, 42);
          }, kWood, 9),
          Body(cap, kWood), Part{hatch, Lighten(kWood, 0.25), Look::Line, 3, cap}};
}

// The three leaves start inside the carrot's top and are painted first, so the body covers their
// pointed lower ends. The short lines are 3 wide and so get no dark edge.
Symbol Carrot() {
  auto body = [](cairo_t* c) {
    cairo_move_to(c, 76, 96);
    cairo_curve_to(c, 96, 76, 132, 70, 158, 90);
    cairo_curve_to(c, 160, 120, 120, 170, 66, 206);
    cairo_curve_to(c, 54, 170, 60, 116, 76, 96);
    cairo_close_path(c);
  };
  auto leaves = [](cairo_t* c) {
    LeafShape(c, 128, 86, 156, 34, 12);
    LeafShape(c, 134, 88, 196, 52, 12);
    LeafShape(c, 138, 94, 206, 96, 11);
  };
  auto lines = [](cairo_t* c) {
    cairo_move_to(c, 82, 128);
    cairo_line_to(c, 100, 122);
    cairo_move_to(c, 90, 160);
    cairo_line_to(c, 104, 152);
    cairo_move_to(c, 118, 104);
    cairo_line_to(c, 132, 100);
  };
  return {Body(leaves, kGreen), Body(body, kOrange), Line(lines, Darken(kOrange, 0.2), 3)};
}

// Drawn around the origin and then turned by -0.35 radians, which raises the right end by about 20
// degrees. The control points 8 units inside each end pinch the outline into the tips. After the
// restore the painter measures the turned shape in tile units, so its gradient still runs straight
// down.
Symbol Lemon() {
  auto lemon = [](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, 128, 128);
    cairo_rotate(c, -0.35);
    cairo_move_to(c, -86, 0);
    cairo_curve_to(c, -78, -8, -70, -56, 0, -58);
    cairo_curve_to(c, 70, -56, 78, -8, 86, 0);
    cairo_curve_to(c, 78, 8, 70, 56, 0, 58);
    cairo_curve_to(c, -70, 56, -78, 8, -86, 0);
    cairo_close_path(c);
    cairo_restore(c);
  };
  return {Body(lemon, kYellow),
          Body([](cairo_t* c) { LeafShape(c, 160, 78, 204, 46, 13); }, kGreen)};
}

// Stem and leaf come first, so the grapes lie over them.
Symbol Grapes() {
  Symbol s = {Line([](cairo_t* c) {
                cairo_move_to(c, 128, 74);
                cairo_curve_to(c, 128, 60, 122, 48, 112, 40);
              }, kWood, 8),
              Body([](cairo_t* c) { LeafShape(c, 134, 66, 190, 50, 16); }, kGreen)};
  // One grape at a time, back rows first, so each keeps its own outline.
  const int rows[] = {4, 3, 2, 1};
  // Each row is centred on x = 128: the first has grapes at 74, 110, 146 and 182, the last a
  // single one at (128, 188). A spacing of 36 is less than the diameter of 42, so they overlap. x
  // and y are captured by value because painting happens after the loop.
  for (int r = 0; r < 4; ++r)
    for (int i = 0; i < rows[r]; ++i) {
      const double x = 128 + (i - (rows[r] - 1) / 2.0) * 36, y = 92 + r * 32;
      s.push_back(Body([x, y](cairo_t* c) { Circle(c, x, y, 21); }, kGrape));
    }
  return s;
}

// The seeds are one flat part made of small ovals. The leafy top is painted last, so it covers the
// dip in the berry's upper edge and any seed beneath it.
Symbol Strawberry() {
  auto berry = [](cairo_t* c) {
    cairo_move_to(c, 128, 208);
    cairo_curve_to(c, 84, 186, 52, 134, 60, 100);
    cairo_curve_to(c, 68, 74, 108, 74, 128, 82);
    cairo_curve_to(c, 148, 74, 188, 74, 196, 100);
    cairo_curve_to(c, 204, 134, 172, 186, 128, 208);
    cairo_close_path(c);
  };
  auto seeds = [](cairo_t* c) {
    const double s[][2] = {{96, 112}, {128, 106}, {160, 112}, {110, 140}, {146, 140},
                           {90, 142}, {166, 142}, {128, 168}, {112, 174}, {144, 174}, {128, 138}};
    for (auto& p : s) Oval(c, p[0], p[1], 4, 6, 0);
  };
  auto top = [](cairo_t* c) { StarPath(c, 128, 80, 44, 16, 5, M_PI, 0.3); };
  return {Body(berry, kScarlet), Flat(seeds, Bytes(255, 228, 120)), Body(top, kGreen)};
}

// The quill starts outside the vane at (56, 206) and is painted last, so it shows along its whole
// length. At 5 wide, quill and notches are just over the painter's threshold and get a dark edge;
// at 4 they would lose it.
Symbol Feather() {
  auto vane = [](cairo_t* c) {
    cairo_move_to(c, 70, 190);
    cairo_curve_to(c, 60, 120, 120, 54, 196, 44);
    cairo_curve_to(c, 196, 110, 150, 176, 70, 190);
    cairo_close_path(c);
  };
  auto notches = [](cairo_t* c) {
    cairo_move_to(c, 150, 150);
    cairo_line_to(c, 132, 138);
    cairo_move_to(c, 100, 92);
    cairo_line_to(c, 108, 112);
  };
  auto quill = [](cairo_t* c) {
    cairo_move_to(c, 56, 206);
    cairo_curve_to(c, 96, 160, 140, 100, 184, 58);
  };
  return {Body(vane, kTeal), Line(notches, Lighten(kTeal, 0.3), 5),
          Line(quill, Lighten(kTeal, 0.65), 5)};
}

// The toes are mirrored about x = 128 and lean away from it. They form one part, so the gradient
// and gloss stretch over all four together instead of repeating on each toe.
Symbol Paw() {
  auto pad = [](cairo_t* c) {
    cairo_move_to(c, 128, 118);
    cairo_curve_to(c, 160, 118, 190, 160, 180, 182);
    cairo_curve_to(c, 170, 204, 146, 190, 128, 190);
    cairo_curve_to(c, 110, 190, 86, 204, 76, 182);
    cairo_curve_to(c, 66, 160, 96, 118, 128, 118);
    cairo_close_path(c);
  };
  auto toes = [](cairo_t* c) {
    Oval(c, 66, 112, 19, 24, -0.35);
    Oval(c, 104, 76, 20, 26, -0.12);
    Oval(c, 152, 76, 20, 26, 0.12);
    Oval(c, 190, 112, 19, 24, 0.35);
  };
  return {Body(toes, kBrown), Body(pad, kBrown)};
}

// Painted from back to front: the chimney's base at y = 104 disappears behind the roof, and the
// roof's lower edge at 124 covers the top of the walls at 112. The door ends at 202, level with
// the walls.
Symbol House() {
  auto walls = [](cairo_t* c) { cairo_rectangle(c, 74, 112, 108, 90); };
  auto roof = [](cairo_t* c) {
    cairo_move_to(c, 50, 124);
    cairo_line_to(c, 128, 52);
    cairo_line_to(c, 206, 124);
    cairo_close_path(c);
  };
  return {Body([](cairo_t* c) { cairo_rectangle(c, 156, 64, 20, 40); }, kWood), Body(walls, kCream),
          Body(roof, kTomato),
          Body([](cairo_t* c) { RoundedRect(c, 110, 146, 36, 56, 10); }, kWood),
          Flat([](cairo_t* c) { Circle(c, 128, 104, 12); }, kSky)};
}

// The sails leave a gap from x = 112 to 122 for the mast at 117. With its edge the mast is 14
// wide, so it laps 2 units over each sail. The hull is painted after the mast and covers its foot,
// and the stripe is kept just inside the hull's curved sides.
Symbol Boat() {
  auto hull = [](cairo_t* c) {
    cairo_move_to(c, 42, 162);
    cairo_line_to(c, 214, 162);
    cairo_curve_to(c, 200, 190, 184, 200, 166, 200);
    cairo_line_to(c, 90, 200);
    cairo_curve_to(c, 72, 200, 56, 190, 42, 162);
    cairo_close_path(c);
  };
  auto mainSail = [](cairo_t* c) {
    cairo_move_to(c, 122, 42);
    cairo_curve_to(c, 150, 80, 172, 112, 184, 150);
    cairo_line_to(c, 122, 150);
    cairo_close_path(c);
  };
  auto jib = [](cairo_t* c) {
    cairo_move_to(c, 112, 64);
    cairo_line_to(c, 112, 150);
    cairo_line_to(c, 62, 150);
    cairo_curve_to(c, 78, 120, 96, 88, 112, 64);
    cairo_close_path(c);
  };
  return {Body(mainSail, Bytes(248, 248, 240)), Body(jib, Bytes(250, 220, 120)),
          Line([](cairo_t* c) {
            cairo_move_to(c, 117, 40);
            cairo_line_to(c, 117, 162);
          }, kWood, 6),
          Body(hull, kBlue),
          Flat([](cairo_t* c) { cairo_rectangle(c, 56, 172, 144, 8); }, Lighten(kBlue, 0.5))};
}

// The waffle is nine pairs of crossing diagonals, 24 units apart and reaching well past the cone;
// the cone's outline is passed as the clip to trim them. The scoop is painted afterwards, and its
// dripping edge hides the cone's top at y = 122.
Symbol IceCream() {
  auto cone = [](cairo_t* c) {
    cairo_move_to(c, 84, 122);
    cairo_line_to(c, 172, 122);
    cairo_line_to(c, 132, 210);
    cairo_line_to(c, 124, 210);
    cairo_close_path(c);
  };
  auto waffle = [](cairo_t* c) {
    for (int i = -4; i <= 4; ++i) {
      cairo_move_to(c, 128 + i * 24 - 60, 110);
      cairo_line_to(c, 128 + i * 24 + 60, 220);
      cairo_move_to(c, 128 + i * 24 + 60, 110);
      cairo_line_to(c, 128 + i * 24 - 60, 220);
    }
  };
  auto scoop = [](cairo_t* c) {
    cairo_move_to(c, 74, 124);
    cairo_curve_to(c, 66, 80, 96, 52, 128, 52);
    cairo_curve_to(c, 160, 52, 190, 80, 182, 124);
    cairo_curve_to(c, 174, 140, 164, 124, 156, 134);
    cairo_curve_to(c, 148, 146, 136, 124, 128, 132);
    cairo_curve_to(c, 118, 142, 108, 124, 100, 136);
    cairo_curve_to(c, 90, 146, 80, 134, 74, 124);
    cairo_close_path(c);
  };
  return {Body(cone, Bytes(232, 176, 102)),
          Part{waffle, Bytes(200, 134, 64), Look::Line, 2, cone},
          Body(scoop, kPink), Body([](cairo_t* c) { Circle(c, 136, 48, 14); }, kScarlet)};
}

// The wrapper ends come to points at x = 90 and 166, inside the sweet, which spans 78 to 178 and
// is painted over them. The swirl has no clip, so its end points at y = 88 and 162 must stay close
// to the oval's edge.
Symbol Candy() {
  auto wraps = [](cairo_t* c) {
    cairo_move_to(c, 90, 124);
    cairo_line_to(c, 44, 88);
    cairo_curve_to(c, 52, 110, 52, 138, 44, 160);
    cairo_close_path(c);
    cairo_move_to(c, 166, 124);
    cairo_line_to(c, 212, 88);
    cairo_curve_to(c, 204, 110, 204, 138, 212, 160);
    cairo_close_path(c);
  };
  auto swirl = [](cairo_t* c) {
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(c, 100 + i * 26, 88);
      cairo_curve_to(c, 90 + i * 26, 110, 112 + i * 26, 138, 100 + i * 26, 162);
    }
  };
  return {Body(wraps, Lighten(kMint, 0.25)),
          Body([](cairo_t* c) { Oval(c, 128, 124, 50, 44, 0); }, kMint),
          Line(swirl, Lighten(kMint, 0.7), 7)};
}

// The string starts at the knot's base, y = 180, and the knot's tip at 164 is tucked behind the
// balloon, which ends at 168 and is painted last. At 4 wide the string gets no dark edge.
Symbol Balloon() {
  auto balloon = [](cairo_t* c) {
    cairo_move_to(c, 128, 168);
    cairo_curve_to(c, 84, 162, 64, 124, 64, 96);
    cairo_curve_to(c, 64, 62, 94, 38, 128, 38);
    cairo_curve_to(c, 162, 38, 192, 62, 192, 96);
    cairo_curve_to(c, 192, 124, 172, 162, 128, 168);
    cairo_close_path(c);
  };
  auto knot = [](cairo_t* c) {
    cairo_move_to(c, 128, 164);
    cairo_line_to(c, 140, 180);
    cairo_line_to(c, 116, 180);
    cairo_close_path(c);
  };
  return {Line([](cairo_t* c) {
            cairo_move_to(c, 128, 180);
            cairo_curve_to(c, 116, 192, 140, 200, 126, 214);
          }, Bytes(150, 130, 140), 4),
          Body(knot, kIndigo), Body(balloon, kIndigo)};
}

// Each row holds a tip's x and y and a half-width. The tiers are 62 high but start 40 apart, so
// each overlaps the next by 22 and the fill hides the edges between them. The lowest ends at 182
// and covers the trunk's top at 170.
Symbol Pine() {
  auto tree = [](cairo_t* c) {
    const double tiers[][3] = {{128, 40, 40}, {128, 80, 58}, {128, 120, 76}};
    for (auto& t : tiers) {
      cairo_move_to(c, t[0], t[1]);
      cairo_line_to(c, t[0] + t[2], t[1] + 62);
      cairo_line_to(c, t[0] - t[2], t[1] + 62);
      cairo_close_path(c);
    }
  };
  return {Body([](cairo_t* c) { RoundedRect(c, 114, 170, 28, 36, 6); }, kWood), Body(tree, kPine)};
}

// Tails, loops and knot are painted in that order. The loops meet in a narrow waist between y =
// 112 and 118, and the knot, 32 by 34 units, covers both that and the tails' upper ends. The right
// half mirrors the left about x = 128, so edit both sides together.
Symbol Bow() {
  auto loops = [](cairo_t* c) {
    cairo_move_to(c, 128, 112);
    cairo_curve_to(c, 100, 70, 44, 60, 46, 100);
    cairo_curve_to(c, 48, 140, 100, 144, 128, 118);
    cairo_close_path(c);
    cairo_move_to(c, 128, 112);
    cairo_curve_to(c, 156, 70, 212, 60, 210, 100);
    cairo_curve_to(c, 208, 140, 156, 144, 128, 118);
    cairo_close_path(c);
  };
  auto tails = [](cairo_t* c) {
    cairo_move_to(c, 118, 120);
    cairo_line_to(c, 82, 200);
    cairo_line_to(c, 100, 192);
    cairo_line_to(c, 112, 208);
    cairo_line_to(c, 132, 124);
    cairo_close_path(c);
    cairo_move_to(c, 138, 120);
    cairo_line_to(c, 174, 200);
    cairo_line_to(c, 156, 192);
    cairo_line_to(c, 144, 208);
    cairo_line_to(c, 124, 124);
    cairo_close_path(c);
  };
  return {Body(tails, Darken(kMagenta, 0.08)), Body(loops, kMagenta),
          Body([](cairo_t* c) { RoundedRect(c, 112, 98, 32, 34, 10); }, kMagenta)};
}

}  // namespace

// The list is built once, on the first call, and shared by reference. A motif's position is the
// index DrawTile takes, so inserting or reordering entries changes which symbol a number shows.
// Entries hold the functions themselves, and a symbol's parts are built afresh on each make().
const std::vector<TileMotif>& TileMotifs() {
  static const std::vector<TileMotif> motifs = {
      {"heart", Heart},       {"star", Star},         {"moon", Moon},
      {"sun", Sun},           {"apple", Apple},       {"cherries", Cherries},
      {"leaf", Leaf},         {"fish", Fish},         {"bell", Bell},
      {"key", Key},           {"anchor", Anchor},     {"crown", Crown},
      {"drop", Drop},         {"flame", Flame},       {"flower", Flower},
      {"mushroom", Mushroom}, {"shell", Shell},       {"note", Note},
      {"cloud", Cloud},       {"snowflake", Snowflake}, {"lightning", Lightning},
      {"gem", Gem},           {"clover", Clover},     {"butterfly", Butterfly},
      {"umbrella", Umbrella}, {"mug", Mug},           {"acorn", Acorn},
      {"carrot", Carrot},     {"lemon", Lemon},       {"grapes", Grapes},
      {"strawberry", Strawberry}, {"feather", Feather}, {"paw", Paw},
      {"house", House},       {"boat", Boat},         {"ice cream", IceCream},
      {"candy", Candy},       {"balloon", Balloon},   {"pine", Pine},
      {"bow", Bow}};
  return motifs;
}
