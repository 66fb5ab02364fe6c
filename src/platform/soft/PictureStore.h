// Every sprite and image picture, shared by the backends' services.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/soft/Picture.h"
#include "platform/soft/PngSource.h"
#include "platform/soft/Residency.h"
#include "platform/soft/WorkQueue.h"

namespace orl::platform::soft {

class FrameRecorder;

class PictureStore {
 public:
  // Decoding ahead and packing run on both cores of the machines the game
  // is made for; the main thread has its own work meanwhile.
  WorkQueue workers{2};
  // What stays in memory.
  Residency residency{workers};
  std::map<int, std::unique_ptr<Picture>> sprites;
  std::map<int, std::unique_ptr<Picture>> images;
  int nextFreeSprite = 1000;  // numbers chosen by the service start above the fixed ones
  std::uint64_t lastVersion = 0;
  // The open screen's frames: told before any sprite changes.
  FrameRecorder* recorder = nullptr;

  Picture* Sprite(int n);
  const Picture* Sprite(int n) const;
  Picture* Image(int n);
  // Marks the picture's pixels as changed.
  void Touch(Picture& picture) { picture.version = ++lastVersion; }
  // Every change of a sprite (pixels, size, zoom, freeing) is announced
  // first, while it still shows what the frames so far displayed.
  void BeforeSpriteChange(int n);
  // Stores a new sprite or image under a number, replacing what was there.
  Picture& PutSprite(int n, std::unique_ptr<Picture> picture);
  Picture& PutImage(int n, std::unique_ptr<Picture> picture);
  void EraseSprite(int n);
  // The lowest free sprite number from nextFreeSprite upward.
  int FreeSpriteNumber() const;
};

}  // namespace orl::platform::soft
