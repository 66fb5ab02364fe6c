/*
 * Checks the helpers that turn the program's path, the clock, HOME and the screen size into folder
 * names, file names, log lines and aspect classes. Most are plain functions tested by value.
 * CreatePath and Log work on real files below the temporary folder, which the tests clear away
 * themselves, and UserDataPath needs a TestGame for its environment.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "display/Metrics.h"
#include "shell/Log.h"
#include "shell/Paths.h"
#include "support/TestGame.h"

namespace fs = std::filesystem;

namespace orl {
namespace {

// The slash is kept so that a file name can be appended directly; a path without one gives an
// empty string, not ".".
TEST(Paths, DirectoryPartKeepsTheLastSlash) {
  EXPECT_EQ(DirectoryPart("/opt/orlimen/Orlimen"), "/opt/orlimen/");
  EXPECT_EQ(DirectoryPart("/Orlimen"), "/");
  EXPECT_EQ(DirectoryPart("Orlimen"), "");
}

// Fields are padded with zeros, and %mm is the month while %ii is the minute. A percent sign that
// starts no known field is copied as it stands.
TEST(Paths, DateMaskFormatsEveryField) {
  const platform::LocalTime t{2024, 3, 7, 21, 5, 9};
  EXPECT_EQ(FormatDateTime(t, "%yyyy-%mm-%dd--%hh-%ii-%ss"), "2024-03-07--21-05-09");
  EXPECT_EQ(FormatDateTime(t, "%dd-%mm-%yyyy %hh-%ii-%ss"), "07-03-2024 21-05-09");
  EXPECT_EQ(FormatDateTime(t, "100% %x"), "100% %x");
}

// A slash is added only where HOME lacks one, and an empty or unset HOME gives a path relative to
// the current folder rather than one at the root.
TEST(Paths, UserDataPathFollowsHome) {
  struct Case {
    const char* home;  // nullptr: unset
    const char* expected;
  };
  const Case cases[] = {
      {"/home/player", "/home/player/.Kelvaro/Orlimen/"},
      {"/home/player/", "/home/player/.Kelvaro/Orlimen/"},
      {"/", "/.Kelvaro/Orlimen/"},
      {"", ".Kelvaro/Orlimen/"},
      {nullptr, ".Kelvaro/Orlimen/"},
  };
  for (const Case& c : cases) {
    test::TestGameOptions options;
    // Keeps the fixture from supplying a HOME of its own, which would hide the unset case.
    options.setHome = false;
    if (c.home != nullptr) options.host.environment["HOME"] = c.home;
    test::TestGame t(options);
    EXPECT_EQ(UserDataPath(*t.game, "Kelvaro/Orlimen"), c.expected) << (c.home ? c.home : "(unset)");
  }
}

TEST(Paths, CreatePathMakesMissingParents) {
  const fs::path root = fs::temp_directory_path() / "orlimen-createpath";
  // Clears what an interrupted run may have left, since existing folders would prove nothing.
  fs::remove_all(root);
  fs::create_directories(root);
  const std::string deep = (root / "a/b/c").string();
  // An absolute path always reports a failure for its empty first field,
  // but every directory is made all the same.
  CreatePath(deep);
  EXPECT_TRUE(fs::is_directory(deep));
  EXPECT_EQ(CreatePath(deep), 1);  // exists: nothing to do
  const fs::path cwd = fs::current_path();
  // A relative path is made below the current folder, so the test moves into its own and moves
  // back before removing it.
  fs::current_path(root);
  EXPECT_EQ(CreatePath("x/y/"), 1);
  EXPECT_TRUE(fs::is_directory(root / "x/y"));
  fs::current_path(cwd);
  fs::remove_all(root);
}

TEST(Log, LinesAreLabelTwoTabsValue) {
  EXPECT_EQ(LogTabs(2), "\t\t");
  EXPECT_EQ(LogLine("Music:", "OFF"), "Music:\t\tOFF");
  EXPECT_EQ(LogVersion(), "1.2");
}

// The file shows which calls count: LogOpen writes the title itself, lines sent before LogEnable
// are dropped and not kept for later, and an empty line is still a line.
TEST(Log, WritesNothingUntilEnabledAndEndsEveryLineWithLf) {
  const std::string path = (fs::temp_directory_path() / "orlimen-log-test.log").string();
  {
    Log log;
    log.LogWrite("before open");
    ASSERT_EQ(log.LogOpen(path, "Orlimen"), 1);
    log.LogWrite("not enabled yet");
    log.LogEnable();
    log.LogWrite("one");
    log.LogWrite("");
    log.Close();
  }
  EXPECT_EQ(test::ReadFile(path), "Orlimen\none\n\n");
  fs::remove(path);
  Log cannot;
  EXPECT_EQ(cannot.LogOpen("/nonexistent-dir/x.log", "Orlimen"), 0);
  // Enabling has no effect when the file could not be opened.
  cannot.LogEnable();
  EXPECT_FALSE(cannot.Enabled());
}

// Sizes near a ratio share its class: 1360x768 is 1.771 and 1920x1080 is 1.778, and both are class
// 3. Class 6 takes 2.37 and 2.39, but 3840x1600 at 2.40 is already custom.
TEST(Metrics, AspectClassesByTwoDecimalRatio) {
  struct Case {
    std::int64_t w, h, cls;
  };
  const Case cases[] = {
      {1920, 1080, 3}, {1366, 768, 3}, {1360, 768, 3},  {1280, 1024, 2}, {1920, 1200, 4},
      {1440, 900, 4},  {1024, 768, 1}, {800, 600, 1},   {1440, 960, 0},  {2048, 1080, 5},
      {1280, 768, 7},  {1024, 600, 7}, {3840, 1600, 7}, {2560, 1080, 6}, {3440, 1440, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyAspect(c.w, c.h), c.cls) << c.w << "x" << c.h;
  EXPECT_EQ(AspectLogText(1), "AspectRatio:  3:3");
  EXPECT_EQ(AspectLogText(7), "AspectRatio:  custom");
  // A custom ratio has no suffix of its own and uses the 16x9 one.
  EXPECT_EQ(AspectSuffix(7), "16x9");
  EXPECT_EQ(AspectSuffix(6), "21x9");
}

// Rounding halves away from zero, as std::round does, would give 3 and -3 for 2.5 and -2.5.
TEST(Metrics, RoundSingleRoundsTiesToEven) {
  EXPECT_EQ(RoundSingle(768.375), 768);
  EXPECT_EQ(RoundSingle(2.5), 2);
  EXPECT_EQ(RoundSingle(3.5), 4);
  EXPECT_EQ(RoundSingle(-2.5), -2);
}

}  // namespace
}  // namespace orl
