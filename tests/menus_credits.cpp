// The credit lines of every language are its own, and the teams are named in
// full. (That every line fits the card, on every desktop and in every
// language, is the panel pixel test's.)
#include <gtest/gtest.h>

#include <string>

#include "menus_fixture.h"
#include "persist/Languages.h"
#include "screens/CreditLines.h"

namespace orl {
namespace {

TEST(Credits, EveryLanguageGivesEveryLine) {
  for (const std::string& id : test::ShippedLanguages()) {
    Languages language;
    ASSERT_EQ(LoadLanguage(language, test::LanguageFolder(), id), 1) << id;
    for (const CreditLine& line : kCreditLines) {
      const std::string text = line.key != nullptr ? language.Text(line.key) : line.text;
      EXPECT_FALSE(text.empty()) << id << " " << line.top;
    }
  }
}

// The text of the fixed line at a design row.
std::string LineAt(std::int64_t top) {
  for (const CreditLine& line : kCreditLines)
    if (line.top == top && line.text != nullptr) return line.text;
  return {};
}

TEST(Credits, TheStudioAndTheFontAreCreditedInFull) {
  EXPECT_EQ(LineAt(394), "Drumwell Interactive");  // under the design heading
  // The font's name, its foundry and its licence by its full name.
  EXPECT_EQ(LineAt(1329), "Baloo by Ek Type, SIL Open Font License 1.1");
  // Every group under a heading names who did the work.
  for (const std::int64_t top : {834, 999, 1164})
    EXPECT_NE(LineAt(top).find("Drumwell"), std::string::npos) << top;
}

// The roles name their teams in every language, the translation too.
TEST(Credits, EveryLanguageNamesTheTeamsOfTheRolesAndItsTranslation) {
  for (const std::string& id : test::ShippedLanguages()) {
    Languages language;
    ASSERT_EQ(LoadLanguage(language, test::LanguageFolder(), id), 1) << id;
    for (const char* key :
         {"tCreditsGAMEDESIGN", "tCreditsPROGRAMMING", "tCreditsQA", "tCreditsTRANSLATION"})
      EXPECT_NE(language.Text(key).find("Drumwell"), std::string::npos) << id << " " << key;
  }
}

}  // namespace
}  // namespace orl
