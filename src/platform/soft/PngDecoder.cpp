/*
 * Turns PNG bytes in memory into a premultiplied picture with the help of libpng. DecodePng checks
 * the signature, lets ReadHeader set up the conversion to four 8-bit channels, makes a picture of
 * the size found, has ReadRows write straight into its rows, and converts those rows in place. A
 * failure at any of these steps gives nullptr, never a partly decoded picture.
 */
#include "platform/soft/PngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace orl::platform::soft {
namespace {

struct MemoryReader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t position;
};

// position never exceeds size, so the remainder can't wrap. png_error doesn't return, so nothing
// is copied from truncated data.
void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (count > reader->size - reader->position) png_error(png, "truncated");
  std::memcpy(out, reader->data + reader->position, count);
  reader->position += count;
}

// libpng reports errors by jumping back to the setjmp of the function that
// made the failing call; nothing is printed.
void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

struct Header {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  png_size_t rowBytes = 0;
};

// The two phases that call into libpng hold only trivial locals, so the jump
// of an error skips no destructor.
bool ReadHeader(png_structp png, png_infop info, Header* header) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  int bitDepth = 0, colourType = 0;
  png_get_IHDR(png, info, &header->width, &header->height, &bitDepth, &colourType, nullptr,
               nullptr, nullptr);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  // png_set_expand already turns tRNS transparency into alpha; a filler is added just where
  // neither exists, so that each pixel ends up with four bytes.
  if (!(colourType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  }
  png_set_interlace_handling(png);
  // Has to follow the transformations above: the row size and channel count read next describe the
  // converted rows only after this update.
  png_read_update_info(png, info);
  header->rowBytes = png_get_rowbytes(png, info);
  return png_get_channels(png, info) == 4 && png_get_bit_depth(png, info) == 8;
}

bool ReadRows(png_structp png, png_infop info, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  (void)info;
  return true;
}

// Straight RGBA bytes, as libpng wrote them, to premultiplied native ARGB.
void ConvertRow(std::uint32_t* row, std::int64_t width, bool alpha) {
  // Works in place because both formats take four bytes and a pixel is read in full before it is
  // replaced. Opaque bytes 0x10, 0x20, 0x30 become 0xff102030.
  auto* bytes = reinterpret_cast<const std::uint8_t*>(row);
  for (std::int64_t x = 0; x < width; ++x) {
    const std::uint8_t* p = bytes + 4 * x;
    const std::uint8_t a = alpha ? p[3] : 255;
    // Most pixels are opaque: nothing to multiply.
    row[x] = a == 255 ? 0xff000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]
                      : PackPremultiplied(p[0], p[1], p[2], a);
  }
}

// Releases libpng's structures on each return of DecodePng, including those before info was made.
struct PngHandles {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngHandles() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

}  // namespace

std::unique_ptr<Picture> DecodePng(std::span<const std::uint8_t> data, bool alpha) {
  // The length comes first, as the signature check reads eight bytes.
  if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) return nullptr;

  PngHandles handles;
  handles.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!handles.png) return nullptr;
  handles.info = png_create_info_struct(handles.png);
  if (!handles.info) return nullptr;

  MemoryReader reader{data.data(), data.size(), 0};
  // libpng keeps the address of reader, which therefore has to live until the rows are read.
  png_set_read_fn(handles.png, &reader, ReadFromMemory);
  png_set_user_limits(handles.png, kMaxPictureSide, kMaxPictureSide);

  Header header;
  if (!ReadHeader(handles.png, handles.info, &header)) return nullptr;
  std::unique_ptr<Picture> picture = MakePicture(header.width, header.height, alpha);
  // libpng writes rowBytes into each row, so a different stride would spill over or leave gaps.
  if (!picture || header.rowBytes != static_cast<png_size_t>(picture->stride)) return nullptr;

  picture->Overwrite();  // libpng writes every row
  std::vector<png_bytep> rows(static_cast<std::size_t>(picture->height));
  for (std::int64_t y = 0; y < picture->height; ++y) {
    rows[static_cast<std::size_t>(y)] = reinterpret_cast<png_bytep>(picture->Row(y));
  }
  if (!ReadRows(handles.png, handles.info, rows.data())) return nullptr;

  // Converted only once the whole image is read: an interlaced one fills its rows over several
  // passes.
  for (std::int64_t y = 0; y < picture->height; ++y) ConvertRow(picture->Row(y), picture->width, alpha);
  return picture;
}

}  // namespace orl::platform::soft
