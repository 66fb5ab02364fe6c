// Sprites, images, fonts and text drawing done on the CPU.
//
// Both backends keep their pictures here: the headless one composites them in
// software, the desktop one uploads a sprite's pixels to a texture whenever
// its `version` changed. Pixels are cairo's native format: 32-bit native-
// endian ARGB, alpha premultiplied, `stride` bytes per row.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace orl::platform::soft {

struct Picture {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t stride = 0;  // bytes per row
  std::vector<std::uint8_t> pixels;  // premultiplied ARGB32, native endian
  bool alpha = true;
  std::int64_t zoomWidth = 0;   // displayed size
  std::int64_t zoomHeight = 0;
  std::uint64_t version = 0;    // bumped on every pixel change
};

class SoftSprites;
class SoftImages;

// Shared by the backends: owns every sprite and image picture.
class PictureStore {
 public:
  std::map<int, std::unique_ptr<Picture>> sprites;
  std::map<int, std::unique_ptr<Picture>> images;
  int nextFreeSprite = 1000;  // numbers chosen by the service start above the fixed ones

  Picture* Sprite(int n);
  Picture* Image(int n);
};

}  // namespace orl::platform::soft
