// What every sliding panel shares: its place, its slide and its buttons.
#pragma once

#include <array>
#include <cstdint>

namespace orl {

// One button or clickable area. The hit rectangle is for the panel at rest;
// a point is inside only when strictly between all four edges.
struct ButtonRecord {
  std::int64_t Sprite = 0;  // 0 for a pure hit area
  std::int64_t X = 0;
  std::int64_t Y = 0;
  std::int64_t Left = 0;
  std::int64_t Top = 0;
  std::int64_t Right = 0;
  std::int64_t Bottom = 0;

  bool Contains(std::int64_t x, std::int64_t y) const {
    return Left < x && x < Right && Top < y && y < Bottom;
  }
};

// Slots count from 1; slot 0 exists and is never used.
template <int Slots>
struct ButtonTable {
  std::array<ButtonRecord, Slots + 1> slot{};
  static constexpr int kSlots = Slots;
  ButtonRecord& operator[](int i) { return slot[static_cast<std::size_t>(i)]; }
  const ButtonRecord& operator[](int i) const { return slot[static_cast<std::size_t>(i)]; }
};

inline constexpr std::int64_t kSlideFrames = 25;

// SlideCounter: 25..1 sliding in, 0 at rest, -25..-1 sliding out.
struct PanelState {
  std::int64_t X = 0;
  std::int64_t Y = 0;
  std::int64_t SlideStep = 0;
  std::int64_t SlideCounter = 0;
  std::int64_t CurrentButton = 0;
};

}  // namespace orl
