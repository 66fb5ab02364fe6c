/*
 * Runs a panel that is a single picture with one close mark, from its layout below the screen to
 * the slide out that ends in the main menu. The panel, its sprite and its one-entry button table
 * come from the caller, so nothing is kept here.
 */
#include "screens/ReadingPanel.h"

#include "screens/Menus.h"
#include "screens/PanelMechanics.h"
#include "shell/Game.h"

namespace orl {

void LayOutReadingPanel(Game& game, PanelState& panel, ButtonTable<1>& backArea, int sprite,
                        const art::DesignBox& close) {
  const PanelSize design = PictureSize(game, sprite);
  const PanelSize zoomed = RuleT(game.layout.ScreenWidth, game.layout.ScreenHeight, design);
  game.sprites().Zoom(sprite, zoomed.width, zoomed.height);
  PlacePanelBelowScreen(game, panel, zoomed.width);
  panel.SlideStep = SlideStepNearBottom(zoomed.height);
  // The rectangle belongs to the panel's rest position, not its present place below the screen, so
  // clicks are only matched against it at rest.
  SetDrawnRect(backArea[1], panel.X, RestTop(game.layout.ScreenHeight, panel.SlideStep), zoomed,
               design, close);
}

void DrawReadingPanel(Game& game, const PanelState& panel, int sprite) {
  DrawTitleBackdrop(game);
  DrawPanel(game, panel, sprite);
}

void StepReadingPanel(Game& game, PanelState& panel) {
  if (SlidePanel(panel)) EnterMainMenu(game);
}

void ClickReadingPanel(Game& game, PanelState& panel, const ButtonTable<1>& backArea) {
  if (AtRest(panel) && backArea[1].Contains(MouseX(game), MouseY(game))) StartSlideOut(panel);
}

void EscapeReadingPanel(PanelState& panel) { StartSlideOut(panel); }

void TargetsReadingPanel(FocusTargets& table, const PanelState& panel,
                         const ButtonTable<1>& backArea) {
  AddFocusSlots(table, backArea, 1, 1, false);
  table.ready = AtRest(panel);
}

}  // namespace orl
