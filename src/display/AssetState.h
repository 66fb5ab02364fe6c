// Assets held by the game between reloads.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "display/AssetNumbers.h"
#include "platform/Platform.h"

namespace orl {

struct AssetState {
  // Slot i - 1 holds tile i after loading; shuffled by every board start.
  std::array<std::int64_t, kTileCount> TileSprites{};
  std::int64_t ScreenOpen = 0;   // the screen-open result
  std::string FontFilePath;      // where the platform holds the pack's font
  // The screen-sized pictures asked for before the screen opens (decoding
  // meanwhile), until they are loaded; by their order in the loading.
  struct PictureAsked {
    std::string entry;  // for the screen's shape when it was asked for
    platform::PictureAheadRef png;
  };
  std::array<PictureAsked, 3> ScreenPicturesAhead;
};

}  // namespace orl
