// The focus of the keys and the gamepad: which thing of the current screen
// it is on and whether it shows.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "platform/Platform.h"
#include "shell/FocusTargets.h"

namespace orl {

inline constexpr std::int64_t kNoFocus = -1;

// Where the focus is on one screen.
struct FocusPlace {
  std::int64_t Target = kNoFocus;  // the id of the focused thing
  // The player moved the focus or clicked with it; before that it rests on
  // the screen's first choice, which may move (the board's lowest row).
  bool Chosen = false;
  // Where its thing was last seen (the middle of its rectangle) and what it
  // showed: where things move, the focus follows them by these.
  std::int64_t X = 0, Y = 0;
  std::int64_t Look = 0;
};

struct NavigationState {
  // Keys or a pad were used last: the focus shows (and the pointer does
  // not); moving the mouse or pressing its button hides it again.
  bool Shown = false;
  std::int64_t Screen = -1;  // the ScreenState the focus belongs to
  FocusPlace Place;
  // The board's focus while the in-game menu is up; a new board drops it.
  FocusPlace Board;
  bool BoardKept = false;

  // The real pointer in the last frame, to tell when it moves.
  bool MouseKnown = false;
  std::int64_t MouseX = 0, MouseY = 0;

  // Keys held in the last frame, and for how many frames (held keys repeat).
  std::bitset<platform::kKeyCount> WasHeld;
  std::array<std::int64_t, platform::kKeyCount> HeldFrames{};
  // The press of Activate that only showed the focus: it clicks nothing,
  // however long it is held.
  bool ActivateSwallowed = false;

  FocusTargets Table;  // made anew whenever it is needed
};

}  // namespace orl
