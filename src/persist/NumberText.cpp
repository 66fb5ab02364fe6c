#include "persist/NumberText.h"

#include <charconv>

namespace orl {

std::string FixedText(double value, int decimals) {
  // Room for any double in fixed notation (up to 309 integer digits).
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return {};
  return std::string(text, result.ptr);
}

}  // namespace orl
