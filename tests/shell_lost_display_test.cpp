// A display that goes away under the running game (a logout that ends the
// X server before the end signals arrive) keeps the run: preferences and
// scores are saved as at a normal end. Before the game has loaded them,
// there is nothing of the player's to save, and nothing is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "shell/Game.h"
#include "support/TestGame.h"

namespace fs = std::filesystem;

namespace orl {
namespace {

test::TestGameOptions WithLog() {
  test::TestGameOptions options;
  options.host.parameters = {"/LOG"};
  return options;
}

TEST(LostDisplay, TheRunningGameSavesItsSettingsAndScores) {
  test::TestGame t(WithLog());
  t.ToMainMenu();
  const std::string saveTo = t.game->shell.SaveTo;
  fs::remove(saveTo + "Orlimen.prefs");
  fs::remove(saveTo + "Orlimen.scores");
  t.game->settings.Music = 0;
  t.game->levels.LevelTable[3][0].BestStars = 2;  // level 4

  t.host->LoseDisplay();

  const std::string prefs = test::ReadFile(saveTo + "Orlimen.prefs");
  EXPECT_NE(prefs.find("Music = 0"), std::string::npos) << prefs;
  // Best stars, then locked, of each level in turn.
  std::istringstream scores(test::ReadFile(saveTo + "Orlimen.scores"));
  std::string line;
  for (int i = 0; i <= 6 && std::getline(scores, line); ++i) {
  }
  EXPECT_EQ(line.substr(0, line.find_last_not_of("\r") + 1), "2");
  const auto lines = t.LogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().rfind("Display:", 0), 0u) << lines.back();
  EXPECT_NE(lines.back().find("LOST"), std::string::npos) << lines.back();
}

TEST(LostDisplay, NothingIsSavedBeforeTheGameLoadedItOrAfterItEnded) {
  test::TestGame early(WithLog());
  early.host->LoseDisplay();
  EXPECT_FALSE(fs::exists(early.homeDir + ".Kelvaro/Orlimen/Orlimen.prefs"));

  test::TestGame ended(WithLog());
  ended.ToMainMenu();
  ended.Quit();
  const std::string saveTo = ended.game->shell.SaveTo;
  fs::remove(saveTo + "Orlimen.prefs");
  ended.host->LoseDisplay();
  EXPECT_FALSE(fs::exists(saveTo + "Orlimen.prefs"));
}

}  // namespace
}  // namespace orl
