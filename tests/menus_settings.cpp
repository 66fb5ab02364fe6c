// The settings screen: rows cycling their pending values, the faded window
// size row, applying music, sounds and language, and when the screen is
// reopened.
#include <gtest/gtest.h>

#include <array>

#include "menus_fixture.h"

namespace orl {
namespace {

using menus_test::ClickOn;
using menus_test::CountLines;
using menus_test::RunToRest;
using menus_test::RunToState;
using platform::Key;
using test::TestGame;

enum Row { LanguageRow = 1, MusicRow, SoundsRow, ScreenRow, SizeRow, ApplyArea, CancelArea };

test::TestGameOptions InMode(int mode, int resolution) {
  test::TestGameOptions options = menus_test::MenuOptions();
  options.prefsNextToProgram = "[Settings]\nLanguage = en_GB\nGameScreen = " +
                               std::to_string(mode) + "\nResolution = " +
                               std::to_string(resolution) + "\n";
  return options;
}

// Started, then the settings screen opened and at rest.
void OpenSettingsScreen(TestGame& t) {
  if (t.game->shell.ScreenState != MainMenu) menus_test::StartToMainMenu(t);
  ClickOn(t, t.game->menus.MainMenuButtons[3]);
  ASSERT_TRUE(RunToState(t, Settings));
  ASSERT_TRUE(RunToRest(t, t.game->menus.Settings.Panel));
  t.MoveMouse(5, 5);  // off every row
}

// The whole log; it reaches the disk when it is closed.
std::string ClosedLog(TestGame& t) {
  t.game->log.Close();
  return t.LogText();
}

std::int64_t SlotSprite(const TestGame& t, int row) {
  return t.game->menus.Settings.SettingsButtons[row].Sprite;
}

void Point(TestGame& t, int row) {
  const auto [x, y] = menus_test::Centre(t.game->menus.Settings.SettingsButtons[row]);
  t.MoveMouse(x, y);
}

TEST(SettingsScreen, RowsCycleAndTheSizeRowFadesOutsideWindowedMode) {
  test::TestGameOptions options = InMode(0, 1);
  options.host.desktop = {4096, 2304};  // room for a window of every listed size
  TestGame t(options);
  OpenSettingsScreen(t);
  Game& g = *t.game;
  const SettingsScreenState& s = g.menus.Settings;
  const auto& sizes = s.ResolutionRows;
  EXPECT_EQ(s.PendingScreen, 0);
  EXPECT_EQ(s.PendingResolution, 1);
  EXPECT_EQ(SlotSprite(t, MusicRow), 78);
  EXPECT_EQ(SlotSprite(t, SoundsRow), 82);
  EXPECT_EQ(SlotSprite(t, ScreenRow), 88);
  EXPECT_EQ(SlotSprite(t, SizeRow), sizes[1].FadedSprite);
  ASSERT_EQ(s.LanguageButtons.size(), 2u);

  // Full screen: the size row neither lights nor reacts.
  Point(t, SizeRow);
  EXPECT_EQ(s.Panel.CurrentButton, 0);
  ClickOn(t, s.SettingsButtons[SizeRow]);
  EXPECT_EQ(s.PendingResolution, 1);
  EXPECT_EQ(SlotSprite(t, SizeRow), sizes[1].FadedSprite);

  ClickOn(t, s.SettingsButtons[MusicRow]);
  EXPECT_EQ(s.PendingMusic, 0);
  EXPECT_EQ(SlotSprite(t, MusicRow), 81);  // OFF, lit
  ClickOn(t, s.SettingsButtons[SoundsRow]);
  EXPECT_EQ(s.PendingSounds, 0);
  EXPECT_EQ(SlotSprite(t, SoundsRow), 85);
  EXPECT_EQ(SlotSprite(t, MusicRow), 80);  // OFF, no longer lit

  // Full screen, windowed, borderless, full screen ...
  const std::array<std::int64_t, 3> modeSprites = {89, 87, 91};
  const std::array<std::int64_t, 3> modes = {1, 2, 0};
  for (std::size_t i = 0; i < modes.size(); ++i) {
    ClickOn(t, s.SettingsButtons[ScreenRow]);
    EXPECT_EQ(s.PendingScreen, modes[i]);
    EXPECT_EQ(SlotSprite(t, ScreenRow), modeSprites[static_cast<std::size_t>(modes[i])]);
    EXPECT_EQ(SlotSprite(t, SizeRow),
              modes[i] == 1 ? sizes[1].NormalSprite : sizes[1].FadedSprite);
  }

  // Windowed: the size row lights and cycles, wrapping after the last size.
  ClickOn(t, s.SettingsButtons[ScreenRow]);
  ASSERT_EQ(s.PendingScreen, 1);
  Point(t, SizeRow);
  EXPECT_EQ(s.Panel.CurrentButton, SizeRow);
  EXPECT_EQ(SlotSprite(t, SizeRow), sizes[1].HoverSprite);
  for (int i = 0; i < 9; ++i) ClickOn(t, s.SettingsButtons[SizeRow]);
  EXPECT_EQ(s.PendingResolution, 0);
  EXPECT_EQ(SlotSprite(t, SizeRow), sizes[0].HoverSprite);
  // Lit while windowed, the size row fades the moment the mode moves on.
  ClickOn(t, s.SettingsButtons[ScreenRow]);
  EXPECT_EQ(s.PendingScreen, 2);
  EXPECT_EQ(SlotSprite(t, SizeRow), sizes[0].FadedSprite);

  // Apply and cancel are chosen without lighting a row.
  Point(t, MusicRow);
  Point(t, ApplyArea);
  EXPECT_EQ(s.Panel.CurrentButton, ApplyArea);
  Point(t, CancelArea);
  EXPECT_EQ(s.Panel.CurrentButton, CancelArea);
  t.MoveMouse(5, 5);
  EXPECT_EQ(s.Panel.CurrentButton, 0);

  // The language row cycles through the list and wraps.
  const std::string first = s.PendingLanguage;
  ClickOn(t, s.SettingsButtons[LanguageRow]);
  EXPECT_NE(s.PendingLanguage, first);
  EXPECT_EQ(SlotSprite(t, LanguageRow),
            s.LanguageButtons[static_cast<std::size_t>(s.LanguagePosition)].HoverSprite);
  ClickOn(t, s.SettingsButtons[LanguageRow]);
  EXPECT_EQ(s.PendingLanguage, first);

  // Escape drops every pending value.
  t.TapKey(Key::Escape);
  ASSERT_TRUE(RunToState(t, MainMenu));
  EXPECT_EQ(g.settings.Music, 1);
  EXPECT_EQ(g.settings.Sounds, 1);
  EXPECT_EQ(g.settings.GameScreen, 0);
  EXPECT_EQ(g.settings.Resolution, 1);
  EXPECT_EQ(g.menus.MainMenu.CurrentButton, 0);
}

TEST(SettingsScreen, MandNDoNothingHereAndEscapeWaitsForRest) {
  TestGame t(InMode(0, 1));
  menus_test::StartToMainMenu(t);
  Game& g = *t.game;
  ClickOn(t, g.menus.MainMenuButtons[3]);
  ASSERT_TRUE(RunToState(t, Settings));
  t.TapKey(Key::Escape);
  ASSERT_TRUE(RunToRest(t, g.menus.Settings.Panel));
  EXPECT_EQ(g.shell.ScreenState, Settings);
  t.TapKey(Key::M);
  t.TapKey(Key::N);
  EXPECT_EQ(g.settings.Music, 1);
  EXPECT_EQ(g.settings.Sounds, 1);
}

TEST(SettingsScreen, MusicSoundsAndLanguageApplyWithoutReopening) {
  TestGame t(InMode(0, 1));
  OpenSettingsScreen(t);
  Game& g = *t.game;
  const SettingsScreenState& s = g.menus.Settings;
  const std::int64_t menuMusic = g.audio.MusicChannel;
  ASSERT_EQ(t.host->ChannelStatus(menuMusic), platform::SoundStatus::Playing);
  const ButtonRecord englishStart = g.menus.MainMenuButtons[1];

  ClickOn(t, s.SettingsButtons[MusicRow]);
  ClickOn(t, s.SettingsButtons[SoundsRow]);
  ClickOn(t, s.SettingsButtons[LanguageRow]);
  ASSERT_EQ(s.PendingLanguage, "de_DE");
  ClickOn(t, s.SettingsButtons[ApplyArea]);
  EXPECT_EQ(g.settings.Music, 0);
  EXPECT_EQ(g.settings.Sounds, 0);
  EXPECT_EQ(g.settings.Language, "de_DE");
  EXPECT_NE(t.host->ChannelStatus(menuMusic), platform::SoundStatus::Playing);
  EXPECT_EQ(g.shell.IgnoreNextDeactivate, 0);
  EXPECT_LT(s.Panel.SlideCounter, 0);


  // Every panel speaks German now; the main menu's rectangles are still its
  // pills (whatever the labels' widths) where the menu rests.
  EXPECT_EQ(g.languages.Text("tMenuSTART"), "LOS GEHT ES JETZT");
  ASSERT_TRUE(RunToState(t, MainMenu));
  ASSERT_TRUE(RunToRest(t, g.menus.MainMenu));
  const std::array<std::int64_t, 7> tops = {0, 526, 600, 674, 748, 822, 896};
  const std::array<const char*, 7> keys = {nullptr,     "tMenuSTART",   "tMenuQUICKGAME",
                                           "tMenuSETTINGS", "tMenuHELP", "tMenuCREDITS",
                                           "tMenuQUIT"};
  for (int i = 1; i <= 6; ++i) {
    const ButtonRecord& b = g.menus.MainMenuButtons[i];
    EXPECT_EQ(b.Left, 703 + 48 - 1) << keys[i];
    EXPECT_EQ(b.Right, 703 + 467) << keys[i];
    EXPECT_EQ(b.Top, tops[i] + 4 - 1);
    EXPECT_EQ(b.Bottom, tops[i] + 62);
    EXPECT_EQ(b.Y, tops[i]);
  }
  EXPECT_EQ(g.menus.MainMenuButtons[1].Left, englishStart.Left);
  EXPECT_EQ(g.menus.MainMenuButtons[1].Right, englishStart.Right);

  // Music back on: the title music starts again on a new channel.
  OpenSettingsScreen(t);
  EXPECT_EQ(SlotSprite(t, MusicRow), 80);
  ClickOn(t, s.SettingsButtons[MusicRow]);
  ClickOn(t, s.SettingsButtons[ApplyArea]);
  EXPECT_EQ(g.settings.Music, 1);
  EXPECT_NE(g.audio.MusicChannel, menuMusic);
  EXPECT_EQ(t.host->ChannelSound(g.audio.MusicChannel), SoundMusic1);
  EXPECT_EQ(t.host->ChannelStatus(g.audio.MusicChannel), platform::SoundStatus::Playing);
  const std::string log = ClosedLog(t);
  const std::size_t off =
      log.find("Music:\t\tOFF\nSounds:\t\tOFF\nLoad language (de_DE):\t\tOK\n");
  ASSERT_NE(off, std::string::npos);
  EXPECT_NE(log.find("Music:\t\tON\nSounds:\t\tOFF\n", off), std::string::npos);
  EXPECT_EQ(CountLines(log, "Load language"), 2);  // start-up and the change
  EXPECT_EQ(CountLines(log, "Opening screen"), 1);
}

TEST(SettingsScreen, AModeChangedAndBackDoesNotReopenAndDropsTheSize) {
  TestGame t(InMode(0, 1));
  OpenSettingsScreen(t);
  Game& g = *t.game;
  const SettingsScreenState& s = g.menus.Settings;
  ClickOn(t, s.SettingsButtons[ScreenRow]);  // windowed
  ClickOn(t, s.SettingsButtons[SizeRow]);
  ASSERT_EQ(s.PendingResolution, 2);
  ClickOn(t, s.SettingsButtons[ScreenRow]);  // borderless
  ClickOn(t, s.SettingsButtons[ScreenRow]);  // full screen again
  ClickOn(t, s.SettingsButtons[ApplyArea]);
  EXPECT_EQ(g.shell.IgnoreNextDeactivate, 0);
  EXPECT_EQ(g.settings.GameScreen, 0);
  EXPECT_EQ(g.settings.Resolution, 1);
  ASSERT_TRUE(RunToState(t, MainMenu));
  EXPECT_EQ(CountLines(ClosedLog(t), "Opening screen"), 1);
}

TEST(SettingsScreen, ANewWindowSizeReopensTheScreenAndPlaysTheIntroAgain) {
  TestGame t(InMode(1, 1));  // windowed 1280 x 720
  OpenSettingsScreen(t);
  Game& g = *t.game;
  const SettingsScreenState& s = g.menus.Settings;
  ASSERT_EQ(t.host->screenWidth(), 1280);
  EXPECT_EQ(SlotSprite(t, SizeRow), s.ResolutionRows[1].NormalSprite);
  const std::int64_t music = g.audio.MusicChannel;
  ClickOn(t, s.SettingsButtons[SizeRow]);  // 1366 x 768
  ClickOn(t, s.SettingsButtons[ApplyArea]);
  EXPECT_EQ(g.shell.ScreenState, TitleIntro);
  EXPECT_EQ(g.shell.IgnoreNextDeactivate, 1);
  EXPECT_EQ(g.settings.Resolution, 2);
  EXPECT_EQ(t.host->screenWidth(), 1366);
  EXPECT_EQ(t.host->screenHeight(), 768);
  EXPECT_EQ(g.layout.LogoPct, 50);
  EXPECT_EQ(g.audio.MusicChannel, music);  // the music goes on
  ASSERT_TRUE(t.host->lastPointerMove().has_value());
  EXPECT_EQ(*t.host->lastPointerMove(), std::make_pair(std::int64_t{683}, std::int64_t{384}));
  const std::string log = ClosedLog(t);
  EXPECT_EQ(CountLines(log, "Opening screen (Windowed):\t\tOK"), 2);
  EXPECT_EQ(CountLines(log, "Load asset (temps):"), 80);
  EXPECT_EQ(CountLines(log, "Load asset (music1.ogg):"), 1);
  EXPECT_NE(log.find("Sounds:\t\tON\n"), std::string::npos);

  // The intro runs again and the main menu is laid out for 768 lines.
  ASSERT_TRUE(RunToState(t, MainMenu, 200));
  EXPECT_EQ(g.menus.MainMenu.Y, 769 - 25 * 19);
  // Button pictures 366 x 47: the pills from row 2.8 to 43.8 of each.
  EXPECT_EQ(g.menus.MainMenuButtons[1].Top, 378 + 2 - 1);
  EXPECT_EQ(g.menus.MainMenuButtons[6].Bottom, 637 + 44);
  EXPECT_EQ(g.menus.Settings.Panel.Y, 769);
  EXPECT_EQ(g.menus.Settings.Panel.SlideCounter, 0);
}

TEST(SettingsScreen, FullScreenToBorderlessReopens) {
  TestGame t(InMode(0, 1));
  OpenSettingsScreen(t);
  Game& g = *t.game;
  ClickOn(t, g.menus.Settings.SettingsButtons[ScreenRow]);
  ClickOn(t, g.menus.Settings.SettingsButtons[ScreenRow]);
  ClickOn(t, g.menus.Settings.SettingsButtons[ApplyArea]);
  EXPECT_EQ(g.shell.ScreenState, TitleIntro);
  EXPECT_EQ(g.settings.GameScreen, 2);
  EXPECT_EQ(g.shell.IgnoreNextDeactivate, 1);
  EXPECT_EQ(CountLines(ClosedLog(t), "Opening screen (Borderless):\t\tOK"), 1);
}

}  // namespace
}  // namespace orl
