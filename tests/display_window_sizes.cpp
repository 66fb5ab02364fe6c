// A window never opens larger than the desktop's work area: the settings
// offer only the sizes that fit, and a stored size that does not fit opens
// at the largest one that does, while the stored choice is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/WindowSizes.h"
#include "menus_fixture.h"

namespace orl {
namespace {

using menus_test::ClickOn;
using menus_test::CountLines;
using menus_test::RunToRest;
using menus_test::RunToState;
using test::TestGame;

enum Row { MusicRow = 2, ScreenRow = 4, SizeRow = 5, ApplyArea = 6 };

test::TestGameOptions OnDesktop(int mode, int resolution, platform::Size desktop,
                                std::optional<platform::Size> workArea = std::nullopt) {
  test::TestGameOptions options = menus_test::MenuOptions();
  options.prefsNextToProgram = "[Settings]\nLanguage = en_GB\nGameScreen = " +
                               std::to_string(mode) + "\nResolution = " +
                               std::to_string(resolution) + "\n";
  options.host.desktop = desktop;
  options.host.workArea = workArea;
  return options;
}

void OpenSettingsScreen(TestGame& t) {
  menus_test::StartToMainMenu(t);
  ClickOn(t, t.game->menus.MainMenuButtons[3]);
  ASSERT_TRUE(RunToState(t, Settings));
  ASSERT_TRUE(RunToRest(t, t.game->menus.Settings.Panel));
}

std::string ClosedLog(TestGame& t) {
  t.game->log.Close();
  return t.LogText();
}

TEST(WindowSizes, ASizeFitsWithRoomForTheTitleBar) {
  struct Case {
    platform::Size workArea;
    std::int64_t stored, opened;
  };
  const Case cases[] = {
      {{1920, 1080}, 4, 3},  // a window as large as the desktop has no room for its frame
      {{1920, 1040}, 3, 3},  {{1366, 768}, 4, 1}, {{1366, 740}, 4, 0}, {{1366, 768}, 0, 0},
      {{2560, 1400}, 9, 5},  {{3840, 2160}, 9, 8}, {{4096, 2304}, 9, 9}, {{800, 600}, 2, 0},
      {{1366, 768}, 12, 1},  // outside the list: the default, which fits
  };
  for (const Case& c : cases)
    EXPECT_EQ(FittingResolution(c.stored, c.workArea), c.opened)
        << c.workArea.width << "x" << c.workArea.height << " stored " << c.stored;
}

// On a desktop smaller than the smallest listed size with its frame, the
// window is as large as fits, in the listed sizes' 16:9 shape.
TEST(WindowSizes, ADesktopSmallerThanEveryListedSizeGetsTheLargestWindowThatFits) {
  struct Case {
    platform::Size workArea;
    platform::Size window;
  };
  const Case cases[] = {
      {{800, 600}, {784, 441}},    // limited by the width
      {{1024, 600}, {976, 549}},   // a netbook: limited by the height
      {{1024, 624}, {1008, 567}},  // one row short of 1024 x 576 with its frame
      {{1040, 624}, {1024, 576}},  // exactly room for the smallest listed size
      {{200, 100}, {320, 180}},    // never smaller than this
  };
  for (const Case& c : cases) {
    const platform::Size window = WindowSize(1, c.workArea);
    EXPECT_EQ(window.width, c.window.width) << c.workArea.width << "x" << c.workArea.height;
    EXPECT_EQ(window.height, c.window.height) << c.workArea.width << "x" << c.workArea.height;
    if (c.workArea.width >= 400) {
      EXPECT_TRUE(WindowFits(window.width, window.height, c.workArea));
    }
  }
}

TEST(WindowSizes, AStoredSizeTooLargeOpensAtTheLargestThatFitsAndIsKept) {
  TestGame t(OnDesktop(1, 4, {1366, 768}));  // 1920 x 1080 stored
  t.ToMainMenu();
  EXPECT_EQ(t.host->screenWidth(), 1280);
  EXPECT_EQ(t.host->screenHeight(), 720);
  EXPECT_EQ(t.game->settings.Resolution, 4);
  t.Quit();
  const std::string log = t.LogText();
  EXPECT_NE(log.find("ScreenHeight:\t\t768\nWindow too large (1920x1080):\t\t1280x720\n"),
            std::string::npos);
  EXPECT_NE(log.find("Opening screen (Windowed):\t\tOK\nScreenwidth:\t\t1280\nScreenheight:\t\t720\n"),
            std::string::npos);
  // A player back on a larger monitor gets the chosen size again.
  EXPECT_NE(test::ReadFile(t.gameDir + "Orlimen.prefs").find("Resolution = 4"), std::string::npos);
}

TEST(WindowSizes, AFittingSizeOpensAsStoredWithoutALogLine) {
  TestGame t(OnDesktop(1, 3, {1920, 1080}));
  t.ToMainMenu();
  EXPECT_EQ(t.host->screenWidth(), 1600);
  t.Quit();
  EXPECT_EQ(CountLines(t.LogText(), "Window too large"), 0);
}

// Every size the settings' window size row shows in one round, from the
// size the window has.
std::vector<std::int64_t> OfferedSizes(TestGame& t) {
  const SettingsScreenState& s = t.game->menus.Settings;
  std::vector<std::int64_t> offered = {s.PendingResolution};
  for (int i = 0; i < 12; ++i) {
    ClickOn(t, s.SettingsButtons[SizeRow]);
    if (s.PendingResolution == offered.front()) break;
    offered.push_back(s.PendingResolution);
  }
  return offered;
}

TEST(WindowSizes, OnASmallDesktopTheWindowFitsAndTheSettingsOfferItsSize) {
  TestGame t(OnDesktop(1, 1, {800, 600}));  // 1280 x 720 stored
  OpenSettingsScreen(t);
  EXPECT_EQ(t.host->screenWidth(), 784);
  EXPECT_EQ(t.host->screenHeight(), 441);
  Game& g = *t.game;
  const SettingsScreenState& s = g.menus.Settings;
  EXPECT_EQ(OfferedSizes(t), std::vector<std::int64_t>{0});
  EXPECT_EQ(WindowSizeText(g, s.PendingResolution), "784x441");
  EXPECT_EQ(WindowSizeText(g, 4), "784x441");  // what a stored 1920 x 1080 opens at
  // Applying without a change keeps the stored size and opens nothing.
  ClickOn(t, s.SettingsButtons[ApplyArea]);
  EXPECT_EQ(g.shell.IgnoreNextDeactivate, 0);
  EXPECT_EQ(g.settings.Resolution, 1);
  t.Quit();
  EXPECT_EQ(CountLines(t.LogText(), "Window too large (1280x720):\t\t784x441"), 1);
  EXPECT_NE(test::ReadFile(t.gameDir + "Orlimen.prefs").find("Resolution = 1"), std::string::npos);
}

TEST(WindowSizes, TheSettingsOfferOnlyTheSizesThatFit) {
  struct Case {
    platform::Size desktop;
    std::optional<platform::Size> workArea;
    std::vector<std::int64_t> offered;  // from the stored 1920 x 1080 on
  };
  const std::vector<Case> cases = {
      {{1366, 768}, std::nullopt, {1, 0}},
      {{1366, 768}, platform::Size{1366, 740}, {0}},  // a panel takes 28 rows
      {{1920, 1080}, platform::Size{1920, 1040}, {3, 0, 1, 2}},
      {{2560, 1440}, std::nullopt, {4, 5, 0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.desktop.width) + "x" + std::to_string(c.desktop.height));
    TestGame t(OnDesktop(1, 4, c.desktop, c.workArea));
    OpenSettingsScreen(t);
    EXPECT_EQ(OfferedSizes(t), c.offered);
  }
}

TEST(WindowSizes, ApplyingWithoutTouchingTheSizeKeepsTheStoredOne) {
  TestGame t(OnDesktop(1, 4, {1366, 768}));
  OpenSettingsScreen(t);
  Game& g = *t.game;
  ClickOn(t, g.menus.Settings.SettingsButtons[MusicRow]);
  ClickOn(t, g.menus.Settings.SettingsButtons[ApplyArea]);
  EXPECT_EQ(g.shell.IgnoreNextDeactivate, 0);  // nothing to reopen
  EXPECT_EQ(g.settings.Resolution, 4);
  ASSERT_TRUE(RunToState(t, MainMenu));
  EXPECT_EQ(CountLines(ClosedLog(t), "Opening screen"), 1);
}

TEST(WindowSizes, FromFullScreenToAWindowOpensTheFittingSizeAndKeepsTheStoredOne) {
  TestGame t(OnDesktop(0, 4, {1366, 768}));
  OpenSettingsScreen(t);
  Game& g = *t.game;
  EXPECT_EQ(g.menus.Settings.PendingResolution, 1);
  ClickOn(t, g.menus.Settings.SettingsButtons[ScreenRow]);  // windowed
  ClickOn(t, g.menus.Settings.SettingsButtons[ApplyArea]);
  EXPECT_EQ(g.settings.GameScreen, 1);
  EXPECT_EQ(g.settings.Resolution, 4);
  EXPECT_EQ(t.host->screenWidth(), 1280);
  EXPECT_EQ(t.host->screenHeight(), 720);
  EXPECT_EQ(CountLines(ClosedLog(t), "Window too large (1920x1080):\t\t1280x720"), 1);
}

TEST(WindowSizes, ASizeThePlayerPicksIsStored) {
  TestGame t(OnDesktop(1, 4, {1366, 768}));
  OpenSettingsScreen(t);
  Game& g = *t.game;
  ClickOn(t, g.menus.Settings.SettingsButtons[SizeRow]);  // 1024 x 576
  ClickOn(t, g.menus.Settings.SettingsButtons[ApplyArea]);
  EXPECT_EQ(g.settings.Resolution, 0);
  EXPECT_EQ(t.host->screenWidth(), 1024);
  EXPECT_EQ(t.host->screenHeight(), 576);
}

}  // namespace
}  // namespace orl
