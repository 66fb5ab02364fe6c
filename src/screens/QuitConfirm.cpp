// The quit confirmation of the main menu. Its picture, with the question
// drawn in and YES and NO marks of its own, also serves the in-game
// confirmation, which keeps a place and slide of its own.
#include "display/AssetNumbers.h"
#include "display/Text.h"
#include "screens/Menus.h"
#include "screens/PanelMechanics.h"
#include "screens/QuitAreas.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

constexpr std::int64_t kTitleLine = 108;
constexpr int kTitleFont = 7;
constexpr int kQuestionFont = 6;

// The box the question is wrapped into, design units.
constexpr std::int64_t kQuestionX = 132;
constexpr std::int64_t kQuestionY = 276;
constexpr std::int64_t kQuestionWidth = 758;
constexpr std::int64_t kQuestionLineHeight = 80;

void DrawQuitConfirm(Game& game) {
  DrawTitleBackdrop(game);
  DrawPanel(game, game.menus.Quit, SpriteQuitPanel);
}

void StepQuitConfirm(Game& game) {
  if (SlidePanel(game.menus.Quit)) EnterMainMenu(game);
}

void HoverQuitConfirm(Game& game) { ChooseQuitArea(game, game.menus.Quit, game.menus.QuitAreas); }

// YES ends the program at once, with the panel still shown.
void ClickQuitConfirm(Game& game) {
  PanelState& panel = game.menus.Quit;
  if (!AtRest(panel)) return;
  if (panel.CurrentButton == kQuitYes)
    game.shell.QuitRequested = 1;
  else if (panel.CurrentButton == kQuitNo)
    StartSlideOut(panel);
}

void EscapeQuitConfirm(Game& game) { StartSlideOut(game.menus.Quit); }

void TargetsQuitConfirm(Game& game, FocusTargets& table) {
  TargetsQuitAreas(table, game.menus.Quit, game.menus.QuitAreas);
}

}  // namespace

void BuildQuitConfirm(Game& game) {
  MenuState& menus = game.menus;
  platform::Canvas& canvas = game.canvas();
  if (StartPanelCopy(game, SpriteQuitPanel, SpriteQuitBase)) {
    DrawPanelTitle(game, kTitleFont, game.sprites().PixelWidth(SpriteQuitPanel), {kTitleLine},
                   game.languages.Text("tQuitTITLE"));
    canvas.SelectFont(kQuestionFont);
    WrapText(game, kQuestionX, kQuestionY, kQuestionWidth, kQuestionLineHeight,
             game.languages.Text("tQuitQUESTION"), LabelColour, 0);
    canvas.StopDrawing();
  }
  const std::int64_t m = RoundWidth(menus.MainMenuFloatWidth);
  const std::int64_t h = game.layout.ScreenHeight;
  game.sprites().Zoom(SpriteQuitPanel, m, m);

  // Near the bottom, like the main menu.
  PlacePanelBelowScreen(game, menus.Quit, m);
  menus.Quit.SlideStep = SlideStepNearBottom(m);
  SetQuitAreas(menus.QuitAreas, menus.Quit.X, RestTop(h, menus.Quit.SlideStep), m);

  // About the middle of the screen, over the board.
  PlacePanelBelowScreen(game, menus.InGameQuit, m);
  menus.InGameQuit.SlideStep = (h - (h / 2 - m / 2)) / kSlideFrames;
  SetQuitAreas(menus.InGameQuitAreas, menus.InGameQuit.X, RestTop(h, menus.InGameQuit.SlideStep),
               m);
}

void OpenQuitConfirm(Game& game) {
  game.menus.Quit.CurrentButton = 0;
  StartSlideIn(game.menus.Quit);
  game.shell.ScreenState = QuitConfirm;
}

const ScreenHandlers kQuitConfirmScreen{DrawQuitConfirm,  StepQuitConfirm,   HoverQuitConfirm,
                                        ClickQuitConfirm, EscapeQuitConfirm, TargetsQuitConfirm};

}  // namespace orl
