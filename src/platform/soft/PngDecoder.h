// PNG pictures from memory, for sprites and images. Survives any bytes:
// truncated, corrupt or oversized data gives no picture.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/soft/SoftSprites.h"

namespace orl::platform::soft {

// Decodes into premultiplied ARGB32. With alpha false the picture is opaque:
// the colours are kept as they are and the alpha channel is ignored.
std::unique_ptr<Picture> DecodePng(std::span<const std::uint8_t> png, bool alpha);

}  // namespace orl::platform::soft
