// A player made of simulated mouse clicks: it goes through the menus by
// their buttons and plays boards by clicking tiles it can see on the screen.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "game/Levels.h"
#include "shell/Game.h"
#include "support/TestGame.h"

namespace orl::test {

class GameBot {
 public:
  explicit GameBot(TestGame& tg) : tg_(tg) {}

  Game& game() { return *tg_.game; }
  std::int64_t State() { return game().shell.ScreenState; }

  // The panel of a screen with one; null for the others.
  static const PanelState* PanelOf(Game& g, std::int64_t state) {
    switch (state) {
      case MainMenu: return &g.menus.MainMenu;
      case LevelSelect: return &g.menus.LevelSelect;
      case QuickGame: return &g.menus.QuickGame;
      case LevelFinished: return &g.play.FinishedPanel;
      case QuickGameFinished: return &g.play.QuickFinishedPanel;
      case GameComplete: return &g.play.GameCompletePanel;
      default: return nullptr;
    }
  }

  // Frames until the screen is current and its panel at rest.
  bool AwaitRest(std::int64_t state, int maxFrames = 600) {
    return tg_.RunUntil(
        [state](Game& g) {
          const PanelState* panel = PanelOf(g, state);
          return g.shell.ScreenState == state && (panel == nullptr || panel->SlideCounter == 0);
        },
        maxFrames);
  }

  // Points at the middle of a button (so that it lights up), then clicks.
  void Press(const ButtonRecord& button) {
    const std::int64_t x = (button.Left + button.Right) / 2;
    const std::int64_t y = (button.Top + button.Bottom) / 2;
    tg_.MoveMouse(x, y);
    tg_.Click(x, y);
  }
  void PressLevel(int level) {
    const LevelRecord& cell = game().levels.At((level - 1) % 5, (level - 1) / 5);
    tg_.Click((cell.HitLeft + cell.HitRight) / 2, (cell.HitTop + cell.HitBottom) / 2);
  }

  // Main menu to the start of a level's board, through the level select.
  bool StartLevelFromMenu(int level) {
    if (!AwaitRest(MainMenu)) return false;
    Press(game().menus.MainMenuButtons[1]);
    if (!AwaitRest(LevelSelect)) return false;
    PressLevel(level);
    return AwaitRest(Playing, 300);
  }
  bool StartQuickFromMenu(std::int64_t mode) {
    if (!AwaitRest(MainMenu)) return false;
    Press(game().menus.MainMenuButtons[2]);
    if (!AwaitRest(QuickGame)) return false;
    Press(game().menus.QuickGameButtons[static_cast<int>(mode)]);
    return AwaitRest(Playing, 300);
  }

  // Plays the board until its result, collecting no more than `limit` tiles;
  // false if a click went astray or the board never ended.
  bool PlayBoard(std::int64_t limit, int maxFrames = 40000) {
    for (int frames = 0; State() == Playing; ++frames) {
      if (frames > maxFrames) return false;
      const PlayState& play = game().play;
      if (play.Collected >= limit || play.Falling != 0 || !CollectVisibleTriple()) tg_.Frames(1);
      if (astray_) return false;
    }
    return State() == LevelFinished || State() == QuickGameFinished;
  }

 private:
  struct Target {
    std::int64_t column, row;
  };

  // A point of the cell that lies on the screen, with some room to spare.
  bool ClickPoint(const BoardCell& cell, std::int64_t& x, std::int64_t& y) {
    const Layout& layout = game().layout;
    const std::int64_t top = std::max<std::int64_t>(cell.CellTop + 1, 0);
    const std::int64_t bottom = std::min(cell.CellBottom - 1, layout.ScreenHeight - 1);
    if (bottom - top < 16) return false;
    x = (cell.CellLeft + cell.CellRight) / 2;
    y = (top + bottom) / 2;
    return true;
  }

  // Clicks three visible tiles of one picture, preferring the highest ones.
  bool CollectVisibleTriple() {
    PlayState& play = game().play;
    std::map<std::int64_t, std::vector<Target>> visible;
    for (std::int64_t r = 0; r <= play.LastRow; ++r)
      for (std::int64_t c = 0; c <= play.LastColumn; ++c) {
        const BoardCell& cell = play.Cell(c, r);
        std::int64_t x = 0, y = 0;
        if (cell.Kind != 0 && ClickPoint(cell, x, y)) visible[cell.Kind].push_back({c, r});
      }
    const std::vector<Target>* best = nullptr;
    std::int64_t bestRows = 0;
    for (const auto& [kind, cells] : visible) {
      if (cells.size() < 3) continue;
      const std::int64_t rows = cells[0].row + cells[1].row + cells[2].row;
      if (best == nullptr || rows < bestRows) best = &cells, bestRows = rows;
    }
    if (best == nullptr) return false;
    const std::vector<Target> triple(best->begin(), best->begin() + 3);
    const std::int64_t before = play.Collected;
    for (const Target& t : triple) {
      std::int64_t x = 0, y = 0;
      if (State() != Playing) return true;  // time ran out meanwhile
      if (!ClickPoint(play.Cell(t.column, t.row), x, y)) return true;
      tg_.MoveMouse(x, y);
      tg_.Click(x, y);
    }
    if (State() == Playing && play.Collected != before + 3) astray_ = true;
    return true;
  }

  TestGame& tg_;
  bool astray_ = false;
};

}  // namespace orl::test
