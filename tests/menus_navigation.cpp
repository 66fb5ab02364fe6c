// Playing without a mouse: the focus of the keys (and of a gamepad, whose
// buttons arrive as the same keys) on every screen, its clicks, the mouse
// taking over and handing back, and a level played from the main menu to
// its result with keys alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "display/AssetNumbers.h"
#include "game/Play.h"
#include "game/ResultScreens.h"
#include "navigation_fixture.h"
#include "play_fixture.h"
#include "screens/Menus.h"
#include "shell/Navigation.h"
#include "support/TestGame.h"

namespace orl {
namespace {

using namespace navigation_test;
using platform::Key;
using test::TestGame;

// Whether the frame just run drew the sprite.
bool Shows(TestGame& t, int sprite) {
  for (const auto& call : t.host->currentFrameCalls())
    if (call.sprite == sprite) return true;
  return false;
}

// A game at the main menu, the pointer on nothing.
std::unique_ptr<TestGame> AtMainMenu() {
  auto t = std::make_unique<TestGame>(test::FastGameOptions());
  t->ToMainMenu();
  return t;
}

// The mouse moves a little: the focus hides until the next focus key.
void NudgeMouse(TestGame& t) {
  const std::int64_t x = t.game->nav.MouseX == 1 ? 2 : 1;  // where the real pointer is
  t.MoveMouse(x, 1);
}

// The ways into each screen, from the main menu at rest.
void Choose(TestGame& t, std::int64_t slot) {
  MenuState& m = t.game->menus;
  const PanelState* opened[] = {nullptr,  &m.LevelSelect, &m.QuickGame, &m.Settings.Panel,
                                &m.Help, &m.Credits,     &m.Quit};
  ChooseInMainMenu(t, slot, *opened[slot]);
}
void ToInGameMenu(TestGame& t) {
  StartBoardByMouse(t);
  t.TapKey(Key::Escape);
  RunToRest(t, t.game->menus.InGameMenu);
}
void ToInGameQuit(TestGame& t) {
  ToInGameMenu(t);
  ClickOn(t, t.game->menus.InGameButtons[3]);
  RunToState(t, InGameQuitConfirm);
  RunToRest(t, t.game->menus.InGameQuit);
}
// The board ends with this many tiles collected.
void ToLevelFinished(TestGame& t, std::int64_t collected) {
  StartBoardByMouse(t);
  t.game->play.Collected = collected;
  FinishBoard(*t.game);
  RunToRest(t, t.game->play.FinishedPanel);
}

// ------------------------------------------------------- focus order ----

struct ScreenCase {
  const char* name;
  std::function<void(TestGame&)> open;  // from the main menu at rest, to rest
  std::vector<std::int64_t> order;      // Tab order
  std::int64_t first;                   // where the focus shows first
};

std::vector<ScreenCase> Screens() {
  std::vector<std::int64_t> levels = {0};
  for (int n = 1; n <= 25; ++n) levels.push_back(n);
  return {
      {"main menu", [](TestGame&) {}, {1, 2, 3, 4, 5, 6}, 1},
      {"level select, only level 1 open", [](TestGame& t) { Choose(t, 1); }, levels, 1},
      {"level select, levels 1 to 7 open",
       [](TestGame& t) {
         for (int n = 0; n < 7; ++n) t.game->levels.At(n % 5, n / 5).Locked = 0;
         Choose(t, 1);
       },
       levels, 7},
      {"quick game", [](TestGame& t) { Choose(t, 2); }, {5, 1, 2, 3, 4}, 1},
      {"settings", [](TestGame& t) { Choose(t, 3); }, {1, 2, 3, 4, 5, 6, 7}, 1},
      {"help", [](TestGame& t) { Choose(t, 4); }, {1}, 1},
      {"credits", [](TestGame& t) { Choose(t, 5); }, {1}, 1},
      {"quit", [](TestGame& t) { Choose(t, 6); }, {1, 2}, 1},
      {"in-game menu", ToInGameMenu, {1, 2, 3}, 1},
      {"in-game quit", ToInGameQuit, {1, 2}, 1},
      {"level finished, no star", [](TestGame& t) { ToLevelFinished(t, 0); }, {1, 2, 3}, 2},
      {"level finished, one star", [](TestGame& t) { ToLevelFinished(t, 9); }, {1, 2, 3}, 1},
      {"quick game finished",
       [](TestGame& t) {
         StartBoardByMouse(t, QuickEasy);
         FinishBoard(*t.game);
         RunToRest(t, t.game->play.QuickFinishedPanel);
       },
       {1, 2}, 1},
      {"game complete",
       [](TestGame& t) {
         ToLevelFinished(t, 9);
         for (int n = 0; n < 25; ++n) t.game->levels.At(n % 5, n / 5).BestStars = 1;
         t.game->settings.Completed = 0;
         t.TapKey(Key::Escape);
         RunToRest(t, t.game->play.GameCompletePanel);
       },
       {1}, 1},
  };
}

TEST(NavigationTest, EveryScreenHasItsFocusOrderAndFirstChoice) {
  auto t = AtMainMenu();
  for (const ScreenCase& c : Screens()) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ReturnToMainMenu(*t));
    c.open(*t);
    NudgeMouse(*t);
    ASSERT_FALSE(t->game->nav.Shown);
    // The first key only shows the focus (the pointer is on nothing).
    t->TapKey(Key::Next);
    EXPECT_TRUE(t->game->nav.Shown);
    EXPECT_EQ(Focused(*t->game), c.first);
    const auto start = std::find(c.order.begin(), c.order.end(), c.first) - c.order.begin();
    const auto n = static_cast<std::ptrdiff_t>(c.order.size());
    for (std::ptrdiff_t i = 1; i <= n; ++i) {
      t->TapKey(Key::Next);
      EXPECT_EQ(Focused(*t->game), c.order[static_cast<std::size_t>((start + i) % n)]) << "Tab " << i;
    }
    t->TapKey(Key::Previous);
    EXPECT_EQ(Focused(*t->game), c.order[static_cast<std::size_t>((start + n - 1) % n)]);
  }
}

TEST(NavigationTest, ArrowsMoveToTheNearestThingInTheirDirection) {
  auto t = AtMainMenu();
  Game& g = *t->game;
  t->TapKey(Key::Down);  // shows the focus on START
  ASSERT_EQ(Focused(g), 1);
  t->TapKey(Key::Down);
  t->TapKey(Key::Down);
  EXPECT_EQ(Focused(g), 3);
  t->TapKey(Key::Right);  // nothing beside the buttons: the focus stays
  EXPECT_EQ(Focused(g), 3);
  t->TapKey(Key::Up);
  EXPECT_EQ(Focused(g), 2);
  EXPECT_EQ(g.menus.MainMenuButtons[2].Sprite, SpriteMainMenuButtons + 3) << "lit as under the mouse";

  // The level grid: level 1 first, its neighbours by the arrows, the close
  // mark above the last column.
  t->TapKey(Key::Up);
  t->TapKey(Key::Activate);
  ASSERT_TRUE(RunToState(*t, LevelSelect));
  ASSERT_TRUE(RunToRest(*t, g.menus.LevelSelect));
  EXPECT_EQ(Focused(g), 1);
  const std::pair<Key, std::int64_t> walk[] = {
      {Key::Right, 2}, {Key::Down, 7}, {Key::Down, 12}, {Key::Left, 11}, {Key::Left, 11},
      {Key::Up, 6},    {Key::Up, 1},   {Key::Up, 1},     {Key::Right, 2}, {Key::Right, 3},
      {Key::Right, 4}, {Key::Right, 5}, {Key::Up, 0},    {Key::Down, 5}};
  for (const auto& [key, level] : walk) {
    t->TapKey(key);
    EXPECT_EQ(Focused(g), level);
  }

  // A locked level refuses as a click does.
  t->TapKey(Key::Left);
  t->TapKey(Key::Left);
  t->TapKey(Key::Left);
  ASSERT_EQ(Focused(g), 2);
  t->TapKey(Key::Activate);
  t->Frames(30);
  EXPECT_EQ(g.shell.ScreenState, LevelSelect);
  EXPECT_EQ(g.menus.LevelSelect.SlideCounter, 0);
  EXPECT_EQ(g.menus.PendingStart, 0);
}

TEST(NavigationTest, AHeldKeyRepeatsLikeADesktopKey) {
  auto t = AtMainMenu();
  Game& g = *t->game;
  Choose(*t, 1);
  t->TapKey(Key::Next);  // shows the focus on level 1
  t->host->HoldKey(Key::Right, true);
  t->Frames(1);
  EXPECT_EQ(Focused(g), 2);
  t->Frames(23);
  EXPECT_EQ(Focused(g), 2) << "no repeat before 24 frames";
  t->Frames(1);
  EXPECT_EQ(Focused(g), 3);
  t->Frames(6);
  EXPECT_EQ(Focused(g), 4);
  t->host->HoldKey(Key::Right, false);
  t->Frames(10);
  EXPECT_EQ(Focused(g), 4) << "letting go moves nothing";
}

// ------------------------------------------------ a key press is a click ----

// What a click changes, apart from the light under the pointer.
std::string Fingerprint(const Game& g) {
  std::ostringstream s;
  s << "state " << g.shell.ScreenState << " quit " << g.shell.QuitRequested;
  auto panel = [&s](const char* name, const PanelState& p) {
    s << ' ' << name << '[' << p.Y << ' ' << p.SlideCounter << ']';
  };
  const MenuState& m = g.menus;
  panel("main", m.MainMenu);
  panel("levels", m.LevelSelect);
  panel("quick", m.QuickGame);
  panel("help", m.Help);
  panel("credits", m.Credits);
  panel("quit", m.Quit);
  panel("ingamequit", m.InGameQuit);
  panel("ingame", m.InGameMenu);
  panel("settings", m.Settings.Panel);
  panel("finished", g.play.FinishedPanel);
  panel("quickfinished", g.play.QuickFinishedPanel);
  panel("complete", g.play.GameCompletePanel);
  panel("getready", g.play.GetReadyPanel);
  const SettingsScreenState& st = m.Settings;
  s << " start " << m.PendingStart << " mode " << g.play.GameMode << " level "
    << g.levels.CurrentColumn << ',' << g.levels.CurrentRow << " pending " << st.PendingLanguage
    << ' ' << st.PendingMusic << st.PendingSounds << st.PendingScreen << st.PendingResolution
    << " return " << m.ReturnToMenu << " enabled " << g.play.PlayEnabled << " collected "
    << g.play.Collected << " selected";
  for (std::int64_t i = 0; i < g.play.Selection.Count; ++i)
    s << ' ' << g.play.Selection[i].Column << ',' << g.play.Selection[i].Row;
  return s.str();
}

struct ClickCase {
  const char* name;
  std::function<void(TestGame&)> open;  // from the main menu, to rest
  std::int64_t target;
  bool acts = true;  // false: it refuses, as a click on it does
};

// Two games brought to the same screen: one clicks the thing with the
// mouse, the other with the keys' focus and Return; then both run on.
void ExpectKeyPressIsTheClick(TestGame& keys, TestGame& mouse, const ClickCase& c) {
  SCOPED_TRACE(c.name);
  ASSERT_TRUE(ReturnToMainMenu(keys));
  ASSERT_TRUE(ReturnToMainMenu(mouse));
  c.open(keys);
  c.open(mouse);
  const std::string before = Fingerprint(*mouse.game);
  ASSERT_EQ(Fingerprint(*keys.game), before);

  int frames = 0;
  if (!keys.game->nav.Shown) {
    keys.TapKey(Key::Next);  // shows the focus (the pointer is on nothing)
    ++frames;
  }
  for (; Focused(*keys.game) != c.target && frames < 80; ++frames) keys.TapKey(Key::Next);
  ASSERT_EQ(Focused(*keys.game), c.target);
  const FocusTarget target = *FocusedTarget(*keys.game);
  keys.TapKey(Key::Activate);
  keys.Frames(1);

  mouse.Frames(frames);
  std::int64_t x = 0, y = 0;
  FocusPoint(*mouse.game, target, x, y);
  mouse.Click(x, y);
  EXPECT_EQ(Fingerprint(*keys.game), Fingerprint(*mouse.game)) << "right after the click";
  keys.Frames(40);
  mouse.Frames(40);
  EXPECT_EQ(Fingerprint(*keys.game), Fingerprint(*mouse.game)) << "40 frames later";
  // A thing that refuses leaves the screen and its panels where they were.
  const std::string after = Fingerprint(*mouse.game);
  auto screens = [](const std::string& f) { return f.substr(0, f.find(" start ")); };
  if (c.acts)
    EXPECT_NE(after, before) << "the click did nothing";
  else
    EXPECT_EQ(screens(after), screens(before)) << "the click did something";
}

TEST(NavigationTest, AKeyPressOnAThingIsTheMouseClickOnIt) {
  auto menu = [](TestGame&) {};
  auto levels = [](TestGame& t) { Choose(t, 1); };
  auto quick = [](TestGame& t) { Choose(t, 2); };
  auto settings = [](TestGame& t) { Choose(t, 3); };
  auto quit = [](TestGame& t) { Choose(t, 6); };
  auto board = [](TestGame& t) {
    StartBoardByMouse(t);
    t.RunUntil([](Game& g) { return g.layout.OffsetY < 700; }, 1200);
  };
  const ClickCase cases[] = {
      {"START", menu, 1},
      {"SETTINGS", menu, 3},
      {"QUIT", menu, 6},
      {"level 1", levels, 1},
      {"a locked level", levels, 2, false},
      {"the level select's close mark", levels, 0},
      {"HARD", quick, 3},
      {"the quick game's close mark", quick, 5},
      {"the language row", settings, 1},
      {"the music row", settings, 2},
      {"the window size row in full screen", settings, 5, false},
      {"apply", settings, 6},
      {"cancel", settings, 7},
      {"help's close mark", [](TestGame& t) { Choose(t, 4); }, 1},
      {"quit: NO", quit, 2},
      {"quit: YES", quit, 1},
      {"RESTART", ToInGameMenu, 2},
      {"in-game quit: YES", ToInGameQuit, 1},
      {"level finished: NEXT", [](TestGame& t) { ToLevelFinished(t, 9); }, 1},
      {"level finished: a grey NEXT", [](TestGame& t) { ToLevelFinished(t, 0); }, 1, false},
      {"level finished: MENU", [](TestGame& t) { ToLevelFinished(t, 9); }, 3},
      {"a tile", board, 2 * kColumnStride + 1},
      {"the menu button", board, kMenuButton},
  };
  auto keys = AtMainMenu();
  auto mouse = AtMainMenu();
  for (const ClickCase& c : cases) ExpectKeyPressIsTheClick(*keys, *mouse, c);
}

// ------------------------------------------------ mouse and keys together ----

TEST(NavigationTest, TheLastDeviceUsedDecides) {
  auto t = AtMainMenu();
  Game& g = *t->game;
  t->Frames(1);
  EXPECT_TRUE(Shows(*t, SpritePointer));
  EXPECT_FALSE(g.nav.Shown);

  t->TapKey(Key::Down);  // the pointer is on nothing: the focus shows on START
  EXPECT_TRUE(g.nav.Shown);
  EXPECT_EQ(Focused(g), 1);
  EXPECT_EQ(g.menus.MainMenu.CurrentButton, 1);
  t->Frames(1);
  EXPECT_FALSE(Shows(*t, SpritePointer)) << "the focus is the pointer now";

  // The mouse moves onto HELP: the focus goes, HELP lights under the pointer.
  const ButtonRecord& help = g.menus.MainMenuButtons[4];
  t->MoveMouse((help.Left + help.Right) / 2, (help.Top + help.Bottom) / 2);
  EXPECT_FALSE(g.nav.Shown);
  EXPECT_EQ(g.menus.MainMenu.CurrentButton, 4);
  t->Frames(1);
  EXPECT_TRUE(Shows(*t, SpritePointer));

  // A key takes over from what the pointer is on.
  t->TapKey(Key::Down);
  EXPECT_TRUE(g.nav.Shown);
  EXPECT_EQ(Focused(g), 5);
  EXPECT_EQ(g.menus.MainMenu.CurrentButton, 5);

  // From nothing under the pointer, Return only shows the focus; the next
  // one clicks.
  t->MoveMouse(1, 1);
  EXPECT_EQ(g.menus.MainMenu.CurrentButton, 0);
  t->TapKey(Key::Activate);
  EXPECT_TRUE(g.nav.Shown);
  EXPECT_EQ(g.menus.MainMenu.SlideCounter, 0);
  EXPECT_EQ(Focused(g), 5);
  t->TapKey(Key::Activate);
  EXPECT_EQ(g.menus.MainMenu.SlideCounter, -kSlideFrames);
  EXPECT_TRUE(t->RunUntil([](Game& game) { return game.shell.ScreenState == Credits; }, 100));

  // A held Return clicks once, as a held mouse button does.
  ASSERT_TRUE(RunToRest(*t, g.menus.Credits));
  t->host->HoldKey(Key::Activate, true);
  t->Frames(3);
  EXPECT_EQ(g.menus.Credits.SlideCounter, -kSlideFrames + 2);
  ASSERT_TRUE(t->RunUntil([](Game& game) { return game.shell.ScreenState == MainMenu; }, 100));
  ASSERT_TRUE(RunToRest(*t, g.menus.MainMenu));
  t->Frames(5);
  EXPECT_EQ(g.menus.MainMenu.SlideCounter, 0) << "still held: no second click";
  t->host->HoldKey(Key::Activate, false);
  t->Frames(1);
  EXPECT_EQ(g.menus.MainMenu.SlideCounter, 0) << "letting go clicks nothing";
}

// ---------------------------------------------------------- the board ----

TEST(NavigationTest, TheBoardsFocusStartsLowAndStaysOnItsTileWhileTheBoardMoves) {
  test::PlayFixture f;
  f.StartLevel(1);
  Game& g = f.game();
  PlayState& play = f.play();
  // Most of the board is on the screen.
  ASSERT_TRUE(f.tg.RunUntil([](Game& game) { return game.layout.OffsetY < 500; }, 2000));

  f.tg.TapKey(Key::Down);  // shows the focus
  const std::int64_t first = Focused(g);
  ASSERT_NE(first, kNoFocus);
  const std::int64_t c = first / kColumnStride, r = first % kColumnStride;
  const BoardCell& cell = play.Cell(c, r);
  EXPECT_LE(cell.CellBottom, g.layout.ScreenHeight) << "wholly on the screen";
  EXPECT_TRUE(r == play.LastRow || play.Cell(c, r + 1).CellBottom > g.layout.ScreenHeight)
      << "in the lowest such row";
  EXPECT_EQ(c, play.LastColumn / 2) << "in the middle (the left one of two)";
  ASSERT_GE(r, 3);

  // Up one row; the board rises a few pixels: the focus stays on its tile.
  f.tg.TapKey(Key::Up);
  ASSERT_EQ(Focused(g), c * kColumnStride + r - 1);
  const std::int64_t kind = play.Cell(c, r - 1).Kind;
  f.tg.Frames(20);
  EXPECT_EQ(Focused(g), c * kColumnStride + r - 1);

  // Its neighbour below goes in a triple: the tile falls one row, and the
  // focus with it.
  const std::int64_t other =
      kind == g.assets.TileSprites[0] ? g.assets.TileSprites[1] : g.assets.TileSprites[0];
  play.Cell(c, r).Kind = other;
  play.Cell(0, r - 3).Kind = other;
  play.Cell(play.LastColumn, r - 3).Kind = other;
  PlayingClick(g, f.CentreX(c, r), f.CentreY(c, r));
  PlayingClick(g, f.CentreX(0, r - 3), f.CentreY(0, r - 3));
  PlayingClick(g, f.CentreX(play.LastColumn, r - 3), f.CentreY(play.LastColumn, r - 3));
  ASSERT_NE(play.Falling, 0);
  ASSERT_TRUE(f.tg.RunUntil([](Game& game) { return game.play.Falling == 0; }, 200));
  EXPECT_EQ(Focused(g), c * kColumnStride + r);
  EXPECT_EQ(play.Cell(c, r).Kind, kind);

  // Return selects the focused tile, as a click on it does.
  f.tg.TapKey(Key::Activate);
  ASSERT_EQ(play.Selection.Count, 1);
  EXPECT_EQ(play.Selection[0], (CellPosition{c, r}));
}

TEST(NavigationTest, StartOpensTheInGameMenuOnTheBoardAndResumes) {
  test::PlayFixture f;
  f.StartLevel(1);
  Game& g = f.game();
  f.tg.TapKey(Key::Pause);
  EXPECT_EQ(g.shell.ScreenState, InGameMenu);
  ASSERT_TRUE(RunToRest(f.tg, g.menus.InGameMenu));
  f.tg.TapKey(Key::Pause);
  EXPECT_TRUE(f.tg.RunUntil([](Game& game) { return game.shell.ScreenState == Playing; }, 60));
  // Elsewhere it does nothing.
  EnterMainMenu(g);
  ASSERT_TRUE(RunToRest(f.tg, g.menus.MainMenu));
  f.tg.TapKey(Key::Pause);
  f.tg.Frames(5);
  EXPECT_EQ(g.shell.ScreenState, MainMenu);
  EXPECT_EQ(g.shell.QuitRequested, 0);
}

// ------------------------------------------- a whole level with keys ----

// A player with a keyboard: it sees the board as the screen shows it and
// moves the focus with the arrows (Tab where they cannot reach).
class KeyPlayer {
 public:
  explicit KeyPlayer(TestGame& t) : t_(t) {}
  Game& game() { return *t_.game; }

  bool Await(std::int64_t state, int frames = 600) {
    return t_.RunUntil([state](Game& g) { return g.shell.ScreenState == state; }, frames);
  }
  void Tap(Key key) { t_.TapKey(key); }

  // Moves the focus onto the thing with this id; false if it never got there.
  bool FocusOn(std::int64_t id) {
    for (int taps = 0; taps < 300; ++taps) {
      if (game().shell.ScreenState != Playing) return false;
      const std::int64_t at = Focused(game());
      if (at == id) return true;
      Key key = Key::Next;
      if (at != kMenuButton && at != kNoFocus && taps < 60) {
        const std::int64_t c = at / kColumnStride, r = at % kColumnStride;
        const std::int64_t tc = id / kColumnStride, tr = id % kColumnStride;
        key = c != tc ? (c < tc ? Key::Right : Key::Left) : (r < tr ? Key::Down : Key::Up);
      }
      Tap(key);
      if (Focused(game()) == at && key != Key::Next) Tap(Key::Next);  // blocked: go round
    }
    return false;
  }

  // Collects a triple of tiles wholly on the screen, the highest first;
  // false when there is none.
  bool CollectTriple() {
    const PlayState& play = game().play;
    std::map<std::int64_t, std::vector<std::int64_t>> seen;
    for (std::int64_t r = 0; r <= play.LastRow; ++r)
      for (std::int64_t c = 0; c <= play.LastColumn; ++c) {
        const BoardCell& cell = play.Cell(c, r);
        if (cell.Kind != 0 && cell.CellTop >= 0 && cell.CellBottom <= game().layout.ScreenHeight)
          seen[cell.Kind].push_back(c * kColumnStride + r);
      }
    const std::vector<std::int64_t>* best = nullptr;
    for (const auto& [kind, ids] : seen)
      if (ids.size() >= 3 && (best == nullptr || ids[0] % kColumnStride < (*best)[0] % kColumnStride))
        best = &ids;
    if (best == nullptr) return false;
    const std::vector<std::int64_t> triple(best->begin(), best->begin() + 3);
    for (std::int64_t id : triple) {
      if (!FocusOn(id)) return game().shell.ScreenState != Playing;
      Tap(Key::Activate);
    }
    return true;
  }

 private:
  TestGame& t_;
};

TEST(NavigationTest, ALevelIsPlayedFromTheMainMenuToItsResultWithKeysAlone) {
  auto t = AtMainMenu();
  KeyPlayer player(*t);
  Game& g = *t->game;
  player.Tap(Key::Down);  // shows the focus on START
  player.Tap(Key::Activate);
  ASSERT_TRUE(player.Await(LevelSelect));
  ASSERT_TRUE(RunToRest(*t, g.menus.LevelSelect));
  EXPECT_EQ(Focused(g), 1);
  player.Tap(Key::Activate);
  ASSERT_TRUE(player.Await(Playing));
  EXPECT_EQ(g.levels.CurrentColumn, 0);
  EXPECT_EQ(g.levels.CurrentRow, 0);

  int triples = 0;
  for (int frames = 0; g.shell.ScreenState == Playing && frames < 40000; ++frames) {
    if (g.play.Falling == 0 && player.CollectTriple())
      ++triples;
    else
      t->Frames(1);
  }
  ASSERT_EQ(g.shell.ScreenState, LevelFinished);
  EXPECT_GE(g.play.Collected, 9) << triples << " triples";  // one star on level 1
  EXPECT_GE(g.levels.At(0, 0).BestStars, 1);

  // MENU, the last button, with the keys: back to the main menu.
  ASSERT_TRUE(RunToRest(*t, g.play.FinishedPanel));
  player.Tap(Key::Previous);
  EXPECT_EQ(Focused(g), 3);
  player.Tap(Key::Activate);
  EXPECT_TRUE(player.Await(MainMenu));
}

}  // namespace
}  // namespace orl
