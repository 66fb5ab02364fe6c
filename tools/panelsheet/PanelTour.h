// Takes a started game through every panel, each at rest, and hands each
// frame to a callback with the part of the screen the panel covers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace orl {

struct Game;

namespace platform::headless {
class HeadlessPlatform;
}

struct ShotArea {
  std::int64_t x, y, width, height;
};

using ShotTaken = std::function<void(const std::string& name, ShotArea area)>;

// The game must be at rest on the main menu. Returns false when a panel did
// not come to rest.
bool TourPanels(Game& game, platform::headless::HeadlessPlatform& host, const ShotTaken& shot);

}  // namespace orl
