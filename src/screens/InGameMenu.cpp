// The in-game menu over the paused board: RESUME, RESTART, QUIT.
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

// The rows below are measured against this height, and RowOffset scales them to the panel's size
// on screen.
constexpr std::int64_t kDesignHeight = 1118;
constexpr std::int64_t kTitleLine = 117;
constexpr int kTitleFont = 14;
constexpr int kSlots = 3;

struct InGameSlot {
  const char* labelKey;
  std::int64_t row;  // design y of the button picture's top
};

// Entry 0 is a filler, so that a slot's index is also its InGameChoice value and the loops can run
// from 1 to kSlots. Rows are 160 design units apart.
constexpr std::array<InGameSlot, kSlots + 1> kInGameSlots = {{
    {nullptr, 0},
    {"tInGameRESUME", 360},
    {"tInGameRESTART", 520},
    {"tInGameQUIT", 680},
}};

// The values must follow the order of kInGameSlots, as they are compared with the panel's
// CurrentButton. 0 stands for no choice.
enum InGameChoice : std::int64_t { Resume = 1, Restart = 2, QuitGame = 3 };

void HighlightInGame(Game& game, std::int64_t k) {
  HighlightPairs(game.menus.InGameButtons, kSlots, SpriteInGameButtons, k);
}

// The panel is shown square, so m serves as its width and its height. The hit rectangles are
// worked out for the panel's place at rest, not for where it starts, so they only match the
// picture once the slide in is over. The panel is placed first because the rectangles read
// panel.X.
void LayOutInGameMenu(Game& game, std::int64_t m) {
  MenuState& menus = game.menus;
  PanelState& panel = menus.InGameMenu;
  const std::int64_t h = game.layout.ScreenHeight;
  game.sprites().Zoom(SpriteInGameMenuPanel, m, m);
  PlacePanelBelowScreen(game, panel, m);
  panel.SlideStep = SlideStepToMiddle(h, m);
  const std::int64_t rest = RestTop(h, panel.SlideStep);
  const PanelSize button = ButtonShownSize(static_cast<float>(m));
  for (int i = 1; i <= kSlots; ++i)
    SetPillRect(menus.InGameButtons[i], panel.X,
                rest + RowOffset(m, kInGameSlots[i].row, kDesignHeight), button);
}

// Painted from back to front: the board, the dimming layer, the panel, then its buttons.
void DrawInGameMenu(Game& game) {
  DrawPlayingScreen(game);
  game.display().DisplaySprite(SpriteDim, 0, 0, true);
  DrawPanel(game, game.menus.InGameMenu, SpriteInGameMenuPanel);
  DrawSlots(game, game.menus.InGameButtons, kSlots);
}

// The same board again, its track going on.
void RestartBoard(Game& game) {
  // Set only around StartBoard and cleared straight after, so that a board started in another way
  // does not keep the old track by mistake.
  game.play.KeepMusic = 1;
  StartBoard(game);
  game.play.KeepMusic = 0;
}

// A click only starts the slide. The choice stays in CurrentButton meanwhile and is carried out
// here, once SlidePanel returns true.
void StepInGameMenu(Game& game) {
  PanelState& panel = game.menus.InGameMenu;
  if (!SlidePanel(panel, game.menus.InGameButtons, kSlots)) return;
  const std::int64_t choice = panel.CurrentButton;
  switch (choice) {
    case Resume:
      panel.CurrentButton = 0;
      game.shell.ScreenState = Playing;
      break;
    case Restart:
      panel.CurrentButton = 0;
      RestartBoard(game);
      break;
    case QuitGame:
      // CurrentButton keeps its value here; OpenInGameMenu clears it if the player answers NO and
      // comes back.
      OpenInGameQuitConfirm(game);
      break;
    default:
      break;
  }
}

void HoverInGameMenu(Game& game) {
  UpdateHighlight(game, game.menus.InGameMenu, game.menus.InGameButtons, kSlots, HighlightInGame);
}

void ClickInGameMenu(Game& game) { StartSlideOutIfChosen(game.menus.InGameMenu); }

// Escape resumes the game.
void EscapeInGameMenu(Game& game) {
  // Escape stores Resume as if its button had been clicked, so StepInGameMenu handles both in the
  // same way. During a slide it does nothing, or it would overwrite a choice already made.
  PanelState& panel = game.menus.InGameMenu;
  if (!AtRest(panel)) return;
  panel.CurrentButton = Resume;
  StartSlideOut(panel);
}

void TargetsInGameMenu(Game& game, FocusTargets& table) {
  AddFocusSlots(table, game.menus.InGameButtons, 1, kSlots, true);
  table.first = Resume;
  table.ready = AtRest(game.menus.InGameMenu);
}

}  // namespace

void BuildInGameMenu(Game& game) {
  MenuState& menus = game.menus;
  platform::Canvas& canvas = game.canvas();
  // LayOutMainMenu works out this width, so the main menu has to be laid out before this one is
  // built.
  const std::int64_t m = RoundWidth(menus.MainMenuFloatWidth);
  // A panel that cannot be drawn on keeps its size, place and rectangles.
  const bool drawn = StartPanelCopy(game, SpriteInGameMenuPanel, SpriteInGameMenuBase);
  if (drawn) {
    DrawPanelTitle(game, kTitleFont, game.sprites().PixelWidth(SpriteInGameMenuPanel),
                   {kTitleLine}, game.languages.Text("tInGameTITLE"));
    LayOutInGameMenu(game, m);
    canvas.StopDrawing();
  }
  // The labels are redrawn even if the panel was not. Each button owns two neighbouring sprites:
  // slots 1, 2 and 3 begin at offsets 0, 2 and 4.
  for (int i = 1; i <= kSlots; ++i)
    BuildButtonPair(game, SpriteInGameButtons + 2 * (i - 1),
                    game.languages.Text(kInGameSlots[i].labelKey), static_cast<float>(m));
  if (!drawn) return;
  for (int i = 1; i <= kSlots; ++i) {
    ButtonRecord& button = menus.InGameButtons[i];
    button.Sprite = SpriteInGameButtons + 2 * (i - 1);
    button.X = menus.InGameMenu.X;
    // The pictures start below the screen's bottom edge and slide in with the panel, while their
    // hit rectangles already lie at the place of rest.
    button.Y = (game.layout.ScreenHeight + 1) + RowOffset(m, kInGameSlots[i].row, kDesignHeight);
  }
}

void OpenInGameMenu(Game& game) {
  PanelState& panel = game.menus.InGameMenu;
  StartSlideIn(panel);
  // Without this the choice of the last visit would still be there and could be acted on again.
  panel.CurrentButton = 0;
  HighlightInGame(game, 0);
  game.shell.ScreenState = InGameMenu;
}

const ScreenHandlers kInGameMenuScreen{DrawInGameMenu,  StepInGameMenu,   HoverInGameMenu,
                                       ClickInGameMenu, EscapeInGameMenu, TargetsInGameMenu};

}  // namespace orl
