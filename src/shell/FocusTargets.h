// What a screen lets the player click, as one table: the focus of the keys
// and the gamepad moves over it.
#pragma once

#include <cstdint>
#include <vector>

namespace orl {

struct ButtonRecord;

struct FocusTarget {
  // Names the thing within its screen (a slot number, a level, a cell) so
  // that the focus stays on it while the table is made anew each frame.
  std::int64_t id = 0;
  // The hit rectangle; a point is inside only when strictly between the edges.
  std::int64_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  // The screen lights it itself when the pointer is on it (a pill, a row):
  // the focus shows that light and needs no marker.
  bool lit = false;
  // What it shows, where things move (a tile's picture): the focus follows
  // the thing that shows the same.
  std::int64_t look = 0;
};

struct FocusTargets {
  // In reading order: Tab and Shift+Tab go through them in this order.
  std::vector<FocusTarget> targets;
  // The obvious first choice when the screen appears (an id); none: the first.
  std::int64_t first = -1;
  // The rectangles are where the things are now: the panel is at rest (or
  // the board plays). While a panel slides the focus is kept but not shown.
  bool ready = true;
  // Its things move (the board rises, tiles fall): the focus follows the
  // thing nearest to where its thing was, rather than its id.
  bool follow = false;

  void Add(std::int64_t id, const ButtonRecord& rect, bool lit);
  void Add(std::int64_t id, std::int64_t left, std::int64_t top, std::int64_t right,
           std::int64_t bottom, bool lit);
  const FocusTarget* Find(std::int64_t id) const;
};

}  // namespace orl
