// Saving never destroys the previous preferences or scores: the new content
// goes to a file of its own and replaces the old one only when complete.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/Levels.h"
#include "persist/Preferences.h"
#include "persist/SafeFile.h"
#include "persist_TempFolder.h"

namespace orl {
namespace {

std::size_t FilesIn(const std::string& dir) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++count;
  return count;
}

// Runs save in a child whose files may not grow past a few bytes, so that
// the write itself fails (as on a full disk); returns the child's verdict.
bool SaveWithFileSizeLimit(const std::function<bool()>& save) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(save() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(SafeFile, WritesAndReplaces) {
  test::TempFolder folder;
  const std::string path = folder.File("data");
  ASSERT_TRUE(WriteFileSafely(path, "first"));
  ASSERT_TRUE(WriteFileSafely(path, "second\n"));
  EXPECT_EQ(test::ReadBytes(path), "second\n");
  EXPECT_EQ(FilesIn(folder.Dir()), 1u);
  EXPECT_EQ(ReadWholeFile(path), std::optional<std::string>("second\n"));
}

TEST(SafeFile, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  test::TempFolder folder;
  const std::string path = folder.File("data");
  test::WriteBytes(path, "old content");
  EXPECT_FALSE(SaveWithFileSizeLimit([&] { return WriteFileSafely(path, std::string(4096, 'n')); }));
  EXPECT_EQ(test::ReadBytes(path), "old content");
  EXPECT_EQ(FilesIn(folder.Dir()), 1u);
}

TEST(SafeFile, FailedPreferencesAndScoresSavesKeepThePreviousFiles) {
  test::TempFolder folder;
  const std::string oldPrefs = "\xEF\xBB\xBF\n[Settings]\nLanguage = de_DE\nMusic = 0\n";
  const std::string oldScores = std::string(50 * 2, '\n');
  test::WriteBytes(folder.File("Orlimen.prefs"), oldPrefs);
  test::WriteBytes(folder.File("Orlimen.scores"), oldScores);

  SettingsRecord settings;
  LevelState levels;
  BuildLevelTable(levels);
  SaveWithFileSizeLimit([&] {
    SavePreferences(settings, folder.Dir());
    return true;
  });
  EXPECT_FALSE(SaveWithFileSizeLimit([&] { return SaveScores(levels, folder.Dir()); }));

  EXPECT_EQ(test::ReadBytes(folder.File("Orlimen.prefs")), oldPrefs);
  EXPECT_EQ(test::ReadBytes(folder.File("Orlimen.scores")), oldScores);
  EXPECT_EQ(FilesIn(folder.Dir()), 2u);
}

TEST(SafeFile, MissingFolderFailsWithoutCreatingAnything) {
  test::TempFolder folder;
  EXPECT_FALSE(WriteFileSafely(folder.File("no/such/file"), "x"));
  EXPECT_EQ(FilesIn(folder.Dir()), 0u);
}

TEST(SafeFile, ReadOnlyFolderKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  test::TempFolder folder;
  const std::string path = folder.File("data");
  test::WriteBytes(path, "old");
  ::chmod(folder.Dir().c_str(), 0555);
  EXPECT_FALSE(WriteFileSafely(path, "new"));
  ::chmod(folder.Dir().c_str(), 0755);
  EXPECT_EQ(test::ReadBytes(path), "old");
}

TEST(SafeFile, ReplacedFileKeepsItsPermissions) {
  test::TempFolder folder;
  const std::string path = folder.File("data");
  test::WriteBytes(path, "old");
  ::chmod(path.c_str(), 0600);
  ASSERT_TRUE(WriteFileSafely(path, "new"));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SafeFile, ReadingRefusesFoldersAndMissingFiles) {
  test::TempFolder folder;
  EXPECT_FALSE(ReadWholeFile(folder.Dir()).has_value());
  EXPECT_FALSE(ReadWholeFile(folder.File("missing")).has_value());
  test::WriteBytes(folder.File("empty"), "");
  EXPECT_EQ(ReadWholeFile(folder.File("empty")), std::optional<std::string>(""));
}

}  // namespace
}  // namespace orl
