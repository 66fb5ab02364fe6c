/*
 * Drives the main loop frame by frame through a test host and checks what it does with window
 * events, keys and inactivity. Most tests start a TestGame, queue an event or key on the host, run
 * a number of frames and then read the shell's state or the host's counters. Events take effect
 * only when a frame runs, so the frame counts are part of what is tested. The last test calls
 * RunGame itself, to see the exit status of a run that cannot start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/Run.h"
#include "support/TestGame.h"

namespace fs = std::filesystem;

namespace orl {
namespace {

using platform::Key;
using platform::WindowEvent;
using test::TestGame;
using test::TestGameOptions;

// The screen mode is chosen as a player's file would choose it, through preferences lying next to
// the program. The tests below treat 0 as the mode without a window, and 1 and 2 as window modes.
TestGameOptions InMode(int mode) {
  TestGameOptions options;
  options.host.parameters = {"/LOG"};
  options.prefsNextToProgram = "[Settings]\nGameScreen = " + std::to_string(mode) + "\n";
  return options;
}

TEST(MainLoop, InactiveFramesAdvanceNothing) {
  TestGame t;
  ASSERT_TRUE(t.Start());
  t.Frames(10);
  const std::int64_t state = t.game->shell.ScreenState;
  // Flips and sleep are compared with their values here, so what the start and the first ten
  // frames used is left out.
  const std::int64_t flips = t.host->flips();
  const std::int64_t slept = t.host->sleptMs();
  t.host->SetScreenActive(false);
  // Pressed while the screen is inactive, so it must not change the ScreenState.
  t.host->TapKey(Key::Escape);
  t.Frames(50);
  EXPECT_EQ(t.game->shell.ScreenState, state);
  // An inactive frame sleeps 100 ms, so the 50 frames add 5000 ms.
  EXPECT_EQ(t.host->sleptMs() - slept, 50 * 100);
  EXPECT_EQ(t.host->flips() - flips, 100);  // the frame's flip and the idle flip
  EXPECT_TRUE(t.host->pointerReleased());
  EXPECT_TRUE(t.host->lastFrameCalls().empty());
}

// Only active frames count towards the splash: 100 active, 20 inactive and 1 active make 121
// frames run, but the splash ends on its 101st.
TEST(MainLoop, TheSplashEndsAfterItsHundredAndFirstFrameEvenWhenDelayedByInactivity) {
  TestGame t;
  ASSERT_TRUE(t.Start());
  t.Frames(100);
  EXPECT_EQ(t.game->shell.ScreenState, Splash);
  t.host->SetScreenActive(false);
  t.Frames(20);
  t.host->SetScreenActive(true);
  EXPECT_EQ(t.game->shell.ScreenState, Splash);
  t.Frames(1);
  EXPECT_EQ(t.game->shell.ScreenState, TitleIntro);
}

TEST(MainLoop, CloseRequestEndsTheLoopAfterTheFrameInWindowModesOnly) {
  for (int mode : {0, 1, 2}) {
    TestGame t(InMode(mode));
    ASSERT_TRUE(t.Start());
    // Mode 0 ignores this event, while EndRequested in the next test ends the loop in every mode.
    t.host->SendWindowEvent(WindowEvent::CloseRequested);
    t.Frames(1);
    EXPECT_EQ(t.game->shell.QuitRequested, mode == 0 ? 0 : 1) << "mode " << mode;
  }
}

// A termination signal reaches the game as a request to end: in every mode
// and every screen the frame runs to its end, then the game saves.
TEST(MainLoop, ARequestToEndEndsTheLoopAfterTheFrameInEveryModeAndScreen) {
  const std::int64_t screens[] = {Splash,       TitleIntro, MainMenu,        LevelSelect,
                                  Settings,     GetReady,   Playing,         InGameMenu,
                                  LevelFinished, GameComplete};
  for (int mode : {0, 1, 2}) {
    TestGame t(InMode(mode));
    ASSERT_TRUE(t.Start());
    // One running game serves all the screens, so the state is set directly and whatever the
    // previous round changed is put back first.
    for (std::int64_t screen : screens) {
      t.game->shell.ScreenState = screen;
      t.game->shell.QuitRequested = 0;
      // Starts at 1 so that a handled N shows as 0.
      t.game->settings.Sounds = 1;
      // N in the same frame: its key is still handled (not in Settings, and
      // not when the screen is inactive, which this run also tries).
      platform::InputFrame frame;
      frame.screenActive = screen != Playing;
      frame.released.set(static_cast<std::size_t>(Key::N));
      frame.AddWindowEvent(WindowEvent::EndRequested);
      t.host->QueueFrame(frame);
      t.Frames(1);
      EXPECT_EQ(t.game->shell.QuitRequested, 1) << "mode " << mode << " screen " << screen;
      const bool keysRead = frame.screenActive && screen != Settings;
      EXPECT_EQ(t.game->settings.Sounds, keysRead ? 0 : 1) << "mode " << mode << " screen " << screen;
    }
  }
}

// IgnoreNextDeactivate works once: the first loss of focus uses it up and leaves the window alone,
// the second minimises it.
TEST(MainLoop, BorderlessFocusLossMinimisesUnlessAReopenJustHappened) {
  TestGame t(InMode(2));
  ASSERT_TRUE(t.Start());
  t.game->shell.IgnoreNextDeactivate = 1;
  t.host->SendWindowEvent(WindowEvent::Deactivated);
  t.Frames(1);
  EXPECT_FALSE(t.host->windowMinimised());
  EXPECT_EQ(t.game->shell.IgnoreNextDeactivate, 0);
  t.host->SendWindowEvent(WindowEvent::Deactivated);
  t.Frames(1);
  EXPECT_TRUE(t.host->windowMinimised());
}

// In mode 1 the first press releases the pointer and the second takes it back; in mode 0 the flag
// stays 0 throughout.
TEST(MainLoop, RightButtonTogglesThePointerOnlyInWindowModes) {
  for (int mode : {0, 1}) {
    TestGame t(InMode(mode));
    ASSERT_TRUE(t.Start());
    t.host->PressRight();
    t.Frames(2);
    EXPECT_EQ(t.game->shell.PointerReleased, mode == 1 ? 1 : 0);
    t.host->PressRight();
    t.Frames(2);
    EXPECT_EQ(t.game->shell.PointerReleased, 0);
  }
}

TEST(MainLoop, F2SavesTheFrameAsBmp) {
  TestGame t(InMode(0));
  ASSERT_TRUE(t.Start());
  t.Frames(3);
  t.TapKey(Key::F2);
  // The name comes from the host's clock, day first, unlike the log's name, which starts with the
  // year.
  const std::string path = t.game->shell.SaveTo + "Orlimen 07-03-2024 21-05-09.bmp";
  ASSERT_TRUE(fs::exists(path));
  const std::string bmp = test::ReadFile(path);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  t.Quit();
  EXPECT_NE(t.LogText().find("Saving screenshot:\t\tOK\n"), std::string::npos);
}

TEST(MainLoop, F2WithAnUnwritableFolderOnlyLogsFailed) {
  TestGame t(InMode(0));
  ASSERT_TRUE(t.Start());
  t.Frames(3);
  const std::string saveTo = t.game->shell.SaveTo;
  // The folder does not exist, so the picture cannot be written.
  t.game->shell.SaveTo = t.root + "/missing/folder/";
  t.TapKey(Key::F2);
  t.Frames(2);
  EXPECT_EQ(t.game->shell.QuitRequested, 0);
  // Put back before quitting, so that the saves at the end of the run go to the real folder.
  t.game->shell.SaveTo = saveTo;
  t.Quit();
  // The log file is already open in the old folder and keeps its lines.
  EXPECT_NE(t.LogText().find("Saving screenshot:\t\tFAILED\n"), std::string::npos);
}

TEST(MainLoop, ExitStatusIsZeroAfterAnErrorExit) {
  TestGameOptions options;
  // Without the pack the game cannot start: the player gets one error box, and the status is still
  // 0.
  options.withPack = false;
  TestGame t(options);
  EXPECT_EQ(RunGame(t.host->platform()), 0);
  EXPECT_EQ(t.host->messageBoxes().size(), 1u);
}

}  // namespace
}  // namespace orl
