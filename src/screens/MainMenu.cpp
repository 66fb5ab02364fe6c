// The main menu: the hub every menu screen returns to.
#include <array>

#include "display/AssetNumbers.h"
#include "display/Layout.h"
#include "display/Text.h"
#include "screens/Menus.h"
#include "screens/PanelMechanics.h"
#include "shell/Game.h"
#include "shell/ScreenHandlers.h"

namespace orl {

namespace {

// The height the rows below refer to; RowOffset scales them to the zoomed panel.
constexpr std::int64_t kDesignHeight = 1404;
constexpr std::int64_t kTitleLine = 117;
constexpr int kTitleFont = 1;
constexpr int kSlots = 6;

struct MainMenuSlot {
  const char* labelKey;
  std::int64_t row;  // design y of the button picture's top
};

// Entry 0 is a filler, so that a slot's index equals its MainMenuChoice value. The labels and the
// enum must keep the same order.
constexpr std::array<MainMenuSlot, kSlots + 1> kMainMenuSlots = {{
    {nullptr, 0},
    {"tMenuSTART", 260},
    {"tMenuQUICKGAME", 420},
    {"tMenuSETTINGS", 580},
    {"tMenuHELP", 740},
    {"tMenuCREDITS", 900},
    {"tMenuQUIT", 1060},
}};

// Counts on from 1, so Quit is 6, the last slot. 0 is left for no choice.
enum MainMenuChoice : std::int64_t {
  Start = 1,
  Quick,
  SettingsChoice,
  HelpChoice,
  CreditsChoice,
  Quit
};

// k is the slot to light up; 0 names no slot and is used to start with none lit.
void HighlightMainMenu(Game& game, std::int64_t k) {
  HighlightPairs(game.menus.MainMenuButtons, kSlots, SpriteMainMenuButtons, k);
}

// Zoom, place and the hit rectangles (each button's pill), relative to the
// panel until the panel's rest position is known.
void LayOutMainMenu(Game& game) {
  MenuState& menus = game.menus;
  PanelState& panel = menus.MainMenu;
  const PanelSize picture = PictureSize(game, SpriteMainMenuPanel);
  // Kept in the menu state because the button pictures here and the whole in-game menu take their
  // size from it.
  menus.MainMenuFloatWidth =
      MainMenuFloatWidth(game.layout.ScreenWidth, game.layout.ScreenHeight, picture);
  const PanelSize zoomed = RuleM(game.layout.ScreenHeight, menus.MainMenuFloatWidth, picture);
  game.sprites().Zoom(SpriteMainMenuPanel, zoomed.width, zoomed.height);
  PlacePanelBelowScreen(game, panel, zoomed.width);
  panel.SlideStep = SlideStepNearBottom(zoomed.height);
  const PanelSize button = ButtonShownSize(menus.MainMenuFloatWidth);
  // Left and right are already screen positions, as they start from panel.X. Top and bottom count
  // from the panel's top edge until MakeMainMenuRectsFinal adds the offset.
  for (int i = 1; i <= kSlots; ++i)
    SetPillRect(menus.MainMenuButtons[i], panel.X,
                RowOffset(zoomed.height, kMainMenuSlots[i].row, kDesignHeight), button);
}

// Each opener starts its own panel's slide and switches the screen state. A choice of 0 opens
// nothing.
void OpenChoice(Game& game, std::int64_t choice) {
  switch (choice) {
    case Start:
      // The level select starts from the first level, whichever one was played last.
      game.levels.CurrentColumn = 0;
      game.levels.CurrentRow = 0;
      OpenLevelSelect(game);
      break;
    case Quick:
      OpenQuickGame(game);
      break;
    case SettingsChoice:
      OpenSettings(game);
      break;
    case HelpChoice:
      OpenHelp(game);
      break;
    case CreditsChoice:
      OpenCredits(game);
      break;
    case Quit:
      OpenQuitConfirm(game);
      break;
    default:
      break;
  }
}

void DrawMainMenu(Game& game) {
  DrawTitleBackdrop(game);
  DrawMainMenuPanel(game);
}

// Once the panel has slid out, the stored choice is opened and only then cleared; clearing it
// first would open nothing.
void StepMainMenu(Game& game) {
  MenuState& menus = game.menus;
  if (!SlidePanel(menus.MainMenu, menus.MainMenuButtons, kSlots)) return;
  OpenChoice(game, menus.MainMenu.CurrentButton);
  menus.MainMenu.CurrentButton = 0;
}

// Hovering keeps the panel's CurrentButton and the lit button up to date, and ClickMainMenu then
// acts on that choice.
void HoverMainMenu(Game& game) {
  UpdateHighlight(game, game.menus.MainMenu, game.menus.MainMenuButtons, kSlots,
                  HighlightMainMenu);
}

void ClickMainMenu(Game& game) { StartSlideOutIfChosen(game.menus.MainMenu); }

// Only the QUIT button asks first.
void EscapeMainMenu(Game& game) { game.shell.QuitRequested = 1; }

// The ids are the slot numbers 1 to 6, the same as the choices, and START comes first. The targets
// are ready only while the panel is at rest.
void TargetsMainMenu(Game& game, FocusTargets& table) {
  AddFocusSlots(table, game.menus.MainMenuButtons, 1, kSlots, true);
  table.first = Start;
  table.ready = AtRest(game.menus.MainMenu);
}

}  // namespace

void BuildMainMenu(Game& game) {
  MenuState& menus = game.menus;
  platform::Canvas& canvas = game.canvas();
  // A panel that cannot be drawn on keeps its size, place and rectangles.
  const bool drawn = StartPanelCopy(game, SpriteMainMenuPanel, SpriteMainMenuBase);
  if (drawn) {
    DrawPanelTitle(game, kTitleFont, game.sprites().PixelWidth(SpriteMainMenuPanel),
                   {kTitleLine, art::kMainMenuTitlePoints}, game.languages.Text("tMenuTITLE"));
    LayOutMainMenu(game);
    canvas.StopDrawing();
  }
  // The button pictures are made anew even when the panel was not, at the width stored by the
  // latest layout.
  for (int i = 1; i <= kSlots; ++i)
    BuildButtonPair(game, SpriteMainMenuButtons + 2 * (i - 1),
                    game.languages.Text(kMainMenuSlots[i].labelKey), menus.MainMenuFloatWidth);
  if (!drawn) return;
  // Read after LayOutMainMenu has zoomed the sprite, so the pictures' rows are scaled by the shown
  // height, just as the hit rectangles are.
  const std::int64_t zoomedHeight = game.sprites().Height(SpriteMainMenuPanel);
  for (int i = 1; i <= kSlots; ++i) {
    ButtonRecord& button = menus.MainMenuButtons[i];
    // Two sprites belong to each button: slot 1 begins at offset 0, slot 3 at 2 * (3 - 1) = 4.
    button.Sprite = SpriteMainMenuButtons + 2 * (i - 1);
    button.X = menus.MainMenu.X;
    button.Y = menus.MainMenu.Y + RowOffset(zoomedHeight, kMainMenuSlots[i].row, kDesignHeight);
  }
}

// Moves the hit rectangles from panel positions to screen positions. It adds to what is there, so
// it must run once after each layout: calling it twice with an offset of 50 would put them 50 too
// low.
void MakeMainMenuRectsFinal(Game& game, std::int64_t offset) {
  for (int i = 1; i <= kSlots; ++i) {
    game.menus.MainMenuButtons[i].Top += offset;
    game.menus.MainMenuButtons[i].Bottom += offset;
  }
}

// The way back from other screens as well, such as the level select and an abandoned board. The
// old choice and its highlight are cleared so that the menu opens with nothing chosen.
void EnterMainMenu(Game& game) {
  StartSlideIn(game.menus.MainMenu);
  game.menus.MainMenu.CurrentButton = 0;
  HighlightMainMenu(game, 0);
  game.shell.ScreenState = MainMenu;
}

// The title picture comes first because the logo lies on top of it. The level select draws the
// same backdrop behind its panel.
void DrawTitleBackdrop(Game& game) {
  game.display().DisplaySprite(SpriteTitle, 0, 0, false);
  game.display().DisplaySprite(SpriteLogo, game.layout.LogoX, game.layout.LogoY, true);
}

// The buttons are sprites of their own, not part of the panel's picture, so they have to be drawn
// after it.
void DrawMainMenuPanel(Game& game) {
  DrawPanel(game, game.menus.MainMenu, SpriteMainMenuPanel);
  DrawSlots(game, game.menus.MainMenuButtons, kSlots);
}

const ScreenHandlers kMainMenuScreen{DrawMainMenu,  StepMainMenu,   HoverMainMenu,
                                     ClickMainMenu, EscapeMainMenu, TargetsMainMenu};

}  // namespace orl
