/*
 * Lays out sample label texts with Pango, measures their ink boxes and compares them with the rows
 * the button and row art relies on. The check first asks which font family is really loaded, then
 * runs the same measurements for each entry of the table and appends the numbers to one text
 * report. The matches flag starts true and is only ever cleared, so one failing test decides it,
 * while the report still covers everything.
 */
#include "FontCheck.h"

#include <cmath>
#include <cstdio>

#include "Canvas.h"
#include "Labels.h"
#include "Text.h"

namespace {

// Rows are counted from the top of the picture, in its own units.
struct Kind {
  const char* what;
  double points;
  int height;       // the picture's height
  double labelTop;  // the row the label's text box starts at
  double capsTop, capsBottom;  // what the art assumes (Labels.h)
  double frameTop, frameBottom;  // the pill's face or the slot
};

constexpr Kind kKinds[] = {
    {"button", 60, static_cast<int>(orl::art::kButtonHeight), orl::art::kButtonLabelTop,
     kButtonCapsTop, kButtonCapsBottom, kPillTop, kPillBottom - kPillLip},
    {"row", 46, static_cast<int>(orl::art::kRowHeight), orl::art::kRowLabelTop, kRowCapsTop,
     kRowCapsBottom, kSlotTop, kSlotBottom}};

Ink InkOf(cairo_t* cr, const char* text, double points) {
  // Points become pixels at 96 per inch: 60 pt gives 80, the size the family test below uses too.
  PangoLayout* l = MakeLayout(cr, text, points * 96 / 72, true, "Baloo");
  const Ink ink = Measure(l);
  g_object_unref(l);
  return ink;
}

}  // namespace

std::string CheckLabelFit(bool& matches) {
  matches = true;
  // Just a context for Pango to measure with; nothing is drawn on it, so its size does not matter.
  Surface s = NewPicture(8, 8);
  Context c = Draw(s);
  std::string report;
  char line[400];
  {
    // Which face the text service really picks for the game's family.
    PangoLayout* l = MakeLayout(c.get(), "A", 80, true, "Baloo");
    PangoContext* pc = pango_layout_get_context(l);
    // Loading the font shows the family after substitution; the layout's own description would
    // still repeat the one asked for.
    PangoFont* f = pango_font_map_load_font(pango_context_get_font_map(pc), pc,
                                            pango_layout_get_font_description(l));
    PangoFontDescription* got = f ? pango_font_describe(f) : nullptr;
    const std::string family = got ? pango_font_description_get_family(got) : "(none)";
    std::snprintf(line, sizeof line, "font asked \"Baloo\", got \"%s\"\n", family.c_str());
    report += line;
    if (family != "Baloo") {
      report += "  (not the game's font: the numbers below are only indicative)\n";
      matches = false;
    }
    if (got) pango_font_description_free(got);
    if (f) g_object_unref(f);
    g_object_unref(l);
  }
  for (const Kind& k : kKinds) {
    const Ink caps = InkOf(c.get(), "QUICK GAME SETTINGS MUSIC 1920", k.points);
    const Ink low = InkOf(c.get(), "gjpqyÇĘ", k.points);
    const Ink high = InkOf(c.get(), "ÅÉÕŹ", k.points);
    // Capitals only: the tail of Q hangs below the baseline.
    const Ink flat = InkOf(c.get(), "SETTINGS MUSIC 1920", k.points);
    const double capsTop = k.labelTop + flat.y, capsBottom = k.labelTop + flat.y + flat.h;
    // Accents may rise above the capitals and tails hang below them, so the outer of the two
    // samples counts on each side.
    const double inkTop = k.labelTop + std::fmin(high.y, caps.y);
    const double inkBottom = k.labelTop + std::fmax(caps.y + caps.h, low.y + low.h);
    const bool inPicture = inkTop >= 1 && inkBottom <= k.height - 1;
    const bool onFace = inkTop >= k.frameTop && inkBottom <= k.frameBottom;
    if (!inPicture || !onFace) matches = false;
    std::snprintf(line, sizeof line,
                  "%s labels, %.0f pt bold, text box %.0f high from row %.0f of a %d-row picture:\n"
                  "  capitals %.1f..%.1f, accents from %.1f, tails (Q g j y Ç Ę) to %.1f\n"
                  "  -> all of it %s the picture and %s the %s's face (%.1f..%.1f)\n",
                  k.what, k.points, caps.logicalH, k.labelTop, k.height, capsTop, capsBottom,
                  inkTop, inkBottom,
                  inPicture ? "inside" : "NOT inside", onFace ? "inside" : "NOT inside",
                  k.what[0] == 'b' ? "pill" : "slot", k.frameTop, k.frameBottom);
    report += line;
    // Two rows of tolerance: for a button the capitals' top may lie 28.7 to 32.7 below the text
    // box's top, since the art assumes 30.7.
    if (std::fabs(capsTop - k.capsTop) > 2 || std::fabs(capsBottom - k.capsBottom) > 2) {
      std::snprintf(line, sizeof line,
                    "  MISMATCH: the art assumes capitals at %.1f..%.1f (Labels.h)\n", k.capsTop,
                    k.capsBottom);
      report += line;
      matches = false;
    }
  }
  return report;
}
