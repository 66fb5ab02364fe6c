/*
 * Starts the whole game on a headless test host and checks what start-up leaves behind: log lines,
 * files, message boxes, the opened screen and the first picture. Each test fills its options
 * first, builds a TestGame from them and then starts it, since the options decide what the start
 * meets. Tests of a good start go on to Quit and then read the files; tests of a failed start read
 * the log and the message box straight away. Expected log lines are compared as exact text, so a
 * change of wording or order in the start-up shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "display/AssetNumbers.h"
#include "support/TestGame.h"

namespace fs = std::filesystem;

namespace orl {
namespace {

using test::TestGame;
using test::TestGameOptions;

// A log is written only when the first parameter is exactly /LOG, so each test that reads log
// lines starts from these options.
TestGameOptions WithLog() {
  TestGameOptions options;
  options.host.parameters = {"/LOG"};
  return options;
}

// Builds a log line as label, two tabs, value. The label brings its own colon, and a blank after
// it where the log has one.
std::string TT(const std::string& label, const std::string& value) { return label + "\t\t" + value; }

TEST(Startup, LogFileNameAndHeaderByteForByte) {
  TestGame t(WithLog());
  ASSERT_TRUE(t.Start());
  t.Quit();
  const std::string saveTo = t.homeDir + ".Kelvaro/Orlimen/";
  // The file name and the second header line carry the same time stamp, down to the second.
  ASSERT_TRUE(fs::exists(saveTo + "Log 2024-03-07--21-05-09.log"));
  const std::string text = test::ReadFile(saveTo + "Log 2024-03-07--21-05-09.log");
  EXPECT_EQ(text.substr(0, 3), "Orl");  // no byte-order mark
  EXPECT_EQ(text.find('\r'), std::string::npos);
  // back() on an empty string is undefined, so the test has to stop here if nothing was written.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');

  const std::vector<std::string> lines = t.LogLines();
  // The highest index read below is 11 + 23 = 34, so more than 40 lines keeps each access in
  // range.
  ASSERT_GT(lines.size(), 40u);
  const std::vector<std::string> head = {"Orlimen", "2024-03-07--21-05-09", "", "[SYSTEM DETAILS]"};
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;
  const char* systemLabels[] = {"CPU Name:\t\t",          "Total CPU cores:\t\t",
                                "Available CPU cores:\t\t", "Total physical memory:\t\t",
                                "Free physical memory:\t\t", "Number of desktops:\t\t1",
                                "Operating system:\t\t"};
  // rfind with position 0 matches only at the start of the line, so this is a prefix test. The
  // values behind the labels depend on the machine; only the desktop count, 1, is part of the
  // expected text.
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(lines[4 + i].rfind(systemLabels[i], 0), 0u) << lines[4 + i];
  const std::vector<std::string> rest = {
      "",
      "[GAME DETAILS]",
      TT("Title:", "Orlimen"),
      TT("Family:", "Ostra"),
      TT("Version:", "1.1.0.0"),
      TT("Directory:", "Kelvaro/Orlimen"),
      TT("Bit:", "(x64)"),
      "",
      "[CODE SUBSYSTEMS]",
      TT("Language:", "2.0"),
      TT("Log:", "1.2"),
      "",
      "[PATHS]",
      TT("GameDir:", t.gameDir),
      TT("UserDir:", saveTo),
      TT("SaveTo:", saveTo),
      "",
      "[INITIAL SETTINGS]",
      TT("Language:", "en_GB"),
      TT("GameScreen:", "Fullscreen"),
      TT("Music:", "On"),
      TT("ScreenMode:", "1"),
      "",
      "[AVAILABLE LANGUAGES]",
  };
  for (std::size_t i = 0; i < rest.size(); ++i) EXPECT_EQ(lines[11 + i], rest[i]) << "line " << 12 + i;
}

// Everything after the header, in the order the start-up does it.
TEST(Startup, LogFollowsTheStartupOrder) {
  TestGame t(WithLog());
  ASSERT_TRUE(t.Start());
  t.Quit();
  const std::vector<std::string> lines = t.LogLines();
  // The header is 4 + 7 + 24 = 35 lines long, as the test above spells out. A line added to the
  // header has to be counted here too.
  std::size_t at = 35;
  std::vector<std::string> expected;
  // The list comes from the game itself, which can still be read after Quit, so a new language
  // needs no change in this test.
  for (const LanguageListEntry& entry : t.game->languages.LanguageList)
    expected.push_back(TT("Language:", entry.DisplayName));
  expected.insert(expected.end(), {"", "[STARTING GAME]", TT("Load language (en_GB):", "OK"),
                                   TT("InitSprite:", "OK"), TT("InitKeyboard:", "OK"),
                                   TT("InitMouse:", "OK"), TT("InitSound:", "OK"),
                                   TT("ScreenWidth:", "1920"), TT("ScreenHeight:", "1080"),
                                   TT("Load asset (Baloo-Regular.ttf):", "OK")});
  for (const char* sound : {"music1.ogg", "music2.ogg", "music3.ogg",
                            "points_ticker_bonus_score_reward_jingle_01.ogg", "collect_item_14.ogg"})
    expected.push_back(TT(std::string("Load asset (") + sound + "):", "OK"));
  // ScreenWidth above is the desktop's size, Screenwidth here is that of the opened screen. In
  // full screen on this desktop both are 1920 by 1080.
  expected.insert(expected.end(), {TT("Opening screen (Fullscreen):", "OK"), TT("Screenwidth:", "1920"),
                                   TT("Screenheight:", "1080"), TT("AspectRatio:", "3")});
  for (const char* picture : {"title", "vesk", "background"}) {
    // This line has two blanks instead of tabs, so it is written out rather than built with TT. It
    // comes before each of the three pictures, not once for all.
    expected.push_back("AspectRatio:  16:9");
    expected.push_back(TT(std::string("Load asset (") + picture + "):", "OK"));
  }
  // The repeated mainmenu.png entries are meant: the log has a line for each of the three, and
  // dropping one would shift all lines after it.
  for (const char* picture :
       {"shadow.png", "star_4.png", "star_3.png", "star_2.png", "star_1.png", "table.png", "lock.png",
        "star_1_big.png", "star_2_big.png", "star_3_big.png", "star_4_big.png", "pointer.png", "logo.png",
        "gui_menu.png", "gui_level.png", "gui_prize_1.png", "gui_prize_2.png", "gui_prize_3.png",
        "gui_prize_4.png", "credits.png", "help.png", "levelselect.png", "quit.png", "mainmenu.png",
        "mainmenu.png", "mainmenu.png", "ingamemenu.png", "quickgame.png", "settings.png",
        "gamecomplete.png", "getready.png"})
    expected.push_back(TT(std::string("Load asset (") + picture + "):", "OK"));
  // The 40 tile pictures share one label, so neither a good nor a failed line tells which tile it
  // was about.
  for (int i = 0; i < 40; ++i) expected.push_back(TT("Load asset (temps):", "OK"));
  for (const char* picture : {"selected.png", "menu_template.png", "settings_template.png",
                              "focus_1.png", "focus_2.png", "focus_3.png", "focus_4.png"})
    expected.push_back(TT(std::string("Load asset (") + picture + "):", "OK"));
  // These labels end in a blank, so the full text is "TileSize: ", two tabs and 128.
  expected.insert(expected.end(), {TT("TileSize: ", "128"), TT("OffsetX: ", "0"), TT("OffsetY: ", "0")});

  // Comparing the size first keeps the loop in range and also catches extra lines at the end,
  // which the loop would not see.
  ASSERT_EQ(lines.size(), at + expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[at + i], expected[i]) << "line " << at + i + 1;
}

TEST(Startup, NoLogWithoutTheExactFirstParameter) {
  // The four ways to miss: no parameter at all, the wrong case, the right word in second place,
  // and a longer word that merely begins with it.
  const std::vector<std::vector<std::string>> parameterLists = {{}, {"/log"}, {"x", "/LOG"}, {"/LOG2"}};
  for (const auto& parameters : parameterLists) {
    TestGameOptions options;
    options.host.parameters = parameters;
    TestGame t(options);
    ASSERT_TRUE(t.Start());
    t.Quit();
    EXPECT_TRUE(t.LogText().empty());
  }
}

TEST(Startup, PreferencesNextToTheProgramKeepEverythingThere) {
  TestGameOptions options = WithLog();
  options.prefsNextToProgram = "[Settings]\nLanguage =\n";
  TestGame t(options);
  ASSERT_TRUE(t.Start());
  // A preferences file beside the program moves the save folder there, and with it the log and the
  // scores checked below.
  EXPECT_EQ(t.game->shell.SaveTo, t.gameDir);
  // The environment is not asked when the file's language is empty.
  EXPECT_EQ(t.game->settings.Language, "en_GB");
  t.Quit();
  // Not even the parent of the per-user folder may appear.
  EXPECT_FALSE(fs::exists(t.homeDir + ".Kelvaro"));
  EXPECT_TRUE(fs::exists(t.gameDir + "Orlimen.scores"));
  // The log's name holds a time stamp, so the folder is searched for a file whose name begins with
  // "Log ".
  bool logThere = false;
  for (const auto& e : fs::directory_iterator(t.gameDir))
    logThere = logThere || e.path().filename().string().rfind("Log ", 0) == 0;
  EXPECT_TRUE(logThere);
}

TEST(Startup, PerUserFolderIsCreatedWithItsParents) {
  TestGame t;
  ASSERT_TRUE(t.Start());
  EXPECT_EQ(t.game->shell.SaveTo, t.homeDir + ".Kelvaro/Orlimen/");
  // Checked before Quit, so it is the start that must make both folder levels. The two files are
  // looked for only after Quit.
  EXPECT_TRUE(fs::is_directory(t.homeDir + ".Kelvaro/Orlimen"));
  t.Quit();
  EXPECT_TRUE(fs::exists(t.homeDir + ".Kelvaro/Orlimen/Orlimen.prefs"));
  EXPECT_TRUE(fs::exists(t.homeDir + ".Kelvaro/Orlimen/Orlimen.scores"));
}

// A first start takes the desktop's language, in another region where the
// game has none of its own; the log names the desktop's wish in the header
// and the file that was loaded. A stored language always wins.
TEST(Startup, LanguageFromTheDesktopOnAFirstStartOnly) {
  // header is the language named in the log's settings block, loaded the one whose file was read.
  // They differ when the wish cannot be met exactly.
  struct Case {
    const char* lang;
    const char* stored;  // the preferences' language, if any
    const char* header;
    const char* loaded;
  };
  // Austria has no file of its own and gets de_DE, while the header keeps de_AT. xx_YY has the
  // form of a language code and stays in the header, but en_GB is loaded. "C" and the path do not
  // have that form and become en_GB in both places. In the last case the stored fr_FR beats the
  // desktop.
  const Case cases[] = {{"de_DE.UTF-8", nullptr, "de_DE", "de_DE"},
                        {"de_AT.UTF-8", nullptr, "de_AT", "de_DE"},
                        {"C", nullptr, "en_GB", "en_GB"},
                        {"xx_YY.UTF-8", nullptr, "xx_YY", "en_GB"},
                        {"../../x", nullptr, "en_GB", "en_GB"},
                        {"de_AT.UTF-8", "fr_FR", "fr_FR", "fr_FR"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + (c.stored ? std::string(", stored ") + c.stored : ""));
    TestGameOptions options = WithLog();
    options.host.environment["LANG"] = c.lang;
    TestGame t(options);
    // The file goes into the per-user folder, whose path is known once TestGame exists, and it has
    // to be there before Start. The folder must be made by hand, as the game has not run yet.
    if (c.stored) {
      fs::create_directories(t.homeDir + ".Kelvaro/Orlimen");
      test::WriteFile(t.homeDir + ".Kelvaro/Orlimen/Orlimen.prefs",
                      std::string("[Settings]\nLanguage = ") + c.stored + "\n");
    }
    ASSERT_TRUE(t.Start());
    EXPECT_EQ(t.game->settings.Language, c.loaded);
    t.Quit();
    const std::vector<std::string> lines = t.LogLines();
    const auto has = [&lines](const std::string& line) {
      return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has(TT("Language:", c.header)));
    EXPECT_TRUE(has(TT(std::string("Load language (") + c.loaded + "):", "OK")));
  }
}

// One way to spoil the asset pack, with the line the log must then end on.
struct BrokenPack {
  const char* label;
  bool withPack;
  const char* omit;
  const char* failedLine;
};

TEST(Startup, AssetFailureShowsTheBoxSavesNothingAndEndsCleanly) {
  // The first two cases fail before the screen is opened, the last two after it, so the width of 0
  // checked below covers a screen that was not opened and one that had to be closed. A missing
  // font is logged as "font", although a good load names the font file.
  const BrokenPack cases[] = {
      {"no pack", false, "", "Load asset (font):\t\tFAILED"},
      {"no second track", true, "music2.ogg", "Load asset (music2.ogg):\t\tFAILED"},
      {"no title picture", true, "title_16x9.png", "Load asset (title_16x9.png):\t\tFAILED"},
      {"no tile", true, "tile07.png", "Load asset (temps):\t\tFAILED"},
  };
  for (const BrokenPack& c : cases) {
    TestGameOptions options = WithLog();
    options.withPack = c.withPack;
    if (*c.omit) options.packOmit = {c.omit};
    TestGame t(options);
    EXPECT_FALSE(t.Start()) << c.label;
    const auto lines = t.LogLines();
    ASSERT_FALSE(lines.empty()) << c.label;
    // The failed load has to be the last line: start-up stops at once and does not try the
    // remaining assets.
    EXPECT_EQ(lines.back(), c.failedLine) << c.label;
    ASSERT_EQ(t.host->messageBoxes().size(), 1u) << c.label;
    // The language is loaded before the assets, so the box can already use the player's texts.
    EXPECT_EQ(t.host->messageBoxes()[0].title, "Orlimen::" + t.game->languages.Text("tErrorERROR"));
    EXPECT_EQ(t.host->messageBoxes()[0].text, t.game->languages.Text("tErrorASSET"));
    EXPECT_FALSE(fs::exists(t.homeDir + ".Kelvaro/Orlimen/Orlimen.prefs")) << c.label;
    EXPECT_FALSE(fs::exists(t.homeDir + ".Kelvaro/Orlimen/Orlimen.scores")) << c.label;
    EXPECT_EQ(t.host->screenWidth(), 0) << c.label;  // the screen is closed again
  }
}

// Without /proc the font, read well from the pack, has no name the text
// service could open it by. That is no damaged file: the box says what
// failed rather than asking for a reinstall, and the log says why.
TEST(Startup, AFontTheSystemCannotHoldIsReportedAsSuch) {
  TestGameOptions options = WithLog();
  options.host.descriptorFolder = "/nonexistent-proc/self/fd/";
  TestGame t(options);
  EXPECT_FALSE(t.Start());
  const auto lines = t.LogLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back(), "Load asset (font):\t\tFAILED");
  // The reason is logged one line above the failure and names the folder that could not be used.
  EXPECT_NE(lines[lines.size() - 2].find("/nonexistent-proc/self/fd/"), std::string::npos)
      << lines[lines.size() - 2];
  ASSERT_EQ(t.host->messageBoxes().size(), 1u);
  const std::string& text = t.host->messageBoxes()[0].text;
  // Only the beginning is compared: the message, the separator and the folder. What follows the
  // folder is left open.
  EXPECT_EQ(text.rfind(t.game->languages.Text("tErrorFONT") + "  : /nonexistent-proc/self/fd/", 0),
            0u)
      << text;
  EXPECT_EQ(text.find(t.game->languages.Text("tErrorASSET")), std::string::npos);
  EXPECT_FALSE(fs::exists(t.homeDir + ".Kelvaro/Orlimen/Orlimen.prefs"));
  EXPECT_FALSE(fs::exists(t.homeDir + ".Kelvaro/Orlimen/Orlimen.scores"));
}

TEST(Startup, ScreenErrors) {
  struct Case {
    const char* label;
    const char* prefs;
    bool fullScreenAvailable;
    const char* lastLine;  // nullptr: no "Opening screen" line at all
  };
  // Both cases show the same box but differ in the log. A missing video mode is noticed while
  // opening, which leaves a FAILED line; mode 3 is turned down before any opening is logged.
  const Case cases[] = {
      {"no video mode of the desktop size", "[Settings]\nGameScreen = 0\n", false,
       "Opening screen (Fullscreen):\t\tFAILED"},
      {"unknown mode", "[Settings]\nGameScreen = 3\n", true, nullptr},
  };
  for (const Case& c : cases) {
    TestGameOptions options = WithLog();
    options.prefsNextToProgram = c.prefs;
    options.host.fullScreenModeAvailable = c.fullScreenAvailable;
    TestGame t(options);
    EXPECT_FALSE(t.Start()) << c.label;
    ASSERT_EQ(t.host->messageBoxes().size(), 1u);
    EXPECT_EQ(t.host->messageBoxes()[0].text, t.game->languages.Text("tErrorSCREEN"));
    const std::string log = t.LogText();
    if (c.lastLine)
      EXPECT_NE(log.find(c.lastLine), std::string::npos) << c.label;
    else
      EXPECT_EQ(log.find("Opening screen"), std::string::npos) << c.label;
    // The preferences lie beside the program here, so this is the folder where scores would have
    // been saved.
    EXPECT_FALSE(fs::exists(t.gameDir + "Orlimen.scores"));
  }
}

TEST(Startup, SoundFailureIsTheSubsystemError) {
  TestGameOptions options = WithLog();
  // soundAvailable off ends the start with a box. soundDevice off, in the next test, writes the
  // same FAILED line but lets the start go on.
  options.host.soundAvailable = false;
  TestGame t(options);
  EXPECT_FALSE(t.Start());
  ASSERT_EQ(t.host->messageBoxes().size(), 1u);
  EXPECT_EQ(t.host->messageBoxes()[0].text, t.game->languages.Text("tErrorSUBSYSTEM") + "  : Sound");
  EXPECT_EQ(t.LogLines().back(), "InitSound:\t\tFAILED");
}

// A player without a sound device still plays, muted; the log tells them.
TEST(Startup, WithoutASoundDeviceTheLogSaysFailedAndTheGamePlaysMuted) {
  TestGameOptions options = WithLog();
  options.host.soundDevice = false;
  TestGame t(options);
  t.ToMainMenu();
  EXPECT_EQ(t.game->shell.ScreenState, MainMenu);
  EXPECT_TRUE(t.host->messageBoxes().empty());
  t.TapKey(platform::Key::M);
  t.Quit();
  const std::vector<std::string> lines = t.LogLines();
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != TT("InitMouse:", "OK")) ++at;
  // If the InitMouse line is missing, the loop above stops at the end of the log and this check
  // fails before the two reads that follow.
  ASSERT_LT(at + 2, lines.size());
  EXPECT_EQ(lines[at + 1], TT("InitSound:", "FAILED"));
  // The next step follows directly, which shows that the failed sound did not stop the start.
  EXPECT_EQ(lines[at + 2].rfind("ScreenWidth:", 0), 0u) << lines[at + 2];
  EXPECT_NE(test::ReadFile(t.homeDir + ".Kelvaro/Orlimen/Orlimen.prefs").find("Music = 0"),
            std::string::npos);
}

TEST(Startup, WindowedModeOpensTheChosenSizeAndShowsTheWindow) {
  TestGameOptions options = WithLog();
  options.prefsNextToProgram = "[Settings]\nGameScreen = 1\nResolution = 4\n";
  // The desktop is made larger than the chosen 1920 by 1080, so that the two sizes cannot be
  // mistaken for each other in the log.
  options.host.desktop = {2560, 1440};
  TestGame t(options);
  ASSERT_TRUE(t.Start());
  EXPECT_EQ(t.host->screenWidth(), 1920);
  EXPECT_EQ(t.host->screenHeight(), 1080);
  EXPECT_TRUE(t.host->windowShown());
  t.Quit();
  const std::string log = t.LogText();
  // Searching across the line breaks also checks that the lines follow each other directly.
  EXPECT_NE(log.find("ScreenWidth:\t\t2560\nScreenHeight:\t\t1440\n"), std::string::npos);
  EXPECT_NE(log.find("Opening screen (Windowed):\t\tOK\nScreenwidth:\t\t1920\nScreenheight:\t\t1080\n"),
            std::string::npos);
}

// The splash reaches the screen while the rest of the artwork and the panels
// are still to be made, in every screen mode; the main loop then goes on
// with the same picture, without drawing it again.
TEST(Startup, TheSplashShowsBeforeThePanelsAreMade) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE("GameScreen " + std::to_string(mode));
    TestGameOptions options = WithLog();
    options.prefsNextToProgram = "[Settings]\nGameScreen = " + std::to_string(mode) + "\n";
    TestGame t(options);
    int firstFlips = 0;
    // Each flag starts at the opposite of what is expected, so the test fails if no flip happens
    // at all.
    bool shown = false, panelsMade = true, artworkDone = true;
    t.host->onFlip = [&] {
      // Flips are all counted, but only the first one takes the snapshot.
      if (firstFlips++ > 0) return;
      // Mode 0 is full screen and has no window to wait for.
      shown = mode == 0 || t.host->windowShown();
      panelsMade = t.game->sprites().Exists(SpriteMainMenuPanel);
      // The TileSize line comes after the last asset line, so its absence shows that artwork was
      // still being loaded.
      artworkDone = t.LogText().find("TileSize: ") != std::string::npos;
    };
    ASSERT_TRUE(t.Start());
    EXPECT_EQ(firstFlips, 1) << "one picture during start-up";
    EXPECT_TRUE(shown);
    EXPECT_FALSE(panelsMade);
    EXPECT_FALSE(artworkDone);
    // The frame consists of a single draw call, the splash, with nothing on top of it.
    ASSERT_EQ(t.host->lastFrameCalls().size(), 1u);
    EXPECT_EQ(t.host->lastFrameCalls()[0].sprite, SpriteSplash);
    EXPECT_EQ(t.host->renderedFrames(), 1u);

    t.Frames(3);
    // Three passes of the loop leave the count at 1, while the panel missing at the first flip now
    // exists.
    EXPECT_EQ(t.host->renderedFrames(), 1u) << "the loop's splash is the same picture";
    EXPECT_TRUE(t.game->sprites().Exists(SpriteMainMenuPanel));
    t.Quit();
  }
}

}  // namespace
}  // namespace orl
