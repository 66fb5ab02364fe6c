#include "platform/soft/SoftCanvas.h"

#include <pango/pangocairo.h>

namespace orl::platform::soft {
namespace {

struct LayoutRef {
  PangoLayout* layout;
  ~LayoutRef() { g_object_unref(layout); }
};

PangoRectangle LogicalBox(PangoLayout* layout) {
  PangoRectangle logical{};
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  return logical;
}

}  // namespace

SoftCanvas::~SoftCanvas() { target_.reset(); }

bool SoftCanvas::StartDrawingSprite(int sprite) {
  StopDrawing();
  Picture* picture = store_.Sprite(sprite);
  if (!picture) return false;
  store_.BeforeSpriteChange(sprite);
  auto target = std::make_unique<CairoPicture>(*picture);
  if (!target->ok()) return false;
  sprite_ = sprite;
  picture_ = picture;
  pixels_ = picture->pixels.data();
  target_ = std::move(target);
  return true;
}

void SoftCanvas::StopDrawing() {
  if (!target_) return;
  const bool intact = Target() != nullptr;
  target_.reset();
  if (intact) store_.Touch(*picture_);
  picture_ = nullptr;
  pixels_ = nullptr;
  sprite_ = -1;
}

cairo_t* SoftCanvas::Target() {
  if (!target_) return nullptr;
  if (store_.Sprite(sprite_) != picture_ || picture_->pixels.data() != pixels_) return nullptr;
  return target_->context();
}

PangoLayout* SoftCanvas::MakeLayout(const std::string& text) {
  PangoLayout* layout = pango_layout_new(fonts_.context());
  if (const PangoFontDescription* font = fonts_.Slot(font_)) {
    pango_layout_set_font_description(layout, font);
  }
  // Texts come from language files: never hand pango broken UTF-8.
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  pango_layout_set_text(layout, valid, -1);
  g_free(valid);
  return layout;
}

void SoftCanvas::DrawText(std::int64_t x, std::int64_t y, const std::string& text, Colour colour) {
  cairo_t* cr = Target();
  if (!cr || text.empty()) return;
  LayoutRef layout{MakeLayout(text)};
  const PangoRectangle box = LogicalBox(layout.layout);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
  cairo_move_to(cr, static_cast<double>(x - box.x), static_cast<double>(y - box.y));
  pango_cairo_show_layout(cr, layout.layout);
  cairo_restore(cr);
}

void SoftCanvas::DrawText(std::int64_t x, std::int64_t y, const std::string& text) {
  DrawText(x, y, text, Colour{255, 255, 255, 255});
}

std::int64_t SoftCanvas::TextWidth(const std::string& text) {
  if (text.empty()) return 0;
  LayoutRef layout{MakeLayout(text)};
  return LogicalBox(layout.layout).width;
}

std::int64_t SoftCanvas::TextHeight(const std::string& text) {
  LayoutRef layout{MakeLayout(text.empty() ? std::string(" ") : text)};
  return LogicalBox(layout.layout).height;
}

void SoftCanvas::DrawImage(int image, std::int64_t x, std::int64_t y) {
  cairo_t* cr = Target();
  Picture* picture = store_.Image(image);
  if (!cr || !picture) return;
  CairoPicture source(*picture);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_source_surface(cr, source.surface(), static_cast<double>(x), static_cast<double>(y));
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace orl::platform::soft
