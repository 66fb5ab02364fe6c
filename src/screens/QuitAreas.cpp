#include "screens/QuitAreas.h"

#include "screens/PanelMechanics.h"
#include "shell/Game.h"

namespace orl {

namespace {

constexpr PanelSize kDesign{1030, 1118};
constexpr DesignRect kYesMark{132, 826, 232, 924};
constexpr DesignRect kNoMark{794, 826, 890, 924};

}  // namespace

void SetQuitAreas(ButtonTable<2>& areas, std::int64_t panelX, std::int64_t base, std::int64_t m) {
  SetAreaRect(areas[kQuitYes], panelX, base, {m, m}, kDesign, kYesMark);
  SetAreaRect(areas[kQuitNo], panelX, base, {m, m}, kDesign, kNoMark);
}

void ChooseQuitArea(Game& game, PanelState& panel, const ButtonTable<2>& areas) {
  if (!AtRest(panel)) return;
  panel.CurrentButton = SlotUnder(areas, 2, MouseX(game), MouseY(game));
}

}  // namespace orl
