// Pictures saved as Windows bitmaps: 24 bits per pixel, rows bottom-up, each
// row padded to a multiple of four bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/soft/SoftSprites.h"

namespace orl::platform::soft {

// The file's bytes. Transparent parts come out as if drawn over black (the
// premultiplied colours are written as they are).
std::vector<std::uint8_t> EncodeBmp(const Picture& picture);
bool SaveBmp(const Picture& picture, const std::string& path);

}  // namespace orl::platform::soft
