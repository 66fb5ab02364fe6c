// Help and credits: read-only panels on the credits picture that only
// react to their close mark and to Escape.
#pragma once

#include "display/PanelArt.h"
#include "screens/Panel.h"
#include "shell/FocusTargets.h"

namespace orl {

struct Game;

// Zooms the panel (the height three quarters of the screen's), places it
// below the screen and lays out its close mark, a box of the picture.
void LayOutReadingPanel(Game& game, PanelState& panel, ButtonTable<1>& backArea, int sprite,
                        const art::DesignBox& close);

void DrawReadingPanel(Game& game, const PanelState& panel, int sprite);
// The slide; back in the main menu when it has slid out.
void StepReadingPanel(Game& game, PanelState& panel);
void ClickReadingPanel(Game& game, PanelState& panel, const ButtonTable<1>& backArea);
void EscapeReadingPanel(PanelState& panel);
// The close mark is all there is to click.
void TargetsReadingPanel(FocusTargets& table, const PanelState& panel,
                         const ButtonTable<1>& backArea);

}  // namespace orl
