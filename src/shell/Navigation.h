// Play without a mouse: the keys (arrows, Tab, Shift+Tab, Return, Space)
// and the gamepad move a focus over what the current screen declares
// clickable (its ScreenHandlers::Targets) and click it. A click with the
// focus is the frame's pointer put on the focused thing with the left button
// down: hover, highlight and click rules stay the screens' own. The last
// device used decides: moving the mouse hides the focus, a focus key shows
// it again, starting from what the pointer is over.
#pragma once

#include <cstdint>

namespace orl {

struct Game;
struct FocusTarget;

// After the screens' steps, before highlight and click: the focus keys of
// this frame move the focus, and while it shows it steers the frame's
// pointer and left button.
void Navigate(Game& game);

// Where the pointer is drawn: the pointer sprite while the mouse was used
// last, otherwise the focus marker on the focused thing (when it has no
// light of its own).
void DrawPointerOrFocus(Game& game);

// The game moves the desktop's pointer: not a move of the player's.
void MovePointerTo(Game& game, std::int64_t x, std::int64_t y);

// The thing the focus is on in the current screen (made anew), or null.
const FocusTarget* FocusedTarget(Game& game);

// The point a click with the focus goes to: the middle of the part of the
// rectangle on the screen.
void FocusPoint(const Game& game, const FocusTarget& target, std::int64_t& x, std::int64_t& y);

}  // namespace orl
