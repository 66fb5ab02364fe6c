// The languages a player's desktop asks for, and the shipped language that
// serves them best.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "persist/Languages.h"

namespace orl {

using EnvironmentLookup = std::function<std::optional<std::string>(const std::string&)>;

// Language ids ("de_AT", "pt", "nb_NO") in the order the desktop wants
// them, read as desktop programs read them: the first non-empty of LC_ALL,
// LC_MESSAGES and LANG is the locale; unless it is C or POSIX, the entries
// of LANGUAGE (separated by colons) come first, then the locale's own
// language. A locale that is unset, C or not a language gives no wish at
// all. Code sets and modifiers are dropped; anything that is not a plain
// language id ("../../x", "de AT") is left out, so no wish ever names a
// path.
std::vector<std::string> DesktopLanguages(const EnvironmentLookup& environment);

// The available language that serves the first wish that any language
// serves: the exact id, else the same language in another region (its home
// region first: de_AT and de find de_DE, pt_AO finds pt_PT before pt_BR).
// Empty when no wish is served.
std::string LanguageForWishes(const std::vector<LanguageListEntry>& available,
                              const std::vector<std::string>& wishes);

}  // namespace orl
