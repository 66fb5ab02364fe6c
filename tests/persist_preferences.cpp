// The preferences file "Orlimen.prefs": reading with defaults, writing the
// exact format.
#include <gtest/gtest.h>

#include <string>

#include "persist/Preferences.h"
#include "persist_TempFolder.h"

namespace orl {
namespace {

// Runs LoadPreferences and SavePreferences in a temporary folder and compares records field by
// field, or the file byte by byte. NonDefaultRecord is the usual record to load over: each of its
// fields differs from a new record's, so a field that loading fails to set shows up. The
// parameterised cases pair a file's text with the record expected from it, put together by
// Defaults and With. The tests after them cover a missing file, the GameScreen default, the
// written bytes and the round trip.
SettingsRecord NonDefaultRecord() {
  SettingsRecord s;
  s.Language = "de_DE";
  s.Music = 0;
  s.GameScreen = 2;
  s.Resolution = 7;
  s.Completed = 1;
  s.Sounds = 0;
  s.MusicVolume = 42;
  return s;
}

// GameScreen is passed in because it has no fixed default: a file without the key leaves the value
// the record had.
void ExpectDefaults(const SettingsRecord& s, std::int64_t gameScreen) {
  EXPECT_EQ(s.Language, "");
  EXPECT_EQ(s.Music, 1);
  EXPECT_EQ(s.GameScreen, gameScreen);
  EXPECT_EQ(s.Resolution, 1);
  EXPECT_EQ(s.Completed, 0);
  EXPECT_EQ(s.Sounds, 1);
  EXPECT_EQ(s.MusicVolume, 100);
}

// One file text and the record it must load as; what is the label shown when a field differs.
struct PrefsCase {
  const char* what;
  std::string file;
  SettingsRecord expected;  // loaded over NonDefaultRecord()
};

// The 2 is the GameScreen of NonDefaultRecord, over which the cases are loaded.
SettingsRecord Defaults(std::int64_t gameScreen = 2) {
  SettingsRecord s;
  s.GameScreen = gameScreen;  // the default of GameScreen is the current value
  return s;
}

// Works on its own copy, so the caller's record stays as it was. The change is a plain function
// pointer, so a lambda passed here cannot capture anything.
SettingsRecord With(SettingsRecord s, void (*change)(SettingsRecord&)) {
  change(s);
  return s;
}

class PreferencesLoad : public testing::TestWithParam<PrefsCase> {};

TEST_P(PreferencesLoad, ReadsEveryField) {
  test::TempFolder folder;
  test::WriteBytes(folder.File("Orlimen.prefs"), GetParam().file);
  SettingsRecord s = NonDefaultRecord();
  ASSERT_EQ(LoadPreferences(s, folder.Dir()), 1);
  const SettingsRecord& e = GetParam().expected;
  SCOPED_TRACE(GetParam().what);
  EXPECT_EQ(s.Language, e.Language);
  EXPECT_EQ(s.Music, e.Music);
  EXPECT_EQ(s.GameScreen, e.GameScreen);
  EXPECT_EQ(s.Resolution, e.Resolution);
  EXPECT_EQ(s.Completed, e.Completed);
  EXPECT_EQ(s.Sounds, e.Sounds);
  EXPECT_EQ(s.MusicVolume, e.MusicVolume);
}

// Each kind of field treats odd values its own way. Switches become 0 or 1: 7 and -1 read as 1,
// abc as 0. A Resolution of 10 or -1 falls back to 1, not to the 7 held before, while 9 is
// accepted. MusicVolume 250 and GameScreen 5 come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesLoad,
    testing::Values(
        PrefsCase{"empty file gives all defaults", "", Defaults()},
        PrefsCase{"no Settings group gives all defaults", "[Other]\nMusic = 0\n", Defaults()},
        PrefsCase{"lower case [settings] and music=0", "[settings]\nmusic=0",
                  With(Defaults(), [](SettingsRecord& s) { s.Music = 0; })},
        PrefsCase{"Music abc reads as off", "[Settings]\nMusic = abc",
                  With(Defaults(), [](SettingsRecord& s) { s.Music = 0; })},
        PrefsCase{"Language with blanks around", "[Settings]\nLanguage =  de_DE  ",
                  With(Defaults(), [](SettingsRecord& s) { s.Language = "de_DE"; })},
        PrefsCase{"first of two keys", "[Settings]\nMusicVolume = 30\nMusicVolume = 60",
                  With(Defaults(), [](SettingsRecord& s) { s.MusicVolume = 30; })},
        PrefsCase{"switches read non-zero as on", "[Settings]\nMusic = 7\nSounds = -1",
                  Defaults()},
        PrefsCase{"window size past the list reads as the default", "[Settings]\nResolution = 10",
                  Defaults()},
        PrefsCase{"negative window size reads as the default", "[Settings]\nResolution = -1",
                  Defaults()},
        PrefsCase{"last window size", "[Settings]\nResolution = 9",
                  With(Defaults(), [](SettingsRecord& s) { s.Resolution = 9; })},
        PrefsCase{"volume out of range is kept for playback to clamp",
                  "[Settings]\nMusicVolume = 250",
                  With(Defaults(), [](SettingsRecord& s) { s.MusicVolume = 250; })},
        PrefsCase{"GameScreen out of range is kept", "[Settings]\nGameScreen = 5",
                  With(Defaults(), [](SettingsRecord& s) { s.GameScreen = 5; })},
        PrefsCase{"ISO-8859-1 language name", "[Settings]\nLanguage = Fran\xE7" "ais",
                  With(Defaults(), [](SettingsRecord& s) { s.Language = "Fran\xC3\xA7" "ais"; })},
        PrefsCase{"written file with CR LF line ends",
                  "\xEF\xBB\xBF\r\n; Orlimen Preferences\r\n[Settings]\r\nLanguage = it_IT\r\n"
                  "Music = 0\r\nGameScreen = 1\r\nResolution = 3\r\nCompleted = 1\r\n"
                  "Sounds = 0\r\nMusicVolume = 10\r\n",
                  [] {
                    // Every field is set here, so a lambda called on the spot builds the record.
                    // The line ends must not stick to the values, or Language would be "it_IT"
                    // with a carriage return behind it.
                    SettingsRecord s;
                    s.Language = "it_IT";
                    s.Music = 0;
                    s.GameScreen = 1;
                    s.Resolution = 3;
                    s.Completed = 1;
                    s.Sounds = 0;
                    s.MusicVolume = 10;
                    return s;
                  }()}));

// Unlike an empty file, which returns 1 and resets the record to defaults, a missing one returns 0
// and changes nothing.
TEST(Preferences, MissingFileLeavesTheRecordUntouched) {
  test::TempFolder folder;
  SettingsRecord s = NonDefaultRecord();
  EXPECT_EQ(LoadPreferences(s, folder.Dir()), 0);
  EXPECT_EQ(s.Language, "de_DE");
  EXPECT_EQ(s.MusicVolume, 42);
}

TEST(Preferences, GameScreenDefaultsToTheCurrentValue) {
  test::TempFolder folder;
  test::WriteBytes(folder.File("Orlimen.prefs"), "[Settings]\nMusic = 0\n");
  SettingsRecord s;
  // A new record has 0 here, so the 1 found after loading is the value kept from before.
  s.GameScreen = 1;
  ASSERT_EQ(LoadPreferences(s, folder.Dir()), 1);
  // The file turned Music off; With turns it on again in a copy, so that the other fields can go
  // through the common check for defaults.
  ExpectDefaults(With(s, [](SettingsRecord& r) { r.Music = 1; }), 1);
}

TEST(Preferences, SavedFileHasTheExactBytes) {
  test::TempFolder folder;
  SettingsRecord s;
  s.Language = "en_GB";
  SavePreferences(s, folder.Dir());
  // The byte order mark has the first line to itself, so the comment and the group header each
  // begin a line of their own. The order of the keys is part of the format too.
  EXPECT_EQ(test::ReadBytes(folder.File("Orlimen.prefs")),
            "\xEF\xBB\xBF\n"
            "; Orlimen Preferences\n"
            "[Settings]\n"
            "Language = en_GB\n"
            "Music = 1\n"
            "GameScreen = 0\n"
            "Resolution = 1\n"
            "Completed = 0\n"
            "Sounds = 1\n"
            "MusicVolume = 100\n");
}

TEST(Preferences, SaveThenLoadGivesTheSameRecord) {
  test::TempFolder folder;
  SettingsRecord saved = NonDefaultRecord();
  saved.Language = "pt_BR";
  // A volume below zero must survive as well: neither saving nor loading limits it.
  saved.MusicVolume = -3;
  SavePreferences(saved, folder.Dir());
  const std::string bytes = test::ReadBytes(folder.File("Orlimen.prefs"));
  EXPECT_EQ(bytes.find('\r'), std::string::npos);
  EXPECT_EQ(bytes.back(), '\n');

  // Starts from a new record, whose values differ from the saved ones, so each match below has to
  // come from the file.
  SettingsRecord loaded;
  ASSERT_EQ(LoadPreferences(loaded, folder.Dir()), 1);
  EXPECT_EQ(loaded.Language, saved.Language);
  EXPECT_EQ(loaded.Music, saved.Music);
  EXPECT_EQ(loaded.GameScreen, saved.GameScreen);
  EXPECT_EQ(loaded.Resolution, saved.Resolution);
  EXPECT_EQ(loaded.Completed, saved.Completed);
  EXPECT_EQ(loaded.Sounds, saved.Sounds);
  EXPECT_EQ(loaded.MusicVolume, saved.MusicVolume);
}

TEST(Preferences, SaveReplacesAnOlderFileWhole) {
  test::TempFolder folder;
  // The old file is far longer than the new one. Writing over its start without cutting the rest
  // would leave some of the x bytes and a second [Settings] group behind.
  test::WriteBytes(folder.File("Orlimen.prefs"),
                   std::string(5000, 'x') + "\n[Settings]\nMusic = 0\n");
  SettingsRecord s;
  SavePreferences(s, folder.Dir());
  const std::string bytes = test::ReadBytes(folder.File("Orlimen.prefs"));
  EXPECT_EQ(bytes.find('x'), std::string::npos);
  EXPECT_NE(bytes.find("Music = 1\n"), std::string::npos);
}

}  // namespace
}  // namespace orl
