/*
 * Turns a cairo ARGB32 surface into PNG bytes in memory and saves them once their size is known.
 * WritePng unpacks the surface to straight RGBA, tries true colour unless a palette was asked for,
 * and falls back to a quantised palette when the alpha result is too near the limit. Both encoders
 * pass row pointers to one libpng routine that appends to an Encoded buffer, so a rejected attempt
 * never reaches the disk.
 */
#include "PngWrite.h"

#include <libimagequant.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Encoded {
  std::vector<unsigned char> bytes;
};

// libpng calls this repeatedly with pieces of the file, so it adds to the end; the buffer must be
// empty before an encoding starts.
void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Encoded*>(png_get_io_ptr(png));
  out->bytes.insert(out->bytes.end(), data, data + length);
}
// Without a flush callback libpng would use its default, which treats the io pointer as a FILE.
void NoFlush(png_structp) {}

// Straight (not premultiplied) RGBA bytes of an ARGB32 surface.
std::vector<unsigned char> StraightRgba(cairo_surface_t* s, int& w, int& h) {
  cairo_surface_flush(s);
  w = cairo_image_surface_get_width(s);
  h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // Source rows are found by stride, which may exceed w * 4; the output rows are packed tightly.
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    unsigned char* out = &rgba[static_cast<std::size_t>(y) * w * 4];
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      // Undoes premultiplication, rounding to nearest: r = 64 at a = 128 gives (16320 + 64) / 128
      // = 128.
      if (a != 0 && a != 255) {
        r = (r * 255 + a / 2) / a;
        g = (g * 255 + a / 2) / a;
        b = (b * 255 + a / 2) / a;
      } else if (a == 0) {
        r = g = b = 0;
      }
      // A channel larger than its alpha would pass 255: 130 at a = 128 works out at 259.
      out[4 * x] = static_cast<unsigned char>(r > 255 ? 255 : r);
      out[4 * x + 1] = static_cast<unsigned char>(g > 255 ? 255 : g);
      out[4 * x + 2] = static_cast<unsigned char>(b > 255 ? 255 : b);
      out[4 * x + 3] = static_cast<unsigned char>(a);
    }
  }
  return rgba;
}

bool Encode(Encoded& out, int w, int h, int colourType, int filters, int level,
            const std::vector<unsigned char*>& rows, const png_color* palette = nullptr,
            int paletteSize = 0, const png_byte* trans = nullptr, int transCount = 0) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp first returns 0; a later libpng error jumps back here with a non-zero value, so this
  // one block cleans up after every write step below. The row and palette buffers belong to the
  // callers.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_set_write_fn(png, &out, Append, NoFlush);
  png_set_compression_level(png, level);
  png_set_compression_mem_level(png, 9);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
  png_set_IHDR(png, info, w, h, 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  if (palette) png_set_PLTE(png, info, palette, paletteSize);
  if (trans && transCount > 0) png_set_tRNS(png, info, trans, transCount, nullptr);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool EncodeTrueColour(Encoded& out, std::vector<unsigned char>& rgba, int w, int h, bool alpha) {
  std::vector<unsigned char> packed;
  std::vector<unsigned char*> rows(h);
  if (alpha) {
    for (int y = 0; y < h; ++y) rows[y] = &rgba[static_cast<std::size_t>(y) * w * 4];
  } else {
    // Copies three of every four bytes, so pixel 2 moves from offset 8 to offset 6.
    packed.resize(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0, n = static_cast<std::size_t>(w) * h; i < n; ++i)
      std::memcpy(&packed[i * 3], &rgba[i * 4], 3);
    for (int y = 0; y < h; ++y) rows[y] = &packed[static_cast<std::size_t>(y) * w * 3];
  }
  // Screen-sized pictures are large and far under their limit: a quicker
  // deflate level keeps the build fast.
  return Encode(out, w, h, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_ALL_FILTERS,
                alpha ? 9 : 6, rows);
}

bool EncodePalette(Encoded& out, std::vector<unsigned char>& rgba, int w, int h) {
  liq_attr* attr = liq_attr_create();
  liq_set_max_colors(attr, 256);
  liq_set_speed(attr, 3);
  // The image keeps pointing at the bytes in rgba, so they must stay in place until
  // liq_image_destroy.
  liq_image* image = liq_image_create_rgba(attr, rgba.data(), w, h, 0);
  liq_result* result = nullptr;
  bool ok = false;
  if (image && liq_image_quantize(image, attr, &result) == LIQ_OK) {
    // Light dithering hides banding in the soft gradients without turning
    // flat areas into noise that would not compress.
    liq_set_dithering_level(result, 0.5f);
    std::vector<unsigned char> indices(static_cast<std::size_t>(w) * h);
    liq_write_remapped_image(result, image, indices.data(), indices.size());
    const liq_palette* pal = liq_get_palette(result);
    // Opaque entries last lets the tRNS chunk stop early.
    std::vector<int> order(pal->count), where(pal->count);
    // Two passes sort the palette. Alphas 255, 0, 255, 128 give order 1, 3, 0, 2 and a transCount
    // of 2; where, the inverse, becomes 2, 0, 3, 1.
    int n = 0;
    for (unsigned i = 0; i < pal->count; ++i)
      if (pal->entries[i].a < 255) order[n++] = static_cast<int>(i);
    const int transCount = n;
    for (unsigned i = 0; i < pal->count; ++i)
      if (pal->entries[i].a == 255) order[n++] = static_cast<int>(i);
    std::vector<png_color> colours(pal->count);
    std::vector<png_byte> trans(pal->count);
    for (unsigned k = 0; k < pal->count; ++k) {
      const liq_color& c = pal->entries[order[k]];
      colours[k] = png_color{c.r, c.g, c.b};
      trans[k] = c.a;
      where[order[k]] = static_cast<int>(k);
    }
    // The pixels still hold the quantiser's numbering and must follow the reordered palette.
    for (auto& i : indices) i = static_cast<unsigned char>(where[i]);
    std::vector<unsigned char*> rows(h);
    for (int y = 0; y < h; ++y) rows[y] = &indices[static_cast<std::size_t>(y) * w];
    // Neighbouring palette numbers have no numeric relation, so row filters are left off.
    ok = Encode(out, w, h, PNG_COLOR_TYPE_PALETTE, PNG_FILTER_NONE, 9, rows, colours.data(),
                static_cast<int>(pal->count), trans.data(), transCount);
  }
  if (result) liq_result_destroy(result);
  if (image) liq_image_destroy(image);
  liq_attr_destroy(attr);
  return ok;
}

// fclose runs even after a short write, and its result counts because buffered data may fail to
// reach the disk only then.
bool Save(const Encoded& e, const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(e.bytes.data(), 1, e.bytes.size(), f) == e.bytes.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

// The limit matters only for Alpha. The test divides first: a limit of 65536 allows 655 * 95 =
// 62225 bytes, and one below 100 allows none, which forces the palette.
PngResult WritePng(cairo_surface_t* s, const std::string& path, PngKind kind, std::size_t limit) {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba = StraightRgba(s, w, h);
  Encoded e;
  PngResult r;
  bool encoded = false;
  if (kind != PngKind::Palette) {
    encoded = EncodeTrueColour(e, rgba, w, h, kind == PngKind::Alpha);
    // A margin under the limit keeps the choice the same with other zlib
    // builds, whose output may differ by a few bytes.
    if (kind == PngKind::Opaque || (encoded && e.bytes.size() <= limit / 100 * 95)) {
      r.ok = encoded && Save(e, path);
      r.bytes = e.bytes.size();
      return r;
    }
  }
  // Append would otherwise add the palette file after the rejected one.
  e.bytes.clear();
  r.palette = true;
  r.ok = EncodePalette(e, rgba, w, h) && Save(e, path);
  r.bytes = e.bytes.size();
  return r;
}
