// The slide of the play's panels: 25 frames up from below the screen, 25
// frames back down, the buttons moving along.
#pragma once

#include "screens/Panel.h"

namespace orl {

// One frame of the slide; true in the frame in which a slide-out ends.
template <int Slots>
bool SlidePanel(PanelState& panel, ButtonTable<Slots>& buttons) {
  std::int64_t move = 0;
  if (panel.SlideCounter > 0) {
    move = -panel.SlideStep;
    --panel.SlideCounter;
  } else if (panel.SlideCounter < 0) {
    move = panel.SlideStep;
    ++panel.SlideCounter;
  } else {
    return false;
  }
  panel.Y += move;
  for (int i = 1; i <= Slots; ++i) buttons[i].Y += move;
  return move > 0 && panel.SlideCounter == 0;
}

// The first slot, 1..Slots, whose rectangle holds the point strictly; 0 for none.
template <int Slots>
std::int64_t SlotUnder(const ButtonTable<Slots>& buttons, std::int64_t x, std::int64_t y) {
  for (int i = 1; i <= Slots; ++i)
    if (buttons[i].Contains(x, y)) return i;
  return 0;
}

}  // namespace orl
