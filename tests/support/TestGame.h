// A whole game on the headless platform, in a temporary program folder with
// a generated data pack and the real language files. Tests drive it frame
// by frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/Game.h"

namespace orl::test {

// Frames are only recorded, not composited, unless a test asks for pixels.
inline platform::headless::HeadlessOptions QuietHost() {
  platform::headless::HeadlessOptions options;
  options.renderFrames = false;
  return options;
}

struct TestGameOptions {
  platform::headless::HeadlessOptions host = QuietHost();  // programPath and HOME are filled in
  bool setHome = true;
  // Orlimen.prefs written next to the program before the start (if set).
  std::string prefsNextToProgram;
  bool withPack = true;
  // A built data pack copied in instead of the generated one (if set).
  std::string packFile;
  bool withLanguages = true;
  bool languagesAsZip = false;  // a zip archive instead of a folder
  std::vector<std::string> packOmit;                          // entries left out
  std::map<std::string, std::vector<std::uint8_t>> packReplace;  // entries replaced
};

class TestGame {
 public:
  explicit TestGame(TestGameOptions options = {});
  ~TestGame();
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  std::string root;     // temporary folder removed at the end
  std::string gameDir;  // the program folder, ends with "/"
  std::string homeDir;  // HOME, ends with "/"
  std::unique_ptr<platform::headless::HeadlessPlatform> host;
  std::unique_ptr<Game> game;

  bool Start();           // start-up; false after an error exit
  void Frames(int count);
  // Runs frames until done() holds (checked after each frame); false if it
  // never did within maxFrames.
  bool RunUntil(const std::function<bool(Game&)>& done, int maxFrames);
  void ToMainMenu();      // start-up, then frames until the main menu is at rest
  void Click(std::int64_t x, std::int64_t y);  // press in one frame, release in the next
  void MoveMouse(std::int64_t x, std::int64_t y);  // and run one frame
  void TapKey(platform::Key key);               // released in one frame
  void Quit();            // normal shutdown (saves preferences and scores)

  // The text of the run's log file in SaveTo, or empty.
  std::string LogText() const;
  std::vector<std::string> LogLines() const;
};

// The generated pack's entries (name -> bytes); built once per process.
const std::map<std::string, std::vector<std::uint8_t>>& GeneratedPackEntries();
// Writes a stored "2zlp" pack of the entries.
void WriteStoredPack(const std::string& path,
                     const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
// The design size of each generated picture.
struct PictureSize {
  const char* name;
  int width;
  int height;
};
const std::vector<PictureSize>& GeneratedPictureSizes();

// The folder of the game's language files, and the ids of the languages it
// holds (every "*.language" file, by name): a new file is a new language
// for every test that goes through them.
std::string LanguageFolder();
std::vector<std::string> ShippedLanguages();

}  // namespace orl::test
