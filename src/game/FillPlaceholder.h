// Language texts carry "#" where a number or a name goes.
#pragma once

#include <string>

namespace orl {

// Every "#" of text replaced by value.
inline std::string FillPlaceholder(const std::string& text, const std::string& value) {
  std::string out;
  out.reserve(text.size() + value.size());
  for (char ch : text) {
    if (ch == '#')
      out += value;
    else
      out += ch;
  }
  return out;
}

}  // namespace orl
