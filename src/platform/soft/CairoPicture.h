// A picture seen by cairo: a surface over the picture's own pixels.
#pragma once

#include <cairo.h>

#include "platform/soft/Picture.h"

namespace orl::platform::soft {

// Owns a cairo surface (and optionally a context) on a picture's pixels. The
// picture must outlive it and must not be resized meanwhile.
class CairoPicture {
 public:
  // A surface to draw into: the picture's pixels are written.
  explicit CairoPicture(Picture& picture);
  // A surface to draw from, never drawn into. opaque: cairo ignores the
  // alpha byte (the picture is read as RGB24).
  explicit CairoPicture(const Picture& picture, bool opaque = false);
  ~CairoPicture();
  CairoPicture(const CairoPicture&) = delete;
  CairoPicture& operator=(const CairoPicture&) = delete;

  cairo_surface_t* surface() const { return surface_; }
  cairo_t* context();  // created on first use
  bool ok() const;

 private:
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace orl::platform::soft
