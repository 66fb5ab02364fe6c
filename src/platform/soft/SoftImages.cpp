/*
 * Makes, measures, resizes and frees numbered images in the shared picture store. Both ways of
 * creating one from PNG data end in CreateFromSource, which stores a picture only if its source
 * decoded. Pictures hold premultiplied colours while gdk-pixbuf wants straight ones, so
 * ResizePicture converts into a pixbuf, scales that, and converts the result back into a new
 * picture.
 */
#include "platform/soft/SoftImages.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>


namespace orl::platform::soft {
namespace {

// Releases the pixbuf on every way out of ResizePicture; null stands for a failed allocation.
struct PixbufRef {
  GdkPixbuf* pixbuf = nullptr;
  ~PixbufRef() {
    if (pixbuf) g_object_unref(pixbuf);
  }
};

// gdk-pixbuf works on straight (not premultiplied) RGBA bytes and weighs the
// colours by their alpha while it filters.
void ToStraightRgba(const Picture& from, GdkPixbuf* to) {
  guchar* base = gdk_pixbuf_get_pixels(to);
  // Rows may be padded, so they are stepped by the stride and not by 4 * width.
  const int stride = gdk_pixbuf_get_rowstride(to);
  for (std::int64_t y = 0; y < from.height; ++y) {
    const std::uint32_t* row = from.Row(y);
    guchar* out = base + y * stride;
    for (std::int64_t x = 0; x < from.width; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      // Divides the alpha out again, rounding to nearest: c = 64 at a = 128 gives (16320 + 64) /
      // 128 = 128. Alpha 0 would divide by zero and gives 0; min keeps a colour larger than its
      // alpha within a byte.
      auto straight = [a](std::uint32_t c) {
        return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a);
      };
      out[4 * x] = static_cast<guchar>(straight((p >> 16) & 0xff));
      out[4 * x + 1] = static_cast<guchar>(straight((p >> 8) & 0xff));
      out[4 * x + 2] = static_cast<guchar>(straight(p & 0xff));
      out[4 * x + 3] = static_cast<guchar>(a);
    }
  }
}

void FromStraightRgba(GdkPixbuf* from, Picture& to) {
  const guchar* base = gdk_pixbuf_get_pixels(from);
  const int stride = gdk_pixbuf_get_rowstride(from);
  for (std::int64_t y = 0; y < to.height; ++y) {
    const guchar* in = base + y * stride;
    std::uint32_t* row = to.Row(y);
    for (std::int64_t x = 0; x < to.width; ++x) {
      const guchar* p = in + 4 * x;
      // A picture without alpha stays fully opaque whatever the filter returned.
      row[x] = PackPremultiplied(p[0], p[1], p[2], to.alpha ? p[3] : 255);
    }
  }
}

}  // namespace

std::unique_ptr<Picture> ResizePicture(const Picture& from, std::int64_t width, std::int64_t height) {
  std::unique_ptr<Picture> to = MakePicture(width, height, from.alpha);
  if (!to || from.width <= 0 || from.height <= 0) return nullptr;
  // The pixbuf has an alpha channel even for opaque pictures, since both converters count on four
  // bytes per pixel.
  PixbufRef source{gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(from.width),
                                  static_cast<int>(from.height))};
  if (!source.pixbuf) return nullptr;
  ToStraightRgba(from, source.pixbuf);
  PixbufRef scaled{gdk_pixbuf_scale_simple(source.pixbuf, static_cast<int>(width),
                                           static_cast<int>(height), GDK_INTERP_BILINEAR)};
  if (!scaled.pixbuf) return nullptr;
  FromStraightRgba(scaled.pixbuf, *to);
  return to;
}

bool SoftImages::CreateFromPng(int image, std::span<const std::uint8_t> png) {
  return CreateFromSource(image, std::make_shared<PngSource>(png, true));
}

bool SoftImages::CreateFromPng(int image, const PictureAheadRef& png) {
  // The cast is unchecked: the reference has to be one made as a PngSource, as
  // SoftSprites::DecodeAhead does. A null one stays null and is refused.
  return CreateFromSource(image, std::static_pointer_cast<PngSource>(png));
}

bool SoftImages::CreateFromSource(int image, std::shared_ptr<PngSource> source) {
  if (image < 0 || !source) return false;
  // Data that cannot be decoded also removes the image the number had before, whereas a negative
  // number or a null source changes nothing.
  if (!source->Decoded()) {
    store_.images.erase(image);
    return false;
  }
  store_.PutImage(image, Picture::FromSource(std::move(source)));
  return true;
}

bool SoftImages::Exists(int image) { return store_.Image(image) != nullptr; }

std::int64_t SoftImages::Width(int image) {
  const Picture* p = store_.Image(image);
  return p ? p->width : 0;
}

std::int64_t SoftImages::Height(int image) {
  const Picture* p = store_.Image(image);
  return p ? p->height : 0;
}

bool SoftImages::Resize(int image, std::int64_t width, std::int64_t height) {
  const Picture* p = store_.Image(image);
  if (!p) return false;
  // The resized copy is complete before the old image is replaced, so a failure leaves that image
  // in place.
  std::unique_ptr<Picture> resized = ResizePicture(*p, width, height);
  if (!resized) return false;
  store_.PutImage(image, std::move(resized));
  return true;
}

void SoftImages::Free(int image) { store_.images.erase(image); }

}  // namespace orl::platform::soft
