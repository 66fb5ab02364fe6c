/*
 * Lays out text with pango and draws it through cairo, either as a path or directly in the current
 * source. MakeLayout is the common start: it fixes the rendering options, then sets font and text,
 * and the result can go to Measure or TextPath. Fonts registered from a directory must be in place
 * before that.
 */
#include "Text.h"

#include <fontconfig/fontconfig.h>

void RegisterFonts(const std::string& dir) {
  FcConfig* config = FcConfigGetCurrent();
  FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(dir.c_str()));
}

const char* GameFamily() { return "Baloo,Baloo 2,Nunito,Comfortaa,DejaVu Sans"; }

namespace {

// Same shapes on every machine: no hinting, grey antialiasing.
void Untuned(PangoLayout* layout) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  PangoContext* context = pango_layout_get_context(layout);
  pango_cairo_context_set_font_options(context, options);
  pango_cairo_context_set_resolution(context, 96);
  // The options were changed after the layout was created, so it must be told to drop what it has
  // worked out.
  pango_layout_context_changed(layout);
  cairo_font_options_destroy(options);
}

}  // namespace

// The caller owns the returned layout and must release it with g_object_unref, as ShowText does.
PangoLayout* MakeLayout(cairo_t* cr, const std::string& text, double px, bool bold,
                        const char* family) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  Untuned(layout);
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, family ? family : GameFamily());
  pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // Pango counts in units of 1 / PANGO_SCALE; an absolute size does not depend on the resolution
  // set above.
  pango_font_description_set_absolute_size(desc, px * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  pango_layout_set_text(layout, text.c_str(), -1);
  return layout;
}

Ink Measure(PangoLayout* layout) {
  // Ink is the marks themselves and may start left of or above the origin; logical includes
  // spacing and line height.
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  Ink r;
  r.x = ink.x / double(PANGO_SCALE);
  r.y = ink.y / double(PANGO_SCALE);
  r.w = ink.width / double(PANGO_SCALE);
  r.h = ink.height / double(PANGO_SCALE);
  r.logicalW = logical.width / double(PANGO_SCALE);
  r.logicalH = logical.height / double(PANGO_SCALE);
  return r;
}

void TextPath(cairo_t* cr, PangoLayout* layout, double x, double y) {
  cairo_move_to(cr, x, y);
  pango_cairo_layout_path(cr, layout);
}

void ShowText(cairo_t* cr, const std::string& text, double x, double y, double px, bool bold,
              const char* family) {
  PangoLayout* layout = MakeLayout(cr, text, px, bold, family);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}
