// PNG bytes written by cairo from premultiplied ARGB pixels, for tests that
// make sprites and images of known pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace orl::test {

// `pixels` row by row, `width` a row.
inline std::vector<std::uint8_t> CairoPng(int width, int height,
                                          const std::vector<std::uint32_t>& pixels) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = pixels[y * width + x];
    }
  }
  cairo_surface_mark_dirty(surface);
  std::vector<std::uint8_t> png;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* bytes, unsigned int length) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
        out->insert(out->end(), bytes, bytes + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  cairo_surface_destroy(surface);
  return png;
}

// One colour all over.
inline std::vector<std::uint8_t> SolidPng(int width, int height, std::uint32_t pixel) {
  return CairoPng(width, height, std::vector<std::uint32_t>(width * height, pixel));
}

}  // namespace orl::test
