// A game with two small language files of its own (so label widths are
// known and differ between the languages) and helpers to reach the menus.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "display/AssetNumbers.h"
#include "screens/MenuState.h"
#include "shell/Game.h"
#include "support/TestGame.h"

namespace orl::menus_test {

inline const char kEnglish[] =
    "\xEF\xBB\xBF"
    "[LANGUAGE FILE]\n"
    "tLangFileNAME = English\n"
    "[MENU]\n"
    "tMenuTITLE = Orlimen\n"
    "tMenuSTART = START\n"
    "tMenuQUICKGAME = QUICK GAME\n"
    "tMenuSETTINGS = SETTINGS\n"
    "tMenuHELP = HELP\n"
    "tMenuCREDITS = CREDITS\n"
    "tMenuQUIT = QUIT\n"
    "tQuickGameTITLE = Quick game\n"
    "tQuickGameEASY = EASY\n"
    "tQuickGameMEDIUM = MEDIUM\n"
    "tQuickGameHARD = HARD\n"
    "tQuickGameINSANE = INSANE\n"
    "tInGameTITLE = Paused\n"
    "tInGameRESUME = RESUME\n"
    "tInGameRESTART = RESTART\n"
    "tInGameQUIT = QUIT\n"
    "tQuitTITLE = Quit\n"
    "tQuitQUESTION = Do you really want to quit the game?\n"
    "tSettingsTITLE = Settings\n"
    "tSettingsLANGUAGE = LANGUAGE\n"
    "tSettingsMUSIC = MUSIC\n"
    "tSettingsSOUNDFX = SOUND EFFECTS\n"
    "tSettingsSCREENMODE = SCREEN MODE\n"
    "tSettingsRESOLUTION = WINDOW SIZE\n"
    "tSettingsON = ON\n"
    "tSettingsOFF = OFF\n"
    "tSettingsWINDOWED = WINDOWED\n"
    "tSettingsFULLSCREEN = FULL SCREEN\n"
    "tSettingsBORDERLESS = BORDERLESS\n"
    "tHelpTITLE = Help\n"
    "tHelpTEXT01 = Click three tiles with the same picture to collect them.\n"
    "tCreditsTITLE = Credits\n"
    "tLevelSelectTITLE = Levels\n"
    "tGetReadyTITLE = Get ready\n"
    "tGetReadyLEVEL = Level #\n";

inline const char kGerman[] =
    "\xEF\xBB\xBF"
    "[LANGUAGE FILE]\n"
    "tLangFileNAME = Deutsch\n"
    "[MENU]\n"
    "tMenuTITLE = Orlimen\n"
    "tMenuSTART = LOS GEHT ES JETZT\n"
    "tMenuQUICKGAME = SCHNELLES SPIEL\n"
    "tMenuSETTINGS = EINSTELLUNGEN\n"
    "tMenuHELP = HILFE\n"
    "tMenuCREDITS = MITWIRKENDE\n"
    "tMenuQUIT = BEENDEN\n"
    "tSettingsLANGUAGE = SPRACHE\n"
    "tSettingsMUSIC = MUSIK\n";

// A game whose language folder holds English and German.
inline test::TestGameOptions MenuOptions() {
  test::TestGameOptions options;
  options.withLanguages = false;
  options.host.parameters = {"/LOG"};
  options.host.renderFrames = false;  // the display calls are enough here
  return options;
}

inline void WriteLanguages(const test::TestGame& t) {
  const std::filesystem::path folder = std::filesystem::path(t.gameDir) / "Orlimen.languages";
  std::filesystem::create_directories(folder);
  test::WriteFile((folder / "en_GB.language").string(), kEnglish);
  test::WriteFile((folder / "de_DE.language").string(), kGerman);
}

// Started and run to the main menu at rest.
inline void StartToMainMenu(test::TestGame& t) {
  WriteLanguages(t);
  t.ToMainMenu();
  ASSERT_EQ(t.game->shell.ScreenState, MainMenu);
}

// A point strictly inside a rectangle.
inline std::pair<std::int64_t, std::int64_t> Centre(const ButtonRecord& r) {
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

inline void ClickOn(test::TestGame& t, const ButtonRecord& r) {
  const auto [x, y] = Centre(r);
  t.Click(x, y);
}

// Frames until the state is reached (at most max); false if it never was.
inline bool RunToState(test::TestGame& t, std::int64_t state, int max = 200) {
  return t.RunUntil([state](Game& g) { return g.shell.ScreenState == state; }, max);
}

// Frames until the panel is at rest.
inline bool RunToRest(test::TestGame& t, const PanelState& panel, int max = 200) {
  return t.RunUntil([&panel](Game&) { return panel.SlideCounter == 0; }, max);
}

inline int CountLines(const std::string& text, const std::string& line) {
  int count = 0;
  for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
    ++count;
  return count;
}

}  // namespace orl::menus_test
