// Language names in capitals on the settings screen.
#include <gtest/gtest.h>

#include "screens/UpperCase.h"

namespace orl {
namespace {

TEST(UpperCase, LatinGreekAndCyrillicLetters) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"English", "ENGLISH"},
      {"Fran\xC3\xA7" "ais", "FRAN\xC3\x87" "AIS"},                   // ç
      {"Espa\xC3\xB1ol", "ESPA\xC3\x91OL"},                           // ñ
      {"Polski \xC5\xBC\xC3\xB3\xC5\x82w", "POLSKI \xC5\xBB\xC3\x93\xC5\x81W"},  // żół
      {"\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9",
       "\xD0\xA0\xD0\xA3\xD0\xA1\xD0\xA1\xD0\x9A\xD0\x98\xD0\x99"},  // Русский
      {"\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC",
       "\xCE\x95\xCE\x9B\xCE\x9B\xCE\x97\xCE\x9D\xCE\x99\xCE\x9A\xCE\x86"},  // Ελληνικά
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},  // 日本語
      {"a\xFF" "b\xC3", "A\xFF" "B\xC3"},  // broken bytes stay
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UpperCase(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace orl
