#include "Panels.h"

#include <cmath>

#include "Canvas.h"
#include "Cells.h"
#include "Effects.h"
#include "Marks.h"
#include "PanelFrame.h"
#include "Palette.h"
#include "Stars.h"

namespace {

// Title fonts in pixels per em (points at 96 dpi).
constexpr double kTitle80 = 80 * 96 / 72.0;
constexpr double kTitle130 = 130 * 96 / 72.0;

// These panels are shown square although drawn 1030 x 1118: their round
// marks are drawn taller by this much so they look round on screen.
constexpr double kSquareStretch = 1118.0 / 1030.0;

struct MarkSpot {
  MarkKind kind;
  double left, top, right, bottom;  // the game's hit rectangle
};

void DrawMarkIn(cairo_t* cr, const MarkSpot& m, double stretch) {
  const double cx = (m.left + m.right) / 2, cy = (m.top + m.bottom) / 2;
  const double r = std::fmin(m.right - m.left, (m.bottom - m.top) / stretch) / 2 + 4;
  DrawMark(cr, m.kind, cx, cy, r, stretch);
}

}  // namespace

void DrawMainMenuPanel(cairo_t* cr, int w, int h) {
  // Title 117; button rows 260..1150. Result panels reuse it with a star
  // row at 260 and buttons from 740.
  PanelFace f = DrawPanelFrame(cr, {w, h, 117, kTitle130, 380});
  DrawFlourish(cr, w / 2.0, f.bottom - 62, 200);
}

void DrawInGameMenuPanel(cairo_t* cr, int w, int h) {
  // Title 117; buttons at 360, 520, 680.
  PanelFace f = DrawPanelFrame(cr, {w, h, 117, kTitle80, 340, kSquareStretch});
  (void)f;
  DrawFlourish(cr, w / 2.0, 255, 200);
  DrawFlourish(cr, w / 2.0, 905, 200);
}

void DrawQuitPanel(cairo_t* cr, int w, int h) {
  // Title 108; question in x 132..890 from y 276; YES and NO at the bottom.
  DrawPanelFrame(cr, {w, h, 108, kTitle80, 340, kSquareStretch});
  DrawFlourish(cr, w / 2.0, 740, 160);
  DrawMarkIn(cr, {MarkKind::Yes, 132, 826, 232, 924}, kSquareStretch);
  DrawMarkIn(cr, {MarkKind::No, 794, 826, 890, 924}, kSquareStretch);
}

void DrawQuickGamePanel(cairo_t* cr, int w, int h) {
  // Title 117; buttons at 280, 440, 600, 760; close mark top right.
  PanelFace f = DrawPanelFrame(cr, {w, h, 117, kTitle80, 290, kSquareStretch});
  DrawFlourish(cr, w / 2.0, f.bottom - 90, 200);
  DrawMarkIn(cr, {MarkKind::Close, 880, 70, 995, 185}, kSquareStretch);
}

void DrawLevelSelectPanel(cairo_t* cr, int w, int h) {
  // Title 116; a 5 x 5 grid of 192-unit cells at (97 + 219c, 320 + 214r).
  DrawPanelFrame(cr, {w, h, 116, kTitle80, 380});
  DrawWell(cr, 72, 296, w - 144, 5 * 214 + 26, 46);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      const double x = 97 + 219 * c, y = 320 + 214 * r;
      SoftShadow(cr, [&](cairo_t* cc) { RoundedRect(cc, x + 5, y + 5, 182, 182, 38); }, 0, 5, 6,
                 pal::Cocoa, 0.45);
      DrawCell(cr, x, y, false);
    }
  DrawMarkIn(cr, {MarkKind::Close, 1140, 104, 1252, 222}, 1.0);
}

void DrawCreditsPanel(cairo_t* cr, int w, int h) {
  // Title 116; text lines from 284 to about 1380 across x 90..1182.
  PanelFace f = DrawPanelFrame(cr, {w, h, 116, kTitle80, 380});
  DrawWell(cr, 66, 262, w - 132, 1168, 40);
  DrawFlourish(cr, w / 2.0, f.bottom - 58, 220);
  DrawMarkIn(cr, {MarkKind::Close, 1138, 100, 1254, 220}, 1.0);
}

void DrawSettingsPanel(cairo_t* cr, int w, int h) {
  // Title 115; rows at 280..745 from x 90 to 1172; apply and cancel below.
  DrawPanelFrame(cr, {w, h, 115, kTitle80, 400});
  DrawWell(cr, 44, 258, w - 88, 510, 40);
  DrawFlourish(cr, w / 2.0, 880, 260);
  DrawMarkIn(cr, {MarkKind::Yes, 94, 830, 192, 928}, 1.0);
  DrawMarkIn(cr, {MarkKind::No, 1066, 830, 1162, 928}, 1.0);
}

void DrawGameCompletePanel(cairo_t* cr, int w, int h) {
  // Title 115; texts at 280 .. 760; close mark top right. Festive.
  PanelFace f = DrawPanelFrame(cr, {w, h, 115, kTitle80, 380});
  DrawStarRow(cr, w / 2.0, 930, 62, 150, 3);
  (void)f;
  DrawMarkIn(cr, {MarkKind::Close, 1129, 97, 1245, 216}, 1.0);
}

void DrawGetReadyPanel(cairo_t* cr, int w, int h) {
  // Title at 90 (shadow 100); the subtitle centred on y 400.
  DrawPanelFrame(cr, {w, h, 92, kTitle80, 330});
}
