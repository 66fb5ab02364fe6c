// The fixed credit lines fit the panel's text box in the credits font.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orl
