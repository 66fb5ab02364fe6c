// Upper case of a UTF-8 text in a language, for the language names on the
// settings screen and the capitals of every language file.
#pragma once

#include <string>

namespace orl {

// Latin, Greek and Cyrillic letters are raised by the rules of the language
// (an id such as "tr_TR"): Turkish and Azerbaijani i becomes İ, ı becomes I
// everywhere, ß becomes SS, Dutch ij becomes IJ with its two letters, and
// combining marks (Vietnamese written decomposed) stay on their letter.
// Everything else, including bytes that are not valid UTF-8, is kept as it is.
std::string UpperCase(const std::string& text, const std::string& languageId);

}  // namespace orl
