// The player's settings, read from and written to the preferences file.
#pragma once

#include <cstdint>
#include <string>

namespace orl {

struct SettingsRecord {
  std::string Language;          // language id such as "en_GB"; empty until chosen
  std::int64_t Music = 1;        // 0 off, 1 on
  std::int64_t GameScreen = 0;   // 0 full screen, 1 windowed, 2 borderless
  std::int64_t Resolution = 1;   // index into ResolutionList
  std::int64_t Completed = 0;    // 1 once the game-complete panel was shown
  std::int64_t Sounds = 1;       // sound effects on
  std::int64_t MusicVolume = 100;

  bool operator==(const SettingsRecord&) const = default;
};

}  // namespace orl
