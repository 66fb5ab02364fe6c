/*
 * Draws texts and images into one sprite at a time, between StartDrawingSprite and StopDrawing.
 * The cairo target is made only when a drawing first needs it, and a drawing does nothing once
 * Intact finds that the sprite is no longer the picture it began with. StopDrawing then reports
 * the change to the store and lets the residency policy decide about the pixels. Measuring texts
 * needs no open sprite.
 */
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
  // A drawing still open is finished first, even when the new number turns out to hold no sprite.
  StopDrawing();
  Picture* picture = store_.Sprite(sprite);
  if (!picture) return false;
  store_.BeforeSpriteChange(sprite);
  sprite_ = sprite;
  picture_ = picture;
  version_ = picture->version;
  picture->Pin(true);
  return true;
}

void SoftCanvas::StopDrawing() {
  if (picture_ == nullptr) return;
  // Asked before target_ goes, because Intact compares the pixels' address only while there is a
  // target. The target in turn goes before the unpinning: its surface refers to pixels that
  // DrawingEnded may let leave memory.
  const bool intact = Intact();
  target_.reset();
  if (intact) {
    picture_->Pin(false);
    store_.Touch(*picture_);
    store_.residency.DrawingEnded(sprite_, *picture_);
  }
  picture_ = nullptr;
  pixels_ = nullptr;
  sprite_ = -1;
}

// The order of the tests matters: picture_ may point to a freed picture, so it is compared with
// what the store holds now before its version is read.
bool SoftCanvas::Intact() const {
  // A picture made anew under the number has another version, even at the
  // same address.
  return picture_ != nullptr && store_.Sprite(sprite_) == picture_ &&
         picture_->version == version_ && (!target_ || picture_->ResidentData() == pixels_);
}

cairo_t* SoftCanvas::Target() {
  if (!Intact()) return nullptr;
  if (!target_) {
    // Made at the first drawing: until then the pixels need not exist.
    auto target = std::make_unique<CairoPicture>(*picture_);
    if (!target->ok()) return nullptr;
    target_ = std::move(target);
    pixels_ = picture_->ResidentData();
  }
  // The pixels stay where they are (pinned); only their other forms go.
  picture_->MutableData();
  return target_->context();
}

// The caller owns the layout. A slot that was never loaded leaves the context's default font in
// use.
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
  if (text.empty()) return;
  cairo_t* cr = Target();
  if (!cr) return;
  LayoutRef layout{MakeLayout(text)};
  const PangoRectangle box = LogicalBox(layout.layout);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
  // Layout boxes need not start at 0. With box.x = -3 the pen goes to x + 3, so the logical box's
  // left edge lands exactly on x.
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
  // An empty text is measured as a space, so it is as high as a line although its width is 0.
  LayoutRef layout{MakeLayout(text.empty() ? std::string(" ") : text)};
  return LogicalBox(layout.layout).height;
}

// Gives the inked edges relative to the logical box's corner, the point DrawText places at (x, y).
// Ink starting 2 pixels in and 10 wide spans 2 to 12; a text of spaces gives an empty rectangle.
Rect SoftCanvas::TextInk(const std::string& text) {
  if (text.empty()) return {};
  LayoutRef layout{MakeLayout(text)};
  PangoRectangle ink{}, logical{};
  pango_layout_get_pixel_extents(layout.layout, &ink, &logical);
  if (ink.width <= 0 || ink.height <= 0) return {};
  return {ink.x - logical.x, ink.y - logical.y, ink.x - logical.x + ink.width,
          ink.y - logical.y + ink.height};
}

void SoftCanvas::DrawImage(int image, std::int64_t x, std::int64_t y) {
  Picture* picture = store_.Image(image);
  if (!picture || !Intact()) return;
  if (!target_ && picture_->OpaqueBlank() && x == 0 && y == 0 &&
      picture->width == picture_->width && picture->height == picture_->height) {
    // A picture drawn over a whole opaque black sprite: the sprite becomes
    // the picture with full alpha, and can be made again from its PNG data.
    picture_->TakeOpaque(*picture);
  } else {
    cairo_t* cr = Target();
    if (!cr) return;
    CairoPicture source(static_cast<const Picture&>(*picture));
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, source.surface(), static_cast<double>(x),
                             static_cast<double>(y));
    cairo_paint(cr);
    cairo_restore(cr);
  }
  // The cairo source is already destroyed here, so nothing reads the image's pixels any more when
  // the policy lets them go.
  store_.residency.ImageDrawn(*picture);
}

}  // namespace orl::platform::soft
