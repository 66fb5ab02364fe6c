/*
 * Maps the settings record to and from one group of a text file, where both functions must use the
 * same key names.
 */
#include "persist/Preferences.h"

#include "persist/TextFile.h"

namespace orl {

namespace {

constexpr const char* kGroup = "Settings";

// Window sizes past the list would index beyond it: they read as the default.
std::int64_t SafeResolution(std::int64_t value) { return (value >= 0 && value <= 9) ? value : 1; }
// Switches read any non-zero value as on.
std::int64_t Switch(std::int64_t value) { return value != 0 ? 1 : 0; }

}  // namespace

int LoadPreferences(SettingsRecord& settings, const std::string& dir) {
  TextFile file;
  // Returns before any field is touched, so the caller's values stay when there is no file to
  // open.
  if (!file.Open(dir + kPreferencesFile)) return 0;
  file.SelectGroup(kGroup);
  settings.Language = file.ReadText("Language", "");
  settings.Music = Switch(file.ReadInteger("Music", 1));
  // The only key whose default is the value already in settings; the others fall back to fixed
  // ones.
  settings.GameScreen = file.ReadInteger("GameScreen", static_cast<std::int32_t>(settings.GameScreen));
  settings.Resolution = SafeResolution(file.ReadInteger("Resolution", 1));
  settings.Completed = file.ReadInteger("Completed", 0);
  settings.Sounds = Switch(file.ReadInteger("Sounds", 1));
  // Taken as read, without the range check that Resolution gets.
  settings.MusicVolume = file.ReadInteger("MusicVolume", 100);
  return 1;
}

// Values are written unchanged; switches and window size are brought into range only on loading.
SaveOutcome SavePreferences(const SettingsRecord& settings, const std::string& dir) {
  TextFile file;
  file.AddComment("Orlimen Preferences");
  file.SelectWriteGroup(kGroup);
  file.WriteText("Language", settings.Language);
  file.WriteInteger("Music", settings.Music);
  file.WriteInteger("GameScreen", settings.GameScreen);
  file.WriteInteger("Resolution", settings.Resolution);
  file.WriteInteger("Completed", settings.Completed);
  file.WriteInteger("Sounds", settings.Sounds);
  file.WriteInteger("MusicVolume", settings.MusicVolume);
  return WriteFileSafely(dir + kPreferencesFile, file.Bytes());
}

}  // namespace orl
