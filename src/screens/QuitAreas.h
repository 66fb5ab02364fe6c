// The YES and NO marks of the quit picture, shared by both confirmations.
#pragma once

#include <cstdint>

#include "screens/Panel.h"
#include "shell/FocusTargets.h"

namespace orl {

struct Game;

inline constexpr std::int64_t kQuitYes = 1;
inline constexpr std::int64_t kQuitNo = 2;

// Both marks for a panel m pixels square that comes to rest at (panelX, rest).
void SetQuitAreas(ButtonTable<2>& areas, std::int64_t panelX, std::int64_t rest, std::int64_t m);
// At rest the choice follows the mouse; nothing is lit on screen.
void ChooseQuitArea(Game& game, PanelState& panel, const ButtonTable<2>& areas);
// YES and NO, YES first.
void TargetsQuitAreas(FocusTargets& table, const PanelState& panel, const ButtonTable<2>& areas);

}  // namespace orl
