// Whole runs played with simulated clicks only: every level to three stars
// through the level select, then the quick games; and a poor player who
// never gets past a level without a star.
#include <gtest/gtest.h>

#include <sstream>

#include "play_bot.h"
#include "play_fixture.h"

namespace orl::test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The scores file: best stars and lock of each level, in level order.
std::vector<std::pair<std::string, std::string>> SavedScores(const TestGame& tg) {
  const auto lines = Lines(ReadFile(tg.game->shell.SaveTo + "Orlimen.scores"));
  std::vector<std::pair<std::string, std::string>> levels;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) levels.emplace_back(lines[i], lines[i + 1]);
  return levels;
}

TEST(PlayBot, PlaysTheWholeGameToThreeStarsAndTheQuickGames) {
  TestGame tg(FastGameOptions());
  tg.ToMainMenu();
  GameBot bot(tg);
  Game& game = *tg.game;

  int gameCompleteShown = 0;
  for (int level = 1; level <= 25; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    bool threeStars = false;
    // An unlucky deal may leave the bot without a visible triple in time.
    for (int attempt = 0; attempt < 3 && !threeStars; ++attempt) {
      ASSERT_TRUE(bot.StartLevelFromMenu(level));
      ASSERT_EQ(game.levels.CurrentColumn, (level - 1) % 5);
      ASSERT_EQ(game.levels.CurrentRow, (level - 1) / 5);
      ASSERT_TRUE(bot.PlayBoard(1000));
      ASSERT_EQ(bot.State(), LevelFinished);
      threeStars = game.play.Stars == 3;
      ASSERT_TRUE(bot.AwaitRest(LevelFinished));
      bot.Press(game.play.FinishedButtons[3]);  // MENU
      ASSERT_TRUE(tg.RunUntil(
          [](Game& g) { return g.shell.ScreenState != LevelFinished; }, 30));
      if (bot.State() == GameComplete) {
        // Leaving the first result with a star on every level.
        ++gameCompleteShown;
        EXPECT_EQ(level, 25);
        EXPECT_EQ(game.settings.Completed, 1);
        ASSERT_TRUE(bot.AwaitRest(GameComplete));
        bot.Press(game.play.GameCompleteClose);
      }
      ASSERT_TRUE(bot.AwaitRest(MainMenu));
    }
    EXPECT_TRUE(threeStars);
  }
  EXPECT_EQ(gameCompleteShown, 1);

  for (std::int64_t mode = QuickEasy; mode <= QuickInsane; ++mode) {
    SCOPED_TRACE("quick game " + std::to_string(mode));
    ASSERT_TRUE(bot.StartQuickFromMenu(mode));
    EXPECT_EQ(game.play.GameMode, mode);
    ASSERT_TRUE(bot.PlayBoard(1000));
    ASSERT_EQ(bot.State(), QuickGameFinished);
    EXPECT_GE(game.play.Stars, 1);
    ASSERT_TRUE(bot.AwaitRest(QuickGameFinished));
    bot.Press(game.play.QuickFinishedButtons[2]);  // MENU
    ASSERT_TRUE(bot.AwaitRest(MainMenu));
  }

  tg.TapKey(platform::Key::Escape);
  ASSERT_EQ(game.shell.QuitRequested, 1);
  tg.Quit();
  const auto scores = SavedScores(tg);
  ASSERT_EQ(scores.size(), 25u);
  for (const auto& [stars, locked] : scores) {
    EXPECT_EQ(stars, "3");
    EXPECT_EQ(locked, "0");
  }
  EXPECT_NE(ReadFile(tg.game->shell.SaveTo + "Orlimen.prefs").find("Completed = 1"),
            std::string::npos);
}

TEST(PlayBot, APoorPlayerNeverGetsPastALevelWithoutAStar) {
  TestGame tg(FastGameOptions());
  tg.ToMainMenu();
  GameBot bot(tg);
  Game& game = *tg.game;
  auto locked = [&game](int level) { return game.levels.At((level - 1) % 5, (level - 1) / 5).Locked; };

  // Level 1 with two triples: no star, level 2 stays shut.
  ASSERT_TRUE(bot.StartLevelFromMenu(1));
  ASSERT_TRUE(bot.PlayBoard(6));
  EXPECT_EQ(game.play.Stars, 0);
  ASSERT_TRUE(bot.AwaitRest(LevelFinished));
  bot.Press(game.play.FinishedButtons[1]);  // NEXT is grey
  tg.Frames(30);
  EXPECT_EQ(bot.State(), LevelFinished);
  bot.Press(game.play.FinishedButtons[3]);
  ASSERT_TRUE(bot.AwaitRest(MainMenu));
  bot.Press(game.menus.MainMenuButtons[1]);
  ASSERT_TRUE(bot.AwaitRest(LevelSelect));
  bot.PressLevel(2);
  tg.Frames(30);
  EXPECT_EQ(bot.State(), LevelSelect);
  EXPECT_EQ(locked(2), 1);

  // One star on level 1 opens level 2; none on level 2 keeps level 3 shut.
  bot.PressLevel(1);
  ASSERT_TRUE(bot.AwaitRest(Playing, 300));
  ASSERT_TRUE(bot.PlayBoard(9));
  EXPECT_EQ(game.play.Stars, 1);
  EXPECT_EQ(locked(2), 0);
  ASSERT_TRUE(bot.AwaitRest(LevelFinished));
  bot.Press(game.play.FinishedButtons[1]);  // NEXT to level 2
  ASSERT_TRUE(bot.AwaitRest(Playing, 300));
  EXPECT_EQ(game.levels.CurrentColumn, 1);
  ASSERT_TRUE(bot.PlayBoard(3));
  EXPECT_EQ(game.play.Stars, 0);
  ASSERT_TRUE(bot.AwaitRest(LevelFinished));
  bot.Press(game.play.FinishedButtons[3]);
  ASSERT_TRUE(bot.StartLevelFromMenu(3) == false);  // level 3 does not start
  EXPECT_EQ(bot.State(), LevelSelect);
  for (int level = 3; level <= 25; ++level) EXPECT_EQ(locked(level), 1) << level;

  tg.Quit();
  const auto scores = SavedScores(tg);
  ASSERT_EQ(scores.size(), 25u);
  EXPECT_EQ(scores[0], (std::pair<std::string, std::string>{"1", "0"}));
  EXPECT_EQ(scores[1], (std::pair<std::string, std::string>{"0", "0"}));
  EXPECT_EQ(scores[2], (std::pair<std::string, std::string>{"0", "1"}));
}

}  // namespace
}  // namespace orl::test
