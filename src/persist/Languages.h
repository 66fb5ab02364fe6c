// The key-to-text map of the current language and the list of languages.
// (Filled in by the languages module.)
#pragma once

#include <string>

namespace orl {

struct Languages {
  // Text of a key; a key that no file defines gives the empty text.
  std::string Text(const std::string& key);
};

}  // namespace orl
