#pragma once
// Desktop icons: orlimen-48/128/256.png and a scalable orlimen.svg.
#include <string>

// Writes the icons into `dir`; false when a file could not be written.
bool WriteIcons(const std::string& dir);
