// Drawing texts and images into a sprite's own pixels with cairo and pango.
#pragma once

#include <memory>

#include "platform/soft/CairoPicture.h"
#include "platform/soft/SoftFonts.h"
#include "platform/soft/SoftSprites.h"

typedef struct _PangoLayout PangoLayout;

namespace orl::platform::soft {

class SoftCanvas final : public Canvas {
 public:
  SoftCanvas(PictureStore& store, SoftFonts& fonts) : store_(store), fonts_(fonts) {}
  ~SoftCanvas() override;

  bool StartDrawingSprite(int sprite) override;
  void StopDrawing() override;
  void UseBlendedTextMode() override {}  // texts are always drawn blended
  void SelectFont(int slot) override { font_ = slot; }
  void DrawText(std::int64_t x, std::int64_t y, const std::string& text, Colour colour) override;
  void DrawText(std::int64_t x, std::int64_t y, const std::string& text) override;
  std::int64_t TextWidth(const std::string& text) override;
  std::int64_t TextHeight(const std::string& text) override;
  Rect TextInk(const std::string& text) override;
  void DrawImage(int image, std::int64_t x, std::int64_t y) override;

  bool drawing() const { return picture_ != nullptr; }

 private:
  // Whether a sprite is being drawn and still is the picture it was (not
  // replaced or freed meanwhile).
  bool Intact() const;
  // The context to draw into the sprite, or nullptr when not Intact.
  cairo_t* Target();
  PangoLayout* MakeLayout(const std::string& text);

  PictureStore& store_;
  SoftFonts& fonts_;
  int font_ = -1;
  int sprite_ = -1;
  Picture* picture_ = nullptr;
  std::uint64_t version_ = 0;
  const std::uint8_t* pixels_ = nullptr;
  std::unique_ptr<CairoPicture> target_;
};

}  // namespace orl::platform::soft
