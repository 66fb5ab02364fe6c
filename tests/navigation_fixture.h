// Moving between the screens the way the game does (each panel slides out
// before the next one slides in), for the tests of the keys' focus.
#pragma once

#include <cstdint>

#include "game/Levels.h"
#include "game/Play.h"
#include "screens/Menus.h"
#include "screens/PanelMechanics.h"
#include "shell/Game.h"
#include "shell/Navigation.h"
#include "support/TestGame.h"

namespace orl::navigation_test {

using test::TestGame;

inline constexpr std::int64_t kColumnStride = 1000;  // a tile's id: column * 1000 + row
inline constexpr std::int64_t kMenuButton = 1000000;  // the board's menu button

// The id of the thing the focus is on, or kNoFocus.
inline std::int64_t Focused(Game& game) {
  const FocusTarget* t = FocusedTarget(game);
  return t != nullptr ? t->id : kNoFocus;
}

inline bool RunToRest(TestGame& t, const PanelState& panel, int frames = 200) {
  return t.RunUntil([&panel](Game&) { return panel.SlideCounter == 0; }, frames);
}

inline bool RunToState(TestGame& t, std::int64_t state, int frames = 400) {
  return t.RunUntil([state](Game& g) { return g.shell.ScreenState == state; }, frames);
}

inline void ClickOn(TestGame& t, const ButtonRecord& r) {
  t.Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

// A main menu button chosen as a click chooses it: the menu slides out and
// the screen it leads to slides in, to rest.
inline void ChooseInMainMenu(TestGame& t, std::int64_t slot, const PanelState& opened) {
  PanelState& menu = t.game->menus.MainMenu;
  menu.CurrentButton = slot;
  StartSlideOut(menu);
  t.RunUntil([](Game& g) { return g.shell.ScreenState != MainMenu; }, 100);
  RunToRest(t, opened);
}

// From the main menu into level 1 (or a quick game of the mode) by the
// mouse, until the board plays.
inline void StartBoardByMouse(TestGame& t, std::int64_t quickMode = 0) {
  Game& g = *t.game;
  if (quickMode == 0) {
    ChooseInMainMenu(t, 1, g.menus.LevelSelect);
    const LevelRecord& cell = g.levels.At(0, 0);
    t.Click((cell.HitLeft + cell.HitRight) / 2, (cell.HitTop + cell.HitBottom) / 2);
  } else {
    ChooseInMainMenu(t, 2, g.menus.QuickGame);
    ClickOn(t, g.menus.QuickGameButtons[static_cast<int>(quickMode)]);
  }
  t.RunUntil([](Game& game) { return game.play.PlayEnabled != 0; }, 400);
}

// Back to the main menu at rest from wherever the game is, by Escape and by
// the in-game menu's QUIT and YES.
inline bool ReturnToMainMenu(TestGame& t) {
  Game& g = *t.game;
  g.shell.QuitRequested = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::int64_t state = g.shell.ScreenState;
    const PanelState* panel = nullptr;
    switch (state) {
      case MainMenu: panel = &g.menus.MainMenu; break;
      case InGameMenu: panel = &g.menus.InGameMenu; break;
      case InGameQuitConfirm: panel = &g.menus.InGameQuit; break;
      default: break;
    }
    if (state == MainMenu && panel->SlideCounter == 0) return true;
    if (state == GetReady || state < MainMenu || (panel != nullptr && panel->SlideCounter != 0)) {
      t.Frames(1);
    } else if (state == InGameMenu) {
      ClickOn(t, g.menus.InGameButtons[3]);  // QUIT
    } else if (state == InGameQuitConfirm) {
      ClickOn(t, g.menus.InGameQuitAreas[1]);  // YES
    } else {
      t.TapKey(platform::Key::Escape);
      t.Frames(1);
    }
  }
  return false;
}

}  // namespace orl::navigation_test
