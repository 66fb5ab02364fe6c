// The save folder as players' machines have it: unusable in odd ways,
// read-only, or strewn with what killed saves left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "game/Levels.h"
#include "persist/Preferences.h"
#include "support/TestGame.h"
#include "support/Unprivileged.h"

namespace fs = std::filesystem;

namespace orl {
namespace {

bool IsLink(const std::string& path) {
  std::error_code error;
  return fs::is_symlink(fs::symlink_status(path, error));
}

// The folder cannot be made or looked into: the game starts with the
// defaults, runs, and ends normally without a word.
TEST(SaveFolder, UnusableFoldersLeaveTheDefaults) {
  struct Case {
    const char* label;
    void (*prepare)(const std::string& home);
    const char* odd;  // the entry in the way, below HOME: stays as it was
    bool link;        // a link to itself, else a file holding "x"
  };
  const Case cases[] = {
      {"a loop of links at .Kelvaro",
       [](const std::string& home) { fs::create_symlink(".Kelvaro", home + ".Kelvaro"); }, ".Kelvaro",
       true},
      {".Kelvaro/Orlimen is a file",
       [](const std::string& home) {
         fs::create_directory(home + ".Kelvaro");
         test::WriteFile(home + ".Kelvaro/Orlimen", "x");
       },
       ".Kelvaro/Orlimen", false},
      {".Kelvaro is a file", [](const std::string& home) { test::WriteFile(home + ".Kelvaro", "x"); },
       ".Kelvaro", false},
      {"a loop of links at Orlimen",
       [](const std::string& home) {
         fs::create_directory(home + ".Kelvaro");
         fs::create_symlink("Orlimen", home + ".Kelvaro/Orlimen");
       },
       ".Kelvaro/Orlimen", true},
  };
  for (const Case& c : cases) {
    test::TestGameOptions options;
    options.host.parameters = {"/LOG"};
    test::TestGame t(options);
    c.prepare(t.homeDir);
    ASSERT_NO_THROW(ASSERT_TRUE(t.Start()) << c.label) << c.label;
    EXPECT_EQ(t.game->settings.Language, "en_GB") << c.label;
    EXPECT_EQ(t.game->settings.Music, 1) << c.label;
    EXPECT_EQ(t.game->settings.GameScreen, 0) << c.label;
    t.Frames(10);
    EXPECT_NO_THROW(t.Quit()) << c.label;
    EXPECT_TRUE(t.host->messageBoxes().empty()) << c.label;
    const std::string odd = t.homeDir + c.odd;
    if (c.link)
      EXPECT_TRUE(IsLink(odd)) << c.label;
    else
      EXPECT_EQ(test::ReadFile(odd), "x") << c.label;
  }
}

TEST(SaveFolder, StartRemovesWhatEndedSavesLeft) {
  test::TestGameOptions options;
  options.host.liveProcesses = {4000002};
  test::TestGame t(options);
  const std::string saves = t.homeDir + ".Kelvaro/Orlimen/";
  fs::create_directories(saves);
  const struct {
    const char* name;
    bool kept;
  } files[] = {
      {"Orlimen.prefs.new-4000001-0", false},
      {"Orlimen.scores.new-4000001-2", false},
      {"Orlimen.prefs.new-4000002-0", true},  // another game, still running
      {"Orlimen.scores.new-4000001-x", true},
  };
  for (const auto& f : files) test::WriteFile(saves + f.name, "x");
  ASSERT_TRUE(t.Start());
  for (const auto& f : files) EXPECT_EQ(fs::exists(saves + f.name), f.kept) << f.name;
}

std::string CrLfLines(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// A save folder the player may not write, with files they may: the music
// switched off during the run is still off at the next start, and the log
// tells how the files were saved.
TEST(SaveFolder, ReadOnlyFolderWithWritableFilesKeepsTheRun) {
  test::TestGameOptions options;
  options.host.parameters = {"/LOG"};
  test::TestGame t(options);
  const std::string saves = t.homeDir + ".Kelvaro/Orlimen/";
  fs::create_directories(saves);
  LevelState fresh;
  BuildLevelTable(fresh);
  const std::string logName = saves + "Log 2024-03-07--21-05-09.log";
  for (const auto& [path, bytes] : {std::pair{saves + kPreferencesFile, std::string("[Settings]\nMusic = 1\n")},
                                    std::pair{saves + kScoresFile, CrLfLines(ScoresText(fresh))},
                                    std::pair{logName, std::string()}}) {
    test::WriteFile(path, bytes);
    ::chmod(path.c_str(), 0666);
  }
  // The unprivileged user may read all of the test's folders and write the
  // temporary folder, but not the save folder.
  for (const auto& entry : fs::recursive_directory_iterator(t.root))
    fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0755) : fs::perms::others_read,
                    entry.is_directory() ? fs::perm_options::replace : fs::perm_options::add);
  ::chmod(t.root.c_str(), 0755);
  ::chmod(t.host->platform().system.TempDir().c_str(), 0777);
  ::chmod(saves.c_str(), 0555);

  const std::optional<bool> ran = test::AsUnprivilegedUser([&] {
    if (!t.Start()) return false;
    t.TapKey(platform::Key::M);
    t.Quit();
    return ::access(saves.c_str(), W_OK) != 0;
  });
  ::chmod(saves.c_str(), 0755);
  ASSERT_EQ(ran, std::optional<bool>(true));

  SettingsRecord settings;
  ASSERT_EQ(LoadPreferences(settings, saves), 1);
  EXPECT_EQ(settings.Music, 0);
  EXPECT_EQ(test::ReadFile(saves + kScoresFile), ScoresText(fresh));  // rewritten with LF
  const std::string log = test::ReadFile(logName);
  EXPECT_NE(log.find("\nSave in place (Orlimen.prefs):\t\tOK\n"), std::string::npos) << log;
  EXPECT_NE(log.find("\nSave in place (Orlimen.scores):\t\tOK\n"), std::string::npos);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(saves)) ++files;
  EXPECT_EQ(files, 3u);
}

}  // namespace
}  // namespace orl
