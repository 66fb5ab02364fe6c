// The preferences file "Orlimen.prefs".
#pragma once

#include <string>

#include "persist/SettingsRecord.h"

namespace orl {

// dir ends with "/". 1 when dir + "Orlimen.prefs" could be opened.
int LoadPreferences(SettingsRecord& settings, const std::string& dir);
// Writes the whole file anew; the old file is replaced only once the new
// one is safely on disk.
void SavePreferences(const SettingsRecord& settings, const std::string& dir);

}  // namespace orl
