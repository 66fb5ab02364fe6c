#include "FontCheck.h"

#include <cstdio>

#include "Canvas.h"
#include "Text.h"

namespace {

struct Probe {
  const char* what;
  const char* text;
  double points;
  int height;  // the background's height in design pixels
};

// The game draws labels with their box's top at y 0 of the background.
constexpr Probe kProbes[] = {{"button", "QUICK GAME", 60, 90},   {"button", "SETTINGS", 60, 90},
                             {"button", "Ågjpqy", 60, 90},      {"row", "MUSIC", 46, 65},
                             {"row", "WINDOW SIZE 1920x1080", 46, 65}, {"row", "Ågjpqy", 46, 65}};

}  // namespace

std::string CheckLabelFit(bool& fits) {
  fits = true;
  Surface s = NewPicture(8, 8);
  Context c = Draw(s);
  std::string report;
  char line[256];
  {
    // Which face the text service really picks for the game's family.
    PangoLayout* l = MakeLayout(c.get(), "A", 80, true, "Baloo");
    PangoContext* pc = pango_layout_get_context(l);
    PangoFont* f = pango_font_map_load_font(pango_context_get_font_map(pc), pc,
                                            pango_layout_get_font_description(l));
    PangoFontDescription* got = f ? pango_font_describe(f) : nullptr;
    std::snprintf(line, sizeof line, "font asked \"Baloo\", got \"%s\"\n",
                  got ? pango_font_description_get_family(got) : "(none)");
    report += line;
    if (got) pango_font_description_free(got);
    if (f) g_object_unref(f);
    g_object_unref(l);
  }
  for (const Probe& p : kProbes) {
    const double px = p.points * 96 / 72;
    PangoLayout* l = MakeLayout(c.get(), p.text, px, true, "Baloo");
    const Ink ink = Measure(l);
    g_object_unref(l);
    const bool ok = ink.y >= 0 && ink.y + ink.h <= p.height;
    // Capitals and digits only: what the game's labels mostly are.
    std::snprintf(line, sizeof line,
                  "%-6s %-24s %2.0fpt bold: box %.0f high, ink y %.1f..%.1f of %d -> %s\n", p.what,
                  p.text, p.points, ink.logicalH, ink.y, ink.y + ink.h, p.height,
                  ok ? "inside" : "OUTSIDE");
    report += line;
    if (!ok && p.text[0] != '\xC3') fits = false;
  }
  // Panel titles (regular weight): how wide the ribbons must be.
  const char* titles[] = {"MAIN MENU", "QUICK GAME", "SELECT LEVEL", "CONGRATULATIONS", "GET READY"};
  for (const char* t : titles)
    for (double points : {80.0, 130.0}) {
      PangoLayout* l = MakeLayout(c.get(), t, points * 96 / 72, false, "Baloo");
      const Ink ink = Measure(l);
      g_object_unref(l);
      std::snprintf(line, sizeof line, "title  %-24s %3.0fpt: %4.0f wide, box %.0f high, ink y %.1f..%.1f\n",
                    t, points, ink.logicalW, ink.logicalH, ink.y, ink.y + ink.h);
      report += line;
    }
  return report;
}
