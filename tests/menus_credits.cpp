// The fixed credit lines fit the panel's text box in the credits font and
// credit the studio and the font the way a game's credits do.
#include <gtest/gtest.h>

#include <string>

#include "menus_fixture.h"
#include "screens/CreditLines.h"

namespace orl {
namespace {

TEST(Credits, FixedLinesFitBetweenTheMargins) {
  test::TestGame t(menus_test::MenuOptions());
  menus_test::WriteLanguages(t);
  ASSERT_TRUE(t.Start());
  Game& g = *t.game;
  g.canvas().SelectFont(2);
  for (const CreditLine& line : kCreditLines) {
    if (line.text == nullptr) continue;
    // The text box of the credits picture runs from x 90 to 1182.
    EXPECT_LE(g.canvas().TextWidth(line.text), 1092) << line.text;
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

}  // namespace
}  // namespace orl
