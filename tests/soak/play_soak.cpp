// Random clicks and keys over every screen for many frames, checking after
// each frame what must always hold: every picture on the board a multiple of
// three times, the collected count a multiple of three, tiles where the grid
// and their fall put them, the selection marks matching the selection, and
// every panel back at its rest position when a slide-in has run in full,
// the large pictures no screen in view shows out of memory.
//
// Usage: play_soak [frames] [seed]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/Play.h"
#include "shell/Game.h"
#include "shell/Run.h"
#include "shell/ScreenPictures.h"
#include "support/TestGame.h"

namespace orl::test {
namespace {

using platform::Key;

// An area to aim at. Aim draws positions from left to right and top to bottom with both edges
// included.
struct Rect {
  std::int64_t left, top, right, bottom;
};

// Plays the game frame by frame on the headless host. Each turn of Run adds input, runs one frame,
// checks the rules and then updates the counters. The first broken rule ends the run.
class Soak {
 public:
  // Pictures are not rendered, since the checks read the game's state and not its pixels. The same
  // seed goes to the host and to the test's own generator, so one number sets both.
  Soak(std::int64_t frames, std::uint64_t seed) : frames_(frames), random_(seed) {
    TestGameOptions options;
    options.host.renderFrames = false;
    options.host.seed = seed;
    tg_ = std::make_unique<TestGame>(options);
  }

  int Run() {
    // The scores have to be on disk before ToMainMenu brings the game up.
    WriteScores();
    tg_->ToMainMenu();
    for (frame_ = 0; frame_ < frames_; ++frame_) {
      // New input waits until the host has no queued frames left, so actions do not pile up.
      if (host().QueuedFrames() == 0) Act();
      RunFrame(game());
      ++visits_[game().shell.ScreenState];
      if (game().shell.QuitRequested != 0) {
        // The player asked to quit; the soak goes on.
        ++quits_;
        game().shell.QuitRequested = 0;
      }
      // A failure returns 1 at once, without the summary. Fail has already printed the frame and
      // the screen.
      if (!Check()) return 1;
      Count();
    }
    std::printf("%lld frames, %lld boards, %lld results, %lld triples, %lld quits\n",
                static_cast<long long>(frames_), static_cast<long long>(boards_),
                static_cast<long long>(results_), static_cast<long long>(triples_),
                static_cast<long long>(quits_));
    for (const auto& [state, count] : visits_)
      std::printf("  screen %2lld: %lld frames\n", static_cast<long long>(state),
                  static_cast<long long>(count));
    return 0;
  }

 private:
  Game& game() { return *tg_->game; }
  platform::headless::HeadlessPlatform& host() { return *tg_->host; }

  // Both ends are included, and low must not be greater than high; the callers see to that.
  std::int64_t Uniform(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
  }
  // Draws 0 to 99, so 0 percent is never true and 100 percent always is.
  bool Chance(int percent) { return Uniform(0, 99) < percent; }

  // Every level open and all but the last starred: one star on level 25
  // brings the game-complete panel within reach.
  void WriteScores() {
    const std::string dir = tg_->homeDir + ".Kelvaro/Orlimen/";
    std::filesystem::create_directories(dir);
    std::string scores;
    // Two lines for each level: 1 and 0 for levels 1 to 24, 0 and 0 for level 25.
    for (int level = 1; level <= 25; ++level) scores += level < 25 ? "1\n0\n" : "0\n0\n";
    WriteFile(dir + "Orlimen.scores", scores);
  }

  // ---- input

  void Act() {
    // Boards need long stretches of play to reach their results.
    const bool playing = game().shell.ScreenState == Playing;
    // During play Escape comes in 2 of 10000 calls, on other screens in 2 of 100. At the higher
    // rate a board would keep being interrupted.
    if (playing ? Uniform(0, 9999) < 2 : Chance(2)) host().TapKey(Key::Escape);
    if (Chance(1)) host().TapKey(Chance(50) ? Key::M : Key::N);
    // Half of these draws hold the key and half let it go, so a key can stay down over many
    // frames.
    if (Chance(1)) host().HoldKey(Key::KeypadPlus, Chance(50));
    if (Chance(1)) host().HoldKey(Key::KeypadMinus, Chance(50));
    // Four calls in ten end here without touching the mouse. Of the rest 60 percent press, which
    // makes 0.6 * 0.6 = 36 percent of all calls; the others only move the pointer.
    if (Chance(40)) return;
    std::int64_t x = 0, y = 0;
    Aim(x, y);
    host().MoveMouse(x, y);
    if (Chance(60)) host().PressLeft();
  }

  void Aim(std::int64_t& x, std::int64_t& y) {
    const Layout& layout = game().layout;
    std::vector<Rect> targets = Targets();
    // About a third of the moves go to any pixel of the screen, so clicks beside the buttons are
    // tried too. Screens without targets get only such moves.
    if (!targets.empty() && Chance(70)) {
      const Rect& r = targets[static_cast<std::size_t>(Uniform(0, static_cast<std::int64_t>(targets.size()) - 1))];
      // An area without width or height would break the rule that low is not above high, so its
      // left or top edge is taken instead.
      x = r.right > r.left ? Uniform(r.left, r.right) : r.left;
      y = r.bottom > r.top ? Uniform(r.top, r.bottom) : r.top;
    } else {
      x = Uniform(0, layout.ScreenWidth - 1);
      y = Uniform(0, layout.ScreenHeight - 1);
    }
  }

  template <int N>
  static void AddButtons(std::vector<Rect>& out, const ButtonTable<N>& table) {
    // Button tables count from 1, so the loop runs from 1 to N inclusive.
    for (int i = 1; i <= N; ++i) out.push_back({table[i].Left, table[i].Top, table[i].Right, table[i].Bottom});
  }

  // What the player would aim at on the current screen.
  std::vector<Rect> Targets() {
    Game& g = game();
    MenuState& m = g.menus;
    PlayState& play = g.play;
    std::vector<Rect> out;
    switch (g.shell.ScreenState) {
      case MainMenu: AddButtons(out, m.MainMenuButtons); break;
      case LevelSelect:
        AddButtons(out, m.LevelSelectBackArea);
        for (const auto& column : g.levels.LevelTable)
          for (const LevelRecord& level : column)
            out.push_back({level.HitLeft, level.HitTop, level.HitRight, level.HitBottom});
        break;
      case QuickGame: AddButtons(out, m.QuickGameButtons); break;
      case Help: AddButtons(out, m.HelpBackArea); break;
      case Credits: AddButtons(out, m.CreditsBackArea); break;
      case Settings: AddButtons(out, m.Settings.SettingsButtons); break;
      case QuitConfirm: AddButtons(out, m.QuitAreas); break;
      case InGameMenu:
        AddButtons(out, m.InGameButtons);
        // Keeps the first two areas of the table and drops the rest, so that play usually goes on.
        // In the other 30 percent all the buttons can be hit.
        if (Chance(70)) out.resize(2);  // mostly RESUME
        break;
      case InGameQuitConfirm: AddButtons(out, m.InGameQuitAreas); break;
      case LevelFinished: AddButtons(out, play.FinishedButtons); break;
      case QuickGameFinished: AddButtons(out, play.QuickFinishedButtons); break;
      case GameComplete:
        out.push_back({play.GameCompleteClose.Left, play.GameCompleteClose.Top,
                       play.GameCompleteClose.Right, play.GameCompleteClose.Bottom});
        break;
      case Playing: BoardTargets(out); break;
      default: break;
    }
    return out;
  }

  // Tiles on the screen; mostly tiles of the picture already selected, so
  // that triples (and matches during falls) happen often.
  void BoardTargets(std::vector<Rect>& out) {
    const Game& g = game();
    const PlayState& play = g.play;
    const Layout& layout = g.layout;
    // Once in a thousand calls the menu button is the only target, which leaves a board often
    // enough without cutting most of them short.
    if (Uniform(0, 999) < 1) {
      out.push_back({layout.MenuButtonX, layout.MenuButtonY, layout.MenuButtonRight, layout.MenuButtonBottom});
      return;
    }
    // Some boards are played keenly, others left to run out.
    if (!Chance(eagerness_)) return;
    // 0 stands for any picture. It cannot be mistaken for a real one, because Kind 0 marks an
    // empty cell.
    std::int64_t wanted = 0;
    if (play.Selection.Count > 0 && Chance(80))
      wanted = play.Cell(play.Selection[0].Column, play.Selection[0].Row).Kind;
    for (const BoardCell& cell : play.Board) {
      if (cell.Kind == 0 || (wanted != 0 && cell.Kind != wanted)) continue;
      // Tiles may lie partly outside the screen, so only the visible part is aimed at. With a
      // height of 1080, a tile from 1000 to 1128 is cut at 1079 and stays a target; one starting
      // at 1078 shows too little and is skipped.
      const std::int64_t top = std::max<std::int64_t>(cell.CellTop, 0);
      const std::int64_t bottom = std::min<std::int64_t>(cell.CellBottom, layout.ScreenHeight - 1);
      if (bottom - top < 4) continue;
      // One pixel is taken off each side because neighbouring cells share their edge coordinate.
      // The minimum of 4 above leaves room for this.
      out.push_back({cell.CellLeft + 1, top + 1, cell.CellRight - 1, bottom - 1});
    }
  }

  // ---- invariants

  bool Fail(const std::string& what) {
    // Returns false so that a check can report and leave in one statement.
    std::fprintf(stderr, "frame %lld, screen %lld: %s\n", static_cast<long long>(frame_),
                 static_cast<long long>(game().shell.ScreenState), what.c_str());
    return false;
  }

  // CheckPanels compares with the frame before and so has to run every frame. It is skipped only
  // when CheckBoard has failed, and then the run ends anyway.
  bool Check() {
    Game& g = game();
    if (g.shell.ScreenState < 0 || g.shell.ScreenState > 15) return Fail("no such screen");
    if (g.settings.MusicVolume < 0 || g.settings.MusicVolume > 100) return Fail("music volume");
    if (g.shell.ScreenState == Playing && g.play.PlayEnabled != 1) return Fail("playing disabled");
    return CheckBoard() && CheckPanels() && CheckResting();
  }

  // The large pictures that neither the screen the shell keeps nor the one
  // it prepares for show are out of memory.
  bool CheckResting() {
    const ShellState& shell = game().shell;
    const std::span<const int> shown = PicturesShownBy(shell.PicturesScreen);
    const std::span<const int> ahead = PicturesShownBy(shell.PicturesAhead);
    for (int sprite : KeptPictures()) {
      if (std::find(shown.begin(), shown.end(), sprite) != shown.end() ||
          std::find(ahead.begin(), ahead.end(), sprite) != ahead.end()) {
        continue;
      }
      // Only pixels and a texture count as being in memory; any other residence is accepted for a
      // resting picture.
      const platform::soft::Residence residence = host().SpriteResidence(sprite);
      if (residence == platform::soft::Residence::Pixels ||
          residence == platform::soft::Residence::Texture) {
        return Fail("sprite " + std::to_string(sprite) + " in memory while it rests");
      }
    }
    return true;
  }

  bool CheckBoard() {
    const Game& g = game();
    const PlayState& play = g.play;
    // Without a board there is nothing to compare.
    if (play.Board.empty()) return true;
    if (play.Collected % 3 != 0) return Fail("collected " + std::to_string(play.Collected));
    std::map<std::int64_t, std::int64_t> counts;
    std::int64_t onBoard = 0, selected = 0;
    for (const BoardCell& cell : play.Board) {
      // The comma puts both increments under the condition, so empty cells count in neither.
      if (cell.Kind != 0) ++counts[cell.Kind], ++onBoard;
      if (cell.Selected != 0) ++selected;
    }
    for (const auto& [kind, count] : counts)
      if (count % 3 != 0)
        return Fail("picture " + std::to_string(kind) + " " + std::to_string(count) + " times");
    // Tiles only move from the board to the collected count. With 36 in total and 6 collected, 30
    // must still be there.
    if (onBoard + play.Collected != play.TotalTiles) return Fail("tiles lost or made");

    const bool boardOver = play.Collected == play.TotalTiles;
    // Once everything is collected, the selection is no longer checked.
    if (!boardOver) {
      // The third matching tile has to be collected within the same frame, so a count of 3 may not
      // be seen after it.
      if (play.Selection.Count >= 3) return Fail("three selected and not collected");
      // The loop below only visits cells the selection lists. Comparing the numbers first also
      // catches a marked cell that the selection does not know.
      if (selected != play.Selection.Count) return Fail("marks and selection differ");
      for (std::int64_t i = 0; i < play.Selection.Count; ++i) {
        const BoardCell& cell = play.Cell(play.Selection[i].Column, play.Selection[i].Row);
        if (cell.Selected != 1 || cell.Kind == 0) return Fail("selection on an empty or unmarked cell");
        if (cell.Kind != play.Cell(play.Selection[0].Column, play.Selection[0].Row).Kind)
          return Fail("selection of two pictures");
      }
    }
    // Screens over a board dealt with the current metrics.
    if (g.shell.ScreenState < Playing || g.shell.ScreenState == GameComplete) return true;
    const std::int64_t tile = g.layout.TileSize;
    for (std::int64_t c = 0; c <= play.LastColumn; ++c)
      for (std::int64_t r = 0; r <= play.LastRow; ++r) {
        const BoardCell& cell = play.Cell(c, r);
        std::int64_t top = g.layout.OffsetY + r * tile;
        // A falling cell is shifted by the frames fallen so far, however many rows it still has to
        // go. With tiles of 128, no offset, eighths of 16 and fall frame 3, row 2 is at 256 + 48 =
        // 304. The last row has nothing below it and is expected to stay put.
        if (cell.FallCount > 0 && r < play.LastRow) top += play.FallFrame * g.layout.TileEighth;
        if (cell.CellTop != top || cell.CellBottom != top + tile ||
            cell.CellLeft != g.layout.OffsetX + c * tile || cell.CellRight != cell.CellLeft + tile)
          return Fail("cell " + std::to_string(c) + "," + std::to_string(r) + " off its place");
        if (cell.FallCount > 0 && play.Falling == 0) return Fail("fall count while nothing falls");
      }
    return true;
  }

  // A panel that has just finished a full slide-in rests at H + 1 - 25 steps.
  bool CheckPanel(const char* name, const PanelState& panel) {
    // The first look at a panel creates its entry with 0, which cannot be taken for an arrival.
    // The panels live inside the game for the whole run, so their addresses serve as keys.
    std::int64_t& before = lastCounter_[&panel];
    // Only the step from 1 to 0 counts as a full slide-in. A counter set back to 0 from a higher
    // value was cut short, and the panel may then be anywhere.
    const bool arrived = before == 1 && panel.SlideCounter == 0;
    before = panel.SlideCounter;
    if (!arrived) return true;
    // With a height of 1080 and a step of 40, a panel rests at 1081 - 25 * 40 = 81.
    const std::int64_t rest = game().layout.ScreenHeight + 1 - kSlideFrames * panel.SlideStep;
    if (panel.Y != rest)
      return Fail(std::string(name) + " rests at " + std::to_string(panel.Y) + ", not " +
                  std::to_string(rest));
    return true;
  }

  bool CheckPanels() {
    MenuState& m = game().menus;
    PlayState& p = game().play;
    return CheckPanel("main menu", m.MainMenu) && CheckPanel("level select", m.LevelSelect) &&
           CheckPanel("quick game", m.QuickGame) && CheckPanel("help", m.Help) &&
           CheckPanel("credits", m.Credits) && CheckPanel("quit", m.Quit) &&
           CheckPanel("in-game quit", m.InGameQuit) && CheckPanel("in-game menu", m.InGameMenu) &&
           CheckPanel("settings", m.Settings.Panel) && CheckPanel("get ready", p.GetReadyPanel) &&
           CheckPanel("level finished", p.FinishedPanel) &&
           CheckPanel("quick finished", p.QuickFinishedPanel) &&
           CheckPanel("game complete", p.GameCompletePanel);
  }

  void Count() {
    const std::int64_t state = game().shell.ScreenState;
    // Counts the change to this screen, not the frames spent on it. Each board gets its own
    // eagerness, from 0, where tiles are not aimed at, to 100, where they are offered on nearly
    // every call.
    if (state == GetReady && lastState_ != GetReady) {
      ++boards_;
      eagerness_ = static_cast<int>(Uniform(0, 100));
    }
    // Only a change straight from Playing counts, so coming back to a result from another screen
    // adds nothing.
    if ((state == LevelFinished || state == QuickGameFinished) && lastState_ == Playing) ++results_;
    // Any rise within a frame adds one. The fall back to 0 with a new board is not a rise, but has
    // to be remembered so that the next triple counts.
    if (game().play.Collected > lastCollected_) ++triples_;
    lastCollected_ = game().play.Collected;
    lastState_ = state;
  }

  // The frame number is a member so that Fail can print it. eagerness_ holds 50 until the first
  // board draws its own.
  std::int64_t frames_;
  std::int64_t frame_ = 0;
  std::mt19937_64 random_;
  std::unique_ptr<TestGame> tg_;
  std::map<const PanelState*, std::int64_t> lastCounter_;
  std::map<std::int64_t, std::int64_t> visits_;
  std::int64_t lastState_ = 0, lastCollected_ = 0;
  int eagerness_ = 50;
  std::int64_t boards_ = 0, results_ = 0, triples_ = 0, quits_ = 0;
};

}  // namespace
}  // namespace orl::test

// Without arguments 200000 frames are played with seed 1. The exit code is that of Run: 0 when all
// frames passed, 1 at the first broken rule.
int main(int argc, char** argv) {
  const std::int64_t frames = argc > 1 ? std::atoll(argv[1]) : 200000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  orl::test::Soak soak(frames, seed);
  return soak.Run();
}
