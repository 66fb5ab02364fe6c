/*
 * Turns a picture into the bytes of a bitmap file and writes them to disk. EncodeBmp sizes the
 * whole buffer first, fills the headers at fixed offsets and then copies the rows; SaveBmp rejects
 * empty pictures before it calls EncodeBmp.
 */
#include "platform/soft/BmpWriter.h"

#include <cstdio>

namespace orl::platform::soft {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

// Low byte first, as the format wants, whatever the byte order of the machine. The caller makes
// sure that the buffer reaches past the bytes written.
void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<std::uint8_t>(v);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  Put16(out, at, v & 0xffff);
  Put16(out, at + 2, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Picture& picture) {
  const auto width = static_cast<std::size_t>(picture.width);
  const auto height = static_cast<std::size_t>(picture.height);
  // Rounds up to a multiple of four: 5 pixels take 15 bytes, (15 + 3) / 4 * 4 = 16, so one byte
  // pads the row.
  const std::size_t rowSize = (width * 3 + 3) / 4 * 4;
  const std::size_t offset = kFileHeaderSize + kInfoHeaderSize;
  const std::size_t fileSize = offset + rowSize * height;

  // The zero fill also supplies the reserved header fields and the row padding, which are not
  // written below.
  std::vector<std::uint8_t> out(fileSize, 0);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out, 2, static_cast<std::uint32_t>(fileSize));
  Put32(out, 10, static_cast<std::uint32_t>(offset));
  Put32(out, 14, kInfoHeaderSize);
  Put32(out, 18, static_cast<std::uint32_t>(width));
  Put32(out, 22, static_cast<std::uint32_t>(height));  // positive: bottom-up
  Put16(out, 26, 1);                                   // planes
  Put16(out, 28, 24);                                  // bits per pixel
  Put32(out, 30, 0);                                   // no compression
  Put32(out, 34, static_cast<std::uint32_t>(rowSize * height));
  Put32(out, 38, 2835);  // 72 dots per inch
  Put32(out, 42, 2835);

  for (std::size_t y = 0; y < height; ++y) {
    // The file's first row is the picture's last: with a height of 3, y = 0 reads row 2.
    const std::uint32_t* row = picture.Row(static_cast<std::int64_t>(height - 1 - y));
    std::uint8_t* dst = out.data() + offset + y * rowSize;
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      dst[3 * x] = static_cast<std::uint8_t>(p);            // blue
      dst[3 * x + 1] = static_cast<std::uint8_t>(p >> 8);   // green
      dst[3 * x + 2] = static_cast<std::uint8_t>(p >> 16);  // red
    }
  }
  return out;
}

bool SaveBmp(const Picture& picture, const std::string& path) {
  if (picture.width <= 0 || picture.height <= 0) return false;
  const std::vector<std::uint8_t> bytes = EncodeBmp(picture);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Buffered bytes may reach the disk only in fclose, so its result counts as well. It runs even
  // after a short write, so the file is closed either way.
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace orl::platform::soft
