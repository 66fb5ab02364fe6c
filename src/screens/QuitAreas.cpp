/*
 * Lays out the YES and NO marks of a quit panel, turns the mouse position into a choice and offers
 * both marks as focus targets.
 */
#include "screens/QuitAreas.h"

#include "screens/PanelMechanics.h"
#include "shell/Game.h"

namespace orl {

namespace {

constexpr PanelSize kDesign{1030, 1118};

}  // namespace

void SetQuitAreas(ButtonTable<2>& areas, std::int64_t panelX, std::int64_t rest, std::int64_t m) {
  SetDrawnRect(areas[kQuitYes], panelX, rest, {m, m}, kDesign, art::kQuitYes);
  SetDrawnRect(areas[kQuitNo], panelX, rest, {m, m}, kDesign, art::kQuitNo);
}

void ChooseQuitArea(Game& game, PanelState& panel, const ButtonTable<2>& areas) {
  if (!AtRest(panel)) return;
  // Assigned afresh on each call, so leaving both marks resets the choice to 0; during a slide it
  // stays as it was.
  panel.CurrentButton = SlotUnder(areas, 2, MouseX(game), MouseY(game));
}

void TargetsQuitAreas(FocusTargets& table, const PanelState& panel, const ButtonTable<2>& areas) {
  AddFocusSlots(table, areas, kQuitYes, kQuitNo, false);
  table.first = kQuitYes;
  table.ready = AtRest(panel);
}

}  // namespace orl
