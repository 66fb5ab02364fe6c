// The desktop switches the process to the player's locale, and most of the
// shipped languages write the decimal point as a comma. Nothing the game
// formats, compares or reads as a number may follow it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>

#include "display/Metrics.h"
#include "game/Levels.h"
#include "persist/NumberText.h"
#include "persist/Preferences.h"
#include "persist_TempFolder.h"
#include "support/TestGame.h"

namespace orl {
namespace {

// The process in a locale with a decimal comma for the test's duration
// (scripts/setup.sh generates them), then back to the one it had.
class CommaLocale {
 public:
  // Asks for the current locale's name, then keeps the first of the three that is installed. If
  // none is, the locale stays as it was and nothing is reported here, so each test has to assert
  // Active() before it relies on the comma.
  CommaLocale() {
    const char* current = std::setlocale(LC_ALL, nullptr);
    // Copied into a string, because a later setlocale call may overwrite the text behind the
    // pointer.
    saved_ = current != nullptr ? current : "C";
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8"})
      if (std::setlocale(LC_ALL, name) != nullptr) break;
  }
  // Runs too when a failed ASSERT leaves the test early, so the next test does not inherit the
  // comma.
  ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  // A copy would put the old locale back at its own end, while the first object's test still needs
  // the comma.
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  // Looks at the decimal point in force, not at a locale's name, so it holds for whichever of the
  // three was found.
  static bool Active() { return std::string(std::localeconv()->decimal_point) == ","; }

 private:
  std::string saved_;
};

constexpr const char* kNoLocale = "no locale with a decimal comma: run scripts/setup.sh";

TEST(LocaleNumbers, AspectClassesAndTheirTexts) {
  CommaLocale locale;
  ASSERT_TRUE(CommaLocale::Active()) << kNoLocale;
  struct Case {
    std::int64_t width, height, aspectClass;
    const char* text;
  };
  // The classes allow some play: 1360 x 768 is about 1.771 and still counts with 1920 x 1080,
  // about 1.778, while 1280 x 768, about 1.667, fits none and is custom.
  const Case cases[] = {
      {1024, 768, 1, "AspectRatio:  3:3"},   {800, 600, 1, "AspectRatio:  3:3"},
      {1920, 1200, 4, "AspectRatio:  16:10"}, {1280, 800, 4, "AspectRatio:  16:10"},
      {1920, 1080, 3, "AspectRatio:  16:9"},  {1360, 768, 3, "AspectRatio:  16:9"},
      {1440, 960, 0, "AspectRatio:  3:2"},    {1280, 1024, 2, "AspectRatio:  5:4"},
      {2048, 1080, 5, "AspectRatio:  17:9"},  {1280, 768, 7, "AspectRatio:  custom"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyAspect(c.width, c.height), c.aspectClass) << c.width << "x" << c.height;
    EXPECT_EQ(AspectLogText(ClassifyAspect(c.width, c.height)), c.text) << c.width << "x" << c.height;
  }
  EXPECT_EQ(ClassifyAspect(2560, 1080), 6);
  EXPECT_EQ(FixedText(1.0 / 3.0, 2), "0.33");
  EXPECT_EQ(FixedText(1.775, 2), "1.77");  // 1.775 is stored a little below
  EXPECT_EQ(FixedText(-2.5, 1), "-2.5");
}

TEST(LocaleNumbers, PreferencesRoundTrip) {
  CommaLocale locale;
  ASSERT_TRUE(CommaLocale::Active()) << kNoLocale;
  test::TempFolder folder;
  const SettingsRecord saved{"fr_FR", 0, 2, 9, 1, 0, 37};
  ASSERT_TRUE(SavePreferences(saved, folder.Dir()));
  // The bytes are checked as well, since a writer and a reader that both followed the locale would
  // still agree with each other. The line feed in front ties the match to the start of a line.
  EXPECT_NE(test::ReadBytes(folder.File("Orlimen.prefs")).find("\nMusicVolume = 37\n"), std::string::npos);

  SettingsRecord loaded;
  ASSERT_EQ(LoadPreferences(loaded, folder.Dir()), 1);
  EXPECT_TRUE(loaded == saved);
}

TEST(LocaleNumbers, ScoresRoundTrip) {
  CommaLocale locale;
  ASSERT_TRUE(CommaLocale::Active()) << kNoLocale;
  test::TempFolder folder;
  LevelState saved;
  BuildLevelTable(saved);
  for (int column = 0; column < 5; ++column)
    for (int row = 0; row < 5; ++row) {
      // The file runs along the rows, so its second level is column 1, row 0, with (1 * 5 + 0) % 4
      // = 1 star. That is the 1 in the bytes expected below.
      saved.At(column, row).BestStars = static_cast<std::int8_t>((column * 5 + row) % 4);
      // The last row holds -1, so a minus sign goes through the file too.
      saved.At(column, row).Locked = static_cast<std::int8_t>(row == 4 ? -1 : 0);
    }
  ASSERT_TRUE(SaveScores(saved, folder.Dir()));
  EXPECT_EQ(test::ReadBytes(folder.File("Orlimen.scores")).substr(0, 8), "0\n0\n1\n0\n");

  LevelState loaded;
  BuildLevelTable(loaded);
  ASSERT_TRUE(LoadScores(loaded, folder.Dir()));
  for (int column = 0; column < 5; ++column)
    for (int row = 0; row < 5; ++row) {
      EXPECT_EQ(loaded.At(column, row).BestStars, saved.At(column, row).BestStars);
      EXPECT_EQ(loaded.At(column, row).Locked, saved.At(column, row).Locked);
    }
}

// A whole start on a 4:3 desktop picks the 4:3 artwork and logs so.
TEST(LocaleNumbers, StartOnA4x3DesktopChoosesThe4x3Artwork) {
  // Set before the game is created and started, so the whole start runs with the comma.
  CommaLocale locale;
  ASSERT_TRUE(CommaLocale::Active()) << kNoLocale;
  test::TestGameOptions options;
  options.host.parameters = {"/LOG"};
  options.host.desktop = {1024, 768};
  test::TestGame t(options);
  ASSERT_TRUE(t.Start());
  EXPECT_EQ(t.game->layout.AspectRatio, 1);
  // The log is read only after the game has quit.
  t.Quit();
  const std::vector<std::string> lines = t.LogLines();
  int texts = 0;
  bool classLine = false;
  for (const std::string& line : lines) {
    classLine = classLine || line == "AspectRatio:\t\t1";
    // A position of 0 means the line starts with this text. The two blanks keep out the class
    // line, which has tabs after its colon.
    if (line.rfind("AspectRatio:  ", 0) == 0) {
      EXPECT_EQ(line, "AspectRatio:  3:3");
      ++texts;
    }
  }
  EXPECT_TRUE(classLine);
  // The text is logged three times in one run, and the loop has checked each of them.
  EXPECT_EQ(texts, 3);
}

}  // namespace
}  // namespace orl
