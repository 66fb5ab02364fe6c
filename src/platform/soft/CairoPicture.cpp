/*
 * Lets cairo work directly on a picture's pixel buffer, without a copy. The surface keeps a bare
 * pointer, so whatever replaces or frees that buffer, Picture::Park included, must wait until this
 * object is gone.
 */
#include "platform/soft/CairoPicture.h"

namespace orl::platform::soft {

namespace {

cairo_surface_t* SurfaceOn(std::uint8_t* pixels, const Picture& picture, bool opaque) {
  return cairo_image_surface_create_for_data(
      pixels, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, static_cast<int>(picture.width),
      static_cast<int>(picture.height), static_cast<int>(picture.stride));
}

}  // namespace

// MutableData also drops the packed or PNG form, so what cairo draws cannot be lost to an older
// form later.
CairoPicture::CairoPicture(Picture& picture)
    : surface_(SurfaceOn(picture.MutableData(), picture, false)) {}

// cairo reads a source surface without writing to it.
CairoPicture::CairoPicture(const Picture& picture, bool opaque)
    : surface_(SurfaceOn(const_cast<std::uint8_t*>(picture.Data()), picture, opaque)) {}

// The context goes first, then the flush completes pending drawing into the pixels before the
// surface is released.
CairoPicture::~CairoPicture() {
  if (cr_) cairo_destroy(cr_);
  cairo_surface_flush(surface_);
  cairo_surface_destroy(surface_);
}

cairo_t* CairoPicture::context() {
  if (!cr_) cr_ = cairo_create(surface_);
  return cr_;
}

bool CairoPicture::ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }

}  // namespace orl::platform::soft
