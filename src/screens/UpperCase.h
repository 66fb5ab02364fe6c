// Upper case of a UTF-8 text for the language names on the settings screen.
#pragma once

#include <string>

namespace orl {

// Latin, Greek and Cyrillic letters are raised; everything else, including
// bytes that are not valid UTF-8, is kept as it is.
std::string UpperCase(const std::string& text);

}  // namespace orl
