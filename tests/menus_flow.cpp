// The title sequence and the menu screens driven frame by frame with
// scripted mouse and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "menus_fixture.h"

namespace orl {
namespace {

using menus_test::Centre;
using menus_test::ClickOn;
using menus_test::RunToRest;
using menus_test::RunToState;
using menus_test::StartToMainMenu;
using platform::Key;
using test::TestGame;

// Whether a sprite was drawn in the frame flipped last (the one before the
// frame that ran last).
bool Shown(const TestGame& t, int sprite) {
  const auto& calls = t.host->lastFrameCalls();
  return std::any_of(calls.begin(), calls.end(),
                     [sprite](const auto& c) { return c.sprite == sprite; });
}

// Frames in which the left button is held down at (x, y).
void HoldLeft(TestGame& t, std::int64_t x, std::int64_t y, int frames) {
  platform::InputFrame frame;
  frame.mouseX = x;
  frame.mouseY = y;
  frame.leftButton = true;
  for (int i = 0; i < frames; ++i) t.host->QueueFrame(frame);
  t.Frames(frames);
}

// Clicks a main menu button and runs until its screen is current.
void Choose(TestGame& t, int slot, std::int64_t state) {
  ClickOn(t, t.game->menus.MainMenuButtons[slot]);
  ASSERT_TRUE(RunToState(t, state)) << "slot " << slot;
}

TEST(TitleSequence, SplashThenStillLogoThenShrinkWithTheMainMenuSlidingUp) {
  TestGame t(menus_test::MenuOptions());
  menus_test::WriteLanguages(t);
  ASSERT_TRUE(t.Start());
  Game& g = *t.game;
  const std::int64_t logoY = g.layout.LogoY;
  const std::int64_t logoStep = g.layout.LogoStep;

  t.Frames(100);
  EXPECT_EQ(g.shell.ScreenState, Splash);
  EXPECT_TRUE(Shown(t, SpriteSplash));
  EXPECT_FALSE(Shown(t, SpritePointer));
  t.Frames(1);  // the 101st splash frame hands over and counts as the intro's first
  EXPECT_EQ(g.shell.ScreenState, TitleIntro);
  EXPECT_EQ(g.menus.TitleFrameCount, 1);
  EXPECT_FALSE(g.sprites().Exists(SpriteSplash));

  t.TapKey(Key::Escape);  // nothing during the intro
  t.Frames(98);
  EXPECT_EQ(g.shell.QuitRequested, 0);
  EXPECT_EQ(g.menus.TitleFrameCount, 100);
  EXPECT_EQ(g.layout.LogoPct, 50);
  EXPECT_EQ(g.menus.MainMenu.Y, 1081);
  EXPECT_FALSE(Shown(t, SpritePointer));

  t.Frames(1);
  EXPECT_EQ(g.layout.LogoPct, 49);
  EXPECT_EQ(g.layout.LogoY, logoY - logoStep);
  EXPECT_EQ(g.menus.MainMenu.Y, 1081 - 27);
  EXPECT_EQ(g.menus.MainMenuButtons[1].Y, 1081 + 120 - 27);

  t.Frames(24);
  EXPECT_EQ(g.shell.ScreenState, TitleIntro);
  EXPECT_EQ(g.layout.LogoPct, 25);
  EXPECT_EQ(g.layout.LogoY, logoY - 25 * logoStep);
  EXPECT_EQ(g.sprites().Width(SpriteLogo), 19 * 25);
  EXPECT_EQ(g.layout.LogoX, 960 - (19 * 25) / 2);
  EXPECT_EQ(g.menus.MainMenu.Y, 406);
  // Still relative to the panel: the START pill's top row is 650 x 260 /
  // 1404 + 66 x 8 / 132 = 120 + 4 below the panel's top.
  EXPECT_EQ(g.menus.MainMenuButtons[1].Top, 120 + 4 - 1);

  t.Frames(1);  // the intro's 126th frame
  EXPECT_EQ(g.shell.ScreenState, MainMenu);
  EXPECT_EQ(g.menus.TitleFrameCount, 0);
  EXPECT_EQ(g.menus.MainMenu.SlideCounter, 0);
  EXPECT_EQ(g.menus.MainMenuButtons[1].Top, 526 + 4 - 1);
  EXPECT_EQ(g.menus.MainMenuButtons[6].Bottom, 896 + 62);  // after row 61.5 of the picture
  t.Frames(2);  // a frame is shown by the next frame's flip
  EXPECT_TRUE(Shown(t, SpritePointer));
  EXPECT_EQ(t.host->lastFrameCalls().back().sprite, SpritePointer);
}

TEST(MenuInput, APointerOnAnEdgeChoosesNothing) {
  TestGame t(menus_test::MenuOptions());
  StartToMainMenu(t);
  Game& g = *t.game;
  const ButtonRecord help = g.menus.MainMenuButtons[4];
  const auto [x, y] = Centre(help);
  const struct {
    std::int64_t x, y, expected;
  } points[] = {{help.Left, y, 0},       {help.Left + 1, y, 4},  {help.Right, y, 0},
                {help.Right - 1, y, 4},  {x, help.Top, 0},       {x, help.Top + 1, 4},
                {x, help.Bottom, 0},     {x, help.Bottom - 1, 4}};
  for (const auto& p : points) {
    t.MoveMouse(p.x, p.y);
    EXPECT_EQ(g.menus.MainMenu.CurrentButton, p.expected) << p.x << "," << p.y;
    EXPECT_EQ(g.menus.MainMenuButtons[4].Sprite, p.expected ? 48 : 47);
  }
  t.Click(help.Left, y);
  EXPECT_EQ(g.menus.MainMenu.SlideCounter, 0);
  EXPECT_EQ(g.shell.ScreenState, MainMenu);

  // Between and on the edges of YES and NO nothing is chosen.
  Choose(t, 6, QuitConfirm);
  ASSERT_TRUE(RunToRest(t, g.menus.Quit));
  const ButtonRecord yes = g.menus.QuitAreas[1];
  const ButtonRecord no = g.menus.QuitAreas[2];
  for (const auto& p : {std::pair{yes.Right, Centre(yes).second}, std::pair{(yes.Right + no.Left) / 2, Centre(yes).second},
                        std::pair{no.Left, Centre(no).second}, std::pair{Centre(no).first, no.Bottom}}) {
    t.MoveMouse(p.first, p.second);
    EXPECT_EQ(g.menus.Quit.CurrentButton, 0);
  }
  t.Click((yes.Right + no.Left) / 2, Centre(yes).second);
  EXPECT_EQ(g.shell.QuitRequested, 0);
  EXPECT_EQ(g.menus.Quit.SlideCounter, 0);
}

TEST(MenuInput, NothingLightsWhileSlidingAndTheMenuReturnsUnlit) {
  TestGame t(menus_test::MenuOptions());
  StartToMainMenu(t);
  Game& g = *t.game;
  const ButtonRecord start = g.menus.MainMenuButtons[1];
  Choose(t, 4, Help);
  EXPECT_EQ(g.menus.MainMenuButtons[4].Sprite, 48);  // lit when chosen
  ASSERT_TRUE(RunToRest(t, g.menus.Help));
  t.TapKey(Key::Escape);
  ASSERT_TRUE(RunToState(t, MainMenu));
  EXPECT_EQ(g.menus.MainMenu.CurrentButton, 0);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(g.menus.MainMenuButtons[i].Sprite, 41 + 2 * (i - 1));

  // The pointer waits on START while the menu slides in.
  const auto [x, y] = Centre(start);
  t.host->MoveMouse(x, y);
  int slidingFrames = 0;
  while (g.menus.MainMenu.SlideCounter != 0) {
    EXPECT_EQ(g.menus.MainMenu.CurrentButton, 0);
    EXPECT_EQ(g.menus.MainMenuButtons[1].Sprite, 41);
    t.Frames(1);
    ++slidingFrames;
  }
  EXPECT_EQ(slidingFrames, 25);
  EXPECT_EQ(g.menus.MainMenu.CurrentButton, 1);  // the first frame at rest
  EXPECT_EQ(g.menus.MainMenuButtons[1].Sprite, 42);
  EXPECT_EQ(g.menus.MainMenu.Y, 406);

  // A click while a panel slides does nothing.
  Choose(t, 5, Credits);
  ClickOn(t, g.menus.CreditsBackArea[1]);
  EXPECT_GT(g.menus.Credits.SlideCounter, 0);
  ASSERT_TRUE(RunToRest(t, g.menus.Credits));
  t.Frames(5);
  EXPECT_EQ(g.shell.ScreenState, Credits);
}

TEST(MenuInput, AHeldButtonActsOnceInTheFrameItGoesDown) {
  TestGame t(menus_test::MenuOptions());
  StartToMainMenu(t);
  Game& g = *t.game;
  const auto [hx, hy] = Centre(g.menus.MainMenuButtons[4]);

  // Pressed away from every button, then moved onto HELP and released.
  HoldLeft(t, 5, 5, 3);
  HoldLeft(t, hx, hy, 20);
  t.MoveMouse(hx, hy);
  EXPECT_EQ(g.menus.MainMenu.CurrentButton, 4);
  EXPECT_EQ(g.menus.MainMenu.SlideCounter, 0);
  EXPECT_EQ(g.shell.ScreenState, MainMenu);

  // Pressed on HELP and held while the help panel comes and rests; moving
  // onto its close mark with the button still down does nothing.
  HoldLeft(t, hx, hy, 30);
  EXPECT_EQ(g.shell.ScreenState, Help);
  HoldLeft(t, hx, hy, 25);
  ASSERT_EQ(g.menus.Help.SlideCounter, 0);
  const auto [cx, cy] = Centre(g.menus.HelpBackArea[1]);
  HoldLeft(t, cx, cy, 10);
  EXPECT_EQ(g.menus.Help.SlideCounter, 0);
  t.MoveMouse(cx, cy);  // released
  t.Click(cx, cy);
  EXPECT_LT(g.menus.Help.SlideCounter, 0);
}

TEST(MenuInput, EscapeWaitsForRestExceptOnTheMainMenu) {
  TestGame t(menus_test::MenuOptions());
  StartToMainMenu(t);
  Game& g = *t.game;
  Choose(t, 4, Help);
  t.TapKey(Key::Escape);  // while sliding in
  ASSERT_TRUE(RunToRest(t, g.menus.Help));
  t.Frames(3);
  EXPECT_EQ(g.shell.ScreenState, Help);
  // Twice quickly: one slide-out, and the panel comes back to its place.
  t.TapKey(Key::Escape);
  t.TapKey(Key::Escape);
  ASSERT_TRUE(RunToState(t, MainMenu));
  EXPECT_EQ(g.menus.Help.Y, 1081);
  EXPECT_EQ(g.menus.MainMenu.SlideCounter, 25);

  // On the main menu Escape ends the program at once, even while it slides.
  t.TapKey(Key::Escape);
  EXPECT_EQ(g.shell.QuitRequested, 1);
  EXPECT_EQ(g.shell.ScreenState, MainMenu);
}

TEST(MainMenu, EachButtonOpensItsScreenWhenTheSlideOutEnds) {
  TestGame t(menus_test::MenuOptions());
  StartToMainMenu(t);
  Game& g = *t.game;
  const std::array<std::int64_t, 7> screens = {0, LevelSelect, QuickGame, Settings,
                                               Help, Credits, QuitConfirm};
  for (int slot = 1; slot <= 6; ++slot) {
    g.levels.CurrentColumn = 3;
    g.levels.CurrentRow = 2;
    g.menus.Quit.CurrentButton = 2;
    ClickOn(t, g.menus.MainMenuButtons[slot]);  // press and release: two frames
    t.Frames(23);
    EXPECT_EQ(g.shell.ScreenState, MainMenu) << slot;
    t.Frames(1);
    ASSERT_EQ(g.shell.ScreenState, screens[static_cast<std::size_t>(slot)]) << slot;
    EXPECT_EQ(g.menus.MainMenu.Y, 1081);
    EXPECT_EQ(g.menus.MainMenu.CurrentButton, 0);
    if (slot == 1) {
      EXPECT_EQ(g.levels.CurrentColumn, 0);
      EXPECT_EQ(g.levels.CurrentRow, 0);
    }
    if (slot == 6) {
      EXPECT_EQ(g.menus.Quit.CurrentButton, 0);
    }
    t.Frames(30);
    t.TapKey(Key::Escape);  // every one of them returns to the main menu
    ASSERT_TRUE(RunToState(t, MainMenu)) << slot;
    ASSERT_TRUE(RunToRest(t, g.menus.MainMenu));
  }
}

TEST(LevelSelect, CloseMarkLockedLevelsAndStartingLevelOne) {
  TestGame t(menus_test::MenuOptions());
  StartToMainMenu(t);
  Game& g = *t.game;
  Choose(t, 1, LevelSelect);
  ASSERT_TRUE(RunToRest(t, g.menus.LevelSelect));
  const LevelRecord& two = g.levels.At(1, 0);
  ASSERT_NE(two.Locked, 0);
  t.Click((two.HitLeft + two.HitRight) / 2, (two.HitTop + two.HitBottom) / 2);
  EXPECT_EQ(g.menus.LevelSelect.SlideCounter, 0);
  const LevelRecord& one = g.levels.At(0, 0);
  t.Click(one.HitRight, (one.HitTop + one.HitBottom) / 2);  // on the edge
  EXPECT_EQ(g.menus.LevelSelect.SlideCounter, 0);
  t.Click(one.HitRight + 2, (one.HitTop + one.HitBottom) / 2);  // between cells
  EXPECT_EQ(g.menus.LevelSelect.SlideCounter, 0);

  ClickOn(t, g.menus.LevelSelectBackArea[1]);
  EXPECT_EQ(g.menus.PendingStart, 0);
  ASSERT_TRUE(RunToState(t, MainMenu));
  ASSERT_TRUE(RunToRest(t, g.menus.MainMenu));

  g.play.GameMode = 3;
  Choose(t, 1, LevelSelect);
  ASSERT_TRUE(RunToRest(t, g.menus.LevelSelect));
  t.Click((one.HitLeft + one.HitRight) / 2, (one.HitTop + one.HitBottom) / 2);
  EXPECT_EQ(g.menus.PendingStart, 1);
  EXPECT_EQ(g.play.GameMode, 0);
  ASSERT_TRUE(RunToState(t, GetReady, 30));
  EXPECT_EQ(g.menus.LevelSelect.Y, 1081);
}

TEST(QuickGame, ADifficultyStartsItsBoardAndTheCloseMarkNeverDoes) {
  TestGame t(menus_test::MenuOptions());
  StartToMainMenu(t);
  Game& g = *t.game;
  Choose(t, 2, QuickGame);
  EXPECT_EQ(g.menus.QuickGame.CurrentButton, 0);
  ASSERT_TRUE(RunToRest(t, g.menus.QuickGame));
  t.MoveMouse(Centre(g.menus.QuickGameButtons[4]).first, Centre(g.menus.QuickGameButtons[4]).second);
  EXPECT_EQ(g.menus.QuickGameButtons[4].Sprite, 77);
  t.Click(5, 5);  // on no button: nothing
  EXPECT_EQ(g.menus.QuickGame.SlideCounter, 0);
  ClickOn(t, g.menus.QuickGameButtons[5]);
  EXPECT_EQ(g.menus.PendingStart, 0);
  ASSERT_TRUE(RunToState(t, MainMenu));
  ASSERT_TRUE(RunToRest(t, g.menus.MainMenu));

  Choose(t, 2, QuickGame);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(g.menus.QuickGameButtons[i].Sprite, 70 + 2 * (i - 1));
  ASSERT_TRUE(RunToRest(t, g.menus.QuickGame));
  ClickOn(t, g.menus.QuickGameButtons[4]);
  EXPECT_EQ(g.play.GameMode, 4);
  EXPECT_EQ(g.menus.PendingStart, 1);
  ASSERT_TRUE(RunToState(t, GetReady, 30));
}

TEST(QuitConfirm, YesEndsAtOnceNoAndEscapeGoBack) {
  TestGame t(menus_test::MenuOptions());
  StartToMainMenu(t);
  Game& g = *t.game;
  Choose(t, 6, QuitConfirm);
  ClickOn(t, g.menus.QuitAreas[1]);  // while sliding in: nothing
  EXPECT_EQ(g.shell.QuitRequested, 0);
  ASSERT_TRUE(RunToRest(t, g.menus.Quit));
  ClickOn(t, g.menus.QuitAreas[2]);
  ASSERT_TRUE(RunToState(t, MainMenu));
  ASSERT_TRUE(RunToRest(t, g.menus.MainMenu));
  Choose(t, 6, QuitConfirm);
  ASSERT_TRUE(RunToRest(t, g.menus.Quit));
  t.TapKey(Key::Escape);
  ASSERT_TRUE(RunToState(t, MainMenu));
  ASSERT_TRUE(RunToRest(t, g.menus.MainMenu));
  Choose(t, 6, QuitConfirm);
  ASSERT_TRUE(RunToRest(t, g.menus.Quit));
  const auto [x, y] = Centre(g.menus.QuitAreas[1]);
  t.host->MoveMouse(x, y);
  t.host->PressLeft();
  t.Frames(1);
  EXPECT_EQ(g.shell.QuitRequested, 1);
  EXPECT_EQ(g.menus.Quit.SlideCounter, 0);
  EXPECT_EQ(g.shell.ScreenState, QuitConfirm);
}

TEST(HelpAndCredits, OnlyTheCloseMarkReacts) {
  TestGame t(menus_test::MenuOptions());
  StartToMainMenu(t);
  Game& g = *t.game;
  for (const auto& [slot, state, panel, area] :
       {std::tuple{4, Help, &g.menus.Help, &g.menus.HelpBackArea},
        std::tuple{5, Credits, &g.menus.Credits, &g.menus.CreditsBackArea}}) {
    Choose(t, slot, state);
    ASSERT_TRUE(RunToRest(t, *panel));
    t.Click(panel->X + 200, panel->Y + 300);  // on the text
    t.Click((*area)[1].Left, Centre((*area)[1]).second);
    EXPECT_EQ(panel->SlideCounter, 0);
    ClickOn(t, (*area)[1]);
    ASSERT_TRUE(RunToState(t, MainMenu));
    ASSERT_TRUE(RunToRest(t, g.menus.MainMenu));
  }
}

TEST(InGameMenu, ResumeRestartQuitAndTheConfirmation) {
  TestGame t(menus_test::MenuOptions());
  StartToMainMenu(t);
  Game& g = *t.game;
  Choose(t, 1, LevelSelect);
  ASSERT_TRUE(RunToRest(t, g.menus.LevelSelect));
  const LevelRecord& one = g.levels.At(0, 0);
  t.Click((one.HitLeft + one.HitRight) / 2, (one.HitTop + one.HitBottom) / 2);
  ASSERT_TRUE(RunToState(t, Playing, 200));
  const std::int64_t channel = g.audio.MusicChannel;
  const std::int64_t track = g.audio.GameTrack;

  t.TapKey(Key::Escape);
  ASSERT_EQ(g.shell.ScreenState, InGameMenu);
  EXPECT_EQ(g.menus.InGameMenu.CurrentButton, 0);
  t.TapKey(Key::Escape);  // while sliding in: nothing
  ASSERT_TRUE(RunToRest(t, g.menus.InGameMenu));
  EXPECT_EQ(g.shell.ScreenState, InGameMenu);
  EXPECT_EQ(g.menus.InGameMenu.Y, 1081 - 25 * 32);
  EXPECT_TRUE(Shown(t, SpriteDim));
  t.TapKey(Key::Escape);  // RESUME
  EXPECT_EQ(g.menus.InGameMenu.CurrentButton, 1);
  ASSERT_TRUE(RunToState(t, Playing, 30));
  EXPECT_EQ(g.menus.InGameMenu.CurrentButton, 0);

  // RESTART deals the board again with the track going on.
  t.TapKey(Key::Escape);
  ASSERT_TRUE(RunToRest(t, g.menus.InGameMenu));
  t.host->ClearSoundCalls();
  ClickOn(t, g.menus.InGameButtons[2]);
  ASSERT_TRUE(RunToState(t, GetReady, 30));
  EXPECT_EQ(g.play.KeepMusic, 0);
  EXPECT_EQ(g.audio.MusicChannel, channel);
  for (const auto& call : t.host->soundCalls())
    EXPECT_NE(call.kind, platform::headless::SoundCall::Play);
  ASSERT_TRUE(RunToState(t, Playing, 200));

  // QUIT, then NO: back in the in-game menu with nothing chosen.
  t.TapKey(Key::Escape);
  ASSERT_TRUE(RunToRest(t, g.menus.InGameMenu));
  ClickOn(t, g.menus.InGameButtons[3]);
  ASSERT_TRUE(RunToState(t, InGameQuitConfirm, 30));
  EXPECT_EQ(g.menus.InGameQuit.CurrentButton, 0);
  ASSERT_TRUE(RunToRest(t, g.menus.InGameQuit));
  EXPECT_EQ(g.menus.InGameQuit.Y, 1081 - 25 * 31);
  ClickOn(t, g.menus.InGameQuitAreas[2]);
  ASSERT_TRUE(RunToState(t, InGameMenu, 30));
  EXPECT_EQ(g.menus.InGameMenu.CurrentButton, 0);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(g.menus.InGameButtons[i].Sprite, 53 + 2 * (i - 1));

  // QUIT again, then YES: the menu music, then the main menu.
  ASSERT_TRUE(RunToRest(t, g.menus.InGameMenu));
  ClickOn(t, g.menus.InGameButtons[3]);
  ASSERT_TRUE(RunToState(t, InGameQuitConfirm, 30));
  EXPECT_EQ(g.menus.InGameQuit.CurrentButton, 0);
  ASSERT_TRUE(RunToRest(t, g.menus.InGameQuit));
  t.host->ClearSoundCalls();
  ClickOn(t, g.menus.InGameQuitAreas[1]);
  EXPECT_EQ(g.play.PlayEnabled, 0);
  EXPECT_EQ(t.host->ChannelSound(g.audio.MusicChannel), SoundMusic1);
  EXPECT_NE(t.host->ChannelStatus(channel), platform::SoundStatus::Playing);
  EXPECT_EQ(track, g.audio.GameTrack);
  ASSERT_TRUE(RunToState(t, MainMenu, 30));
  EXPECT_EQ(g.menus.MainMenu.CurrentButton, 0);
  EXPECT_EQ(g.menus.MainMenu.SlideCounter, 25);
}

// The playing backdrop is not in memory through the menus; choosing a board
// brings it back while the menu slides out, and the board shows it.
TEST(Backdrop, ThePlayingBackdropRestsUntilABoardIsChosen) {
  test::TestGameOptions options;
  options.host.renderFrames = true;
  TestGame t(options);
  StartToMainMenu(t);
  EXPECT_FALSE(t.host->SpriteResident(SpriteBackground)) << "after the start-up";
  Choose(t, 1, LevelSelect);
  t.Frames(40);
  EXPECT_FALSE(t.host->SpriteResident(SpriteBackground)) << "in the level select";

  const LevelRecord& first = t.game->levels.At(0, 0);
  t.Click((first.HitLeft + first.HitRight) / 2, (first.HitTop + first.HitBottom) / 2);
  ASSERT_TRUE(RunToState(t, GetReady));
  t.Frames(2);
  ASSERT_TRUE(Shown(t, SpriteBackground));
  const std::int64_t middle = t.game->layout.ScreenHeight / 2;
  EXPECT_EQ(t.host->FramePixel(1, middle), t.host->SpritePixel(SpriteBackground, 1, middle));
  EXPECT_NE(t.host->FramePixel(1, middle), 0xff000000u) << "the backdrop, not black";
}

}  // namespace
}  // namespace orl
