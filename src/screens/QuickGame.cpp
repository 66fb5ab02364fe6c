// The quick game: one board of a chosen difficulty, no progress kept.
#include <array>

#include "display/AssetNumbers.h"
#include "display/Text.h"
#include "game/Play.h"
#include "screens/Menus.h"
#include "screens/PanelMechanics.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

// Rows and the close mark are measured in these units. The panel is shown square, so the two axes
// scale by different factors.
constexpr PanelSize kDesign{1030, 1118};
constexpr std::int64_t kTitleLine = 117;
constexpr int kTitleFont = 16;
constexpr int kButtons = 4;
// Lies just past kButtons, so loops over the difficulties leave it out. It has a hit rectangle but
// no sprite of its own to draw, move or light.
constexpr int kCloseSlot = 5;

struct QuickGameSlot {
  const char* labelKey;
  std::int64_t row;  // design y of the button picture's top
};

// Slot i chooses GameMode i.
constexpr std::array<QuickGameSlot, kButtons + 1> kQuickGameSlots = {{
    {nullptr, 0},
    {"tQuickGameEASY", 280},
    {"tQuickGameMEDIUM", 440},
    {"tQuickGameHARD", 600},
    {"tQuickGameINSANE", 760},
}};

void HighlightQuickGame(Game& game, std::int64_t k) {
  // A k of 0 puts all four buttons back to their normal sprites.
  HighlightPairs(game.menus.QuickGameButtons, kButtons, SpriteQuickGameButtons, k);
}

// The order matters: placing the panel sets the X the rectangles use, and the slide step must be
// set before RestTop can tell where they belong.
void LayOutQuickGame(Game& game, std::int64_t m) {
  MenuState& menus = game.menus;
  PanelState& panel = menus.QuickGame;
  const PanelSize zoomed{m, m};
  game.sprites().Zoom(SpriteQuickGamePanel, m, m);
  PlacePanelBelowScreen(game, panel, m);
  panel.SlideStep = SlideStepNearBottom(m);
  const std::int64_t rest = RestTop(game.layout.ScreenHeight, panel.SlideStep);
  const PanelSize button = ButtonShownSize(static_cast<float>(m));
  for (int i = 1; i <= kButtons; ++i)
    SetPillRect(menus.QuickGameButtons[i], panel.X,
                rest + RowOffset(m, kQuickGameSlots[i].row, kDesign.height), button);
  SetDrawnRect(menus.QuickGameButtons[kCloseSlot], panel.X, rest, zoomed, kDesign,
               art::kQuickGameClose);
}

void DrawQuickGame(Game& game) {
  DrawTitleBackdrop(game);
  DrawPanel(game, game.menus.QuickGame, SpriteQuickGamePanel);
  DrawSlots(game, game.menus.QuickGameButtons, kButtons);
}

void StepQuickGame(Game& game) {
  // Nothing happens until the slide-out has ended; PendingStart, set when it began, then decides
  // between a board and the main menu.
  if (!SlidePanel(game.menus.QuickGame, game.menus.QuickGameButtons, kButtons)) return;
  if (game.menus.PendingStart == 1)
    StartBoard(game);
  else
    EnterMainMenu(game);
}

// The close mark is never lit.
void HoverQuickGame(Game& game) {
  UpdateHighlight(game, game.menus.QuickGame, game.menus.QuickGameButtons, kButtons,
                  HighlightQuickGame);
}

void ClickQuickGame(Game& game) {
  MenuState& menus = game.menus;
  PanelState& panel = menus.QuickGame;
  if (!AtRest(panel)) return;
  // The close mark is tested by the mouse directly, since hovering never makes it CurrentButton.
  // The difficulties rely on the choice hovering left there.
  if (menus.QuickGameButtons[kCloseSlot].Contains(MouseX(game), MouseY(game))) {
    menus.PendingStart = 0;
    StartSlideOut(panel);
  } else if (panel.CurrentButton >= 1) {
    game.play.GameMode = panel.CurrentButton;
    menus.PendingStart = 1;
    StartSlideOut(panel);
  }
}

void EscapeQuickGame(Game& game) {
  if (!AtRest(game.menus.QuickGame)) return;
  game.menus.PendingStart = 0;
  StartSlideOut(game.menus.QuickGame);
}

// The close mark above the four difficulties.
void TargetsQuickGame(Game& game, FocusTargets& table) {
  AddFocusSlots(table, game.menus.QuickGameButtons, kCloseSlot, kCloseSlot, false);
  AddFocusSlots(table, game.menus.QuickGameButtons, 1, kButtons, true);
  // The close mark is added first, but focus starts on the easiest difficulty.
  table.first = 1;
  table.ready = AtRest(game.menus.QuickGame);
}

// Gives the screen state the slide-out leads to, or -1 while the panel rests or slides in and no
// destination is settled.
std::int64_t HeadingQuickGame(const Game& game) {
  if (game.menus.QuickGame.SlideCounter >= 0) return -1;
  return game.menus.PendingStart == 1 ? GetReady : MainMenu;
}

}  // namespace

void BuildQuickGame(Game& game) {
  MenuState& menus = game.menus;
  platform::Canvas& canvas = game.canvas();
  const std::int64_t m = RoundWidth(menus.MainMenuFloatWidth);
  // A panel that cannot be drawn on keeps its size, place and rectangles.
  const bool drawn = StartPanelCopy(game, SpriteQuickGamePanel, SpriteQuickGameBase);
  if (drawn) {
    // The title is laid out across the picture's unzoomed width, so this has to come before
    // LayOutQuickGame zooms the sprite.
    DrawPanelTitle(game, kTitleFont, game.sprites().PixelWidth(SpriteQuickGamePanel),
                   {kTitleLine, art::kTitlePoints, art::kQuickGameClose.left},
                   game.languages.Text("tQuickGameTITLE"));
    LayOutQuickGame(game, m);
    canvas.StopDrawing();
  }
  for (int i = 1; i <= kButtons; ++i)
    BuildButtonPair(game, SpriteQuickGameButtons + 2 * (i - 1),
                    game.languages.Text(kQuickGameSlots[i].labelKey),
                    static_cast<float>(m));
  // The button sprites are rebuilt even when the panel couldn't be drawn on, but the slots then
  // keep their old sprite numbers and places, in step with the panel's.
  if (!drawn) return;
  for (int i = 1; i <= kButtons; ++i) {
    ButtonRecord& button = menus.QuickGameButtons[i];
    button.Sprite = SpriteQuickGameButtons + 2 * (i - 1);
    button.X = menus.QuickGame.X;
    // Buttons start below the screen with the panel and move by the same step. With m = 702 on a
    // screen 1080 high, the first row lies 175 below the panel's top: Y starts at 1256 and, after
    // 25 steps of 29, rests at 531, the origin of its hit rectangle.
    button.Y =
        (game.layout.ScreenHeight + 1) + RowOffset(m, kQuickGameSlots[i].row, kDesign.height);
  }
}

void OpenQuickGame(Game& game) {
  PanelState& panel = game.menus.QuickGame;
  panel.CurrentButton = 0;
  // Sprites are reset along with CurrentButton, because UpdateHighlight acts only on a change and
  // would leave a button lit from the last visit.
  HighlightQuickGame(game, 0);
  StartSlideIn(panel);
  game.shell.ScreenState = QuickGame;
}

const ScreenHandlers kQuickGameScreen{DrawQuickGame,  StepQuickGame,   HoverQuickGame,
                                      ClickQuickGame, EscapeQuickGame, TargetsQuickGame,
                                      HeadingQuickGame};

}  // namespace orl
