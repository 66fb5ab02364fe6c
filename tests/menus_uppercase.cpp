// Capitals as each language writes them: the language names on the settings
// screen, and the rules the capitals of every language file are checked by.
#include <gtest/gtest.h>

#include "screens/UpperCase.h"

namespace orl {
namespace {

TEST(UpperCase, LettersOfEveryScriptTheGameMeets) {
  const struct {
    const char* language;
    const char* in;
    const char* out;
  } cases[] = {
      {"en_GB", "English", "ENGLISH"},
      {"fr_FR", "Fran\xC3\xA7" "ais", "FRAN\xC3\x87" "AIS"},                   // ç
      {"es_ES", "Espa\xC3\xB1ol", "ESPA\xC3\x91OL"},                           // ñ
      {"pl_PL", "Polski \xC5\xBC\xC3\xB3\xC5\x82w", "POLSKI \xC5\xBB\xC3\x93\xC5\x81W"},  // żół
      {"ru_RU", "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9",
       "\xD0\xA0\xD0\xA3\xD0\xA1\xD0\xA1\xD0\x9A\xD0\x98\xD0\x99"},  // Русский
      {"el_GR", "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC",
       "\xCE\x95\xCE\x9B\xCE\x9B\xCE\x97\xCE\x9D\xCE\x99\xCE\x9A\xCE\x86"},  // Ελληνικά
      {"ja_JP", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
      {"en_GB", "a\xFF" "b\xC3", "A\xFF" "B\xC3"},  // broken bytes stay
      {"en_GB", "", ""},
      // Turkish dotted and dotless i; elsewhere i is I and ı is I too.
      {"tr_TR", "T\xC3\xBCrk\xC3\xA7" "e", "T\xC3\x9CRK\xC3\x87" "E"},
      {"tr_TR", "bilgi \xC4\xB1s\xC4\xB1k", "B\xC4\xB0LG\xC4\xB0 ISIK"},     // bilgi ışık
      {"az_AZ", "iki", "\xC4\xB0K\xC4\xB0"},
      {"de_DE", "bilgi \xC4\xB1s\xC4\xB1k", "BILGI ISIK"},
      // German sharp s as two letters.
      {"de_DE", "Fenstergr\xC3\xB6\xC3\x9F" "e", "FENSTERGR\xC3\x96SSE"},
      // Dutch ij is two capitals at a word's start.
      {"nl_NL", "ijsvogel in het IJsselmeer", "IJSVOGEL IN HET IJSSELMEER"},
      // Romanian comma below, Vietnamese letters with one and two marks,
      // precomposed or written with combining marks that stay on their letter.
      {"ro_RO", "Rom\xC3\xA2n\xC4\x83 \xC8\x99i \xC8\x9B", "ROM\xC3\x82N\xC4\x82 \xC8\x98I \xC8\x9A"},
      {"vi_VN", "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t", "TI\xE1\xBA\xBENG VI\xE1\xBB\x86T"},  // Tiếng Việt
      {"vi_VN", "\xC6\xA1 \xC6\xB0 \xC4\x91 \xE1\xBB\x9F \xE1\xBB\xB9",
       "\xC6\xA0 \xC6\xAF \xC4\x90 \xE1\xBB\x9E \xE1\xBB\xB8"},  // ơ ư đ ở ỹ
      {"vi_VN", "e\xCC\x82\xCC\x81 a\xCC\x86\xCC\x83", "E\xCC\x82\xCC\x81 A\xCC\x86\xCC\x83"},
      {"cs_CZ", "\xC4\x8D" "e\xC5\xA1tina", "\xC4\x8C" "E\xC5\xA0TINA"},  // čeština
      {"ca_ES", "Catal\xC3\xA0 col\xC2\xB7lecci\xC3\xB3", "CATAL\xC3\x80 COL\xC2\xB7LECCI\xC3\x93"},
  };
  for (const auto& c : cases) EXPECT_EQ(UpperCase(c.in, c.language), c.out) << c.language << " " << c.in;
}

}  // namespace
}  // namespace orl
