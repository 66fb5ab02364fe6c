// The preferences file "Orlimen.prefs".
#pragma once

#include <string>

#include "persist/SafeFile.h"
#include "persist/SettingsRecord.h"

namespace orl {

inline constexpr const char* kPreferencesFile = "Orlimen.prefs";

// dir ends with "/". 1 when dir + "Orlimen.prefs" could be opened.
int LoadPreferences(SettingsRecord& settings, const std::string& dir);
// Writes the whole file anew; the old file is replaced only once the new
// one is safely on disk.
SaveOutcome SavePreferences(const SettingsRecord& settings, const std::string& dir);

}  // namespace orl
