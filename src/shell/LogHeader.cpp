/*
 * Writes the opening sections of the log through LogWrite, which drops every line while the log is
 * not enabled. The three writers share one layout: WriteLogHeader stops inside [INITIAL SETTINGS],
 * WriteInitialSettings adds lines to that section, and WriteAvailableLanguages ends it with a
 * blank line. Called in another order, the settings would land under the wrong heading.
 */
#include "shell/LogHeader.h"

#include <algorithm>
#include <string>

#include "persist/Languages.h"
#include "shell/Game.h"

namespace orl {

namespace {

// Cuts leading spaces but not tabs. For an empty or all-blank text the search gives npos, on which
// substr would throw, so that case returns an empty string.
std::string LeadingBlanksRemoved(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

void WriteLogHeader(Game& game, const char* timestamp) {
  Log& log = game.log;
  const platform::SystemInfo info = game.platform.system.Info();
  auto number = [](std::int64_t v) { return std::to_string(v); };

  log.LogWrite(timestamp);
  log.LogWrite("");
  log.LogWrite("[SYSTEM DETAILS]");
  log.LogWrite(LogLine("CPU Name:", LeadingBlanksRemoved(info.cpuName)));
  // A core count of 0 or less from the platform is logged as 1.
  log.LogWrite(LogLine("Total CPU cores:", number(std::max<std::int64_t>(1, info.configuredCores))));
  log.LogWrite(LogLine("Available CPU cores:", number(std::max<std::int64_t>(1, info.onlineCores))));
  log.LogWrite(LogLine("Total physical memory:", number(info.totalMemory)));
  log.LogWrite(LogLine("Free physical memory:", number(info.freeMemory)));
  log.LogWrite(LogLine("Number of desktops:", number(game.display().MonitorCount())));
  log.LogWrite(LogLine("Operating system:", number(info.osCode)));
  log.LogWrite("");
  log.LogWrite("[GAME DETAILS]");
  log.LogWrite(LogLine("Title:", "Orlimen"));
  log.LogWrite(LogLine("Family:", "Ostra"));
  log.LogWrite(LogLine("Version:", "1.1.0.0"));
  log.LogWrite(LogLine("Directory:", "Kelvaro/Orlimen"));
  log.LogWrite(LogLine("Bit:", "(x64)"));
  log.LogWrite("");
  log.LogWrite("[CODE SUBSYSTEMS]");
  log.LogWrite(LogLine("Language:", LanguageVersion()));
  log.LogWrite(LogLine("Log:", LogVersion()));
  log.LogWrite("");
  log.LogWrite("[PATHS]");
  log.LogWrite(LogLine("GameDir:", game.shell.GameDir));
  log.LogWrite(LogLine("UserDir:", game.shell.UserDir));
  log.LogWrite(LogLine("SaveTo:", game.shell.SaveTo));
  log.LogWrite("");
  log.LogWrite("[INITIAL SETTINGS]");
  log.LogWrite(LogLine("Language:", game.settings.Language));
}

void WriteInitialSettings(Game& game) {
  static constexpr const char* kModeNames[] = {"Fullscreen", "Windowed", "Borderless"};
  const std::int64_t mode = game.settings.GameScreen;
  // The mode is an index into kModeNames, so the range check keeps the read inside the array: 1
  // logs "Windowed", while 3 logs no line at all.
  if (mode >= 0 && mode <= 2) game.log.LogWrite(LogLine("GameScreen:", kModeNames[mode]));
  game.log.LogWrite(LogLine("Music:", game.settings.Music == 1 ? "On" : "Off"));
  game.log.LogWrite(LogLine("ScreenMode:", std::to_string(game.settings.Resolution)));
}

void WriteAvailableLanguages(Game& game) {
  game.log.LogWrite("");
  game.log.LogWrite("[AVAILABLE LANGUAGES]");
  // With an empty list the heading still appears, followed directly by the blank line.
  for (const LanguageListEntry& entry : game.languages.LanguageList)
    game.log.LogWrite(LogLine("Language:", entry.DisplayName));
  game.log.LogWrite("");
  game.log.LogWrite("[STARTING GAME]");
}

}  // namespace orl
