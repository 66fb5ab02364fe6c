// Where the game reads and writes its files.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace orl {

struct Game;

// HOME (with "/" added when needed) + "." + relative + "/"; relative to the
// working directory when HOME is unset.
std::string UserDataPath(Game& game, const std::string& relative);
// Creates every missing directory of the path; 0 if any creation failed.
int CreatePath(const std::string& path);
// Everything up to and including the last "/".
std::string DirectoryPart(const std::string& path);
// Replaces %yyyy, %mm, %dd, %hh, %ii and %ss in the mask.
std::string FormatDateTime(const platform::LocalTime& time, const std::string& mask);

}  // namespace orl
