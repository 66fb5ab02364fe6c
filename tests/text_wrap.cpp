// Word wrapping, panel titles and the font table, over a canvas whose text
// is ten pixels per character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/Text.h"
#include "text_fakes.h"

namespace orl {
namespace {

using text_test::DrawnText;
using text_test::RecordingFonts;
using text_test::TextRig;

// One text and the exact draw calls it must cause. align 0 centres, 1 sets right and the 7 used
// below sets left. returned is the y of the last line drawn, not of the line after it: two lines
// from y 50 return 70.
struct WrapCase {
  const char* name;
  std::string text;
  std::int64_t width;
  int align;
  std::vector<DrawnText> lines;  // as drawn
  std::int64_t returned;
};

// The box starts at x 100, y 50, lines 20 apart.
const std::vector<WrapCase> kWrapCases = {
    {"fits on one line, centred", "abc", 100, 0, {{135, 50, "abc", false}}, 50},
    {"exactly as wide as the box", "0123456789", 100, 0, {{100, 50, "0123456789", false}}, 50},
    {"three words break after two",
     "aa bb cccc",
     80,
     0,
     {{110, 50, "aa bb ", false}, {120, 70, "cccc", false}},
     70},
    {"a line only when narrower than the box",
     "aa bbb cc",
     70,
     0,
     {{120, 50, "aa ", false}, {105, 70, "bbb cc", false}},
     70},
    {"one long word: an empty line, then the word overflowing",
     "abcdefghijkl",
     80,
     0,
     {{140, 50, "", false}, {80, 70, "abcdefghijkl", false}},
     70},
    {"a too wide word in the middle gets a line of its own",
     "aa bbbbbbbbbb cc",
     80,
     0,
     {{125, 50, "aa ", false}, {85, 70, "bbbbbbbbbb ", false}, {130, 90, "cc", false}},
     90},
    {"a too wide first word followed by others",
     "bbbbbbbbbb cc dd",
     80,
     0,
     {{85, 50, "bbbbbbbbbb ", false}, {115, 70, "cc dd", false}},
     70},
    {"a too wide last word with a trailing space",
     "aa bbbbbbbbbb ",
     80,
     0,
     {{125, 50, "aa ", false}, {85, 70, "bbbbbbbbbb ", false}},
     70},
    {"several lines", "aa bb cc dd", 50, 0,
     {{110, 50, "aa ", false}, {110, 70, "bb ", false}, {110, 90, "cc ", false},
      {115, 110, "dd", false}},
     110},
    {"right-aligned lines keep their trailing space",
     "aa bb cccc",
     80,
     1,
     {{120, 50, "aa bb ", false}, {140, 70, "cccc", false}},
     70},
    {"left-aligned", "aa bb cccc", 80, 7, {{100, 50, "aa bb ", false}, {100, 70, "cccc", false}},
     70},
    {"an empty text returns its y", "", 80, 0, {{140, 50, "", false}}, 50},
};

// Each case gets a fresh rig, as the canvas only ever appends. Widths include a line's trailing
// space: "aa bb " is 60 wide, so in a box of 80 it is centred at 100 + (80 - 60) / 2 = 110, and
// adding "cccc" would make 100. A line that goes on must stay narrower than the box: "aa bbb " is
// exactly 70 and breaks at width 70, while a whole text of exactly the box's width stays on one
// line.
TEST(WrapText, Cases) {
  for (const WrapCase& c : kWrapCases) {
    TextRig rig;
    const std::int64_t y =
        WrapText(rig.game, 100, 50, c.width, 20, c.text, LabelColour, c.align);
    EXPECT_EQ(y, c.returned) << c.name;
    EXPECT_EQ(rig.canvas.drawn, c.lines) << c.name;
  }
}

// Each word with its space is 20 characters, 200 wide against a box of 30, so no two share a line.
// Fifty lines from y 0 at 10 apart put the last at 49 * 10 = 490; the space at the very end adds
// no line.
TEST(WrapText, ManyTooWideWordsAlwaysEnd) {
  TextRig rig;
  std::string text;
  for (int i = 0; i < 50; ++i) text += "wordwiderthanthebox ";
  const std::int64_t y = WrapText(rig.game, 0, 0, 30, 10, text, LabelColour, 0);
  EXPECT_EQ(rig.canvas.drawn.size(), 50u);
  EXPECT_EQ(y, 490);
}

// The title is centred on half of 1030: 515 - 35 = 480, and half of 31 rounds down to 15, so the
// face is at 480, 102 and the shadow at 490, 112. The shadow has to be drawn first or it would
// cover the face.
TEST(PanelTitle, ShadowTenUnitsRightAndBelowThenTheWhiteFace) {
  TextRig rig;
  DrawPanelTitle(rig.game, 7, 1030, {117}, "Orlimen");  // 70 wide, 31 high
  const std::vector<DrawnText> expected = {{515 - 35 + 10, 117 + 10 - 15, "Orlimen", false},
                                           {515 - 35, 117 - 15, "Orlimen", true}};
  EXPECT_EQ(rig.canvas.drawn, expected);
  // back() on an empty vector is undefined, so the test stops here when nothing was loaded.
  ASSERT_FALSE(rig.fonts.loaded.empty());
  EXPECT_EQ(rig.fonts.loaded.back().slot, 7);
  EXPECT_EQ(rig.fonts.loaded.back().size, 80);  // the slot's own size
}

TEST(PanelTitle, ATitleThatWouldComeNearACloseMarkMovesLeft) {
  TextRig rig;
  // 400 wide: centred it would end at 715 with its shadow, the mark is at
  // 700 and keeps titles 74 away.
  const std::string title(40, 'W');
  DrawPanelTitle(rig.game, 7, 1030, {117, 80, 700}, title);
  ASSERT_EQ(rig.canvas.drawn.size(), 2u);
  // The face starts at 216 and the shadow at 226, so the shadow ends at 626, which is 74 short of
  // the mark at 700.
  EXPECT_EQ(rig.canvas.drawn[1].x, 700 - 74 - 10 - 400);
  EXPECT_EQ(rig.canvas.drawn[0].x, rig.canvas.drawn[1].x + 10);
}

TEST(Fonts, TwentySixBalooSlotsInTheirLoadOrder) {
  TextRig rig;
  LoadFonts(rig.game);
  ASSERT_EQ(rig.fonts.loaded.size(), 26u);
  // Holds each slot from 0 to 25 once, in the order of the Load calls. The size check above has to
  // stay an ASSERT, since the loop indexes loaded up to 25.
  const int order[] = {25, 0, 1, 17, 18, 23, 24, 13, 14, 15, 16, 4, 5,
                       19, 20, 2, 3, 8, 9, 6, 7, 21, 22, 10, 11, 12};
  for (std::size_t i = 0; i < 26; ++i) {
    EXPECT_EQ(rig.fonts.loaded[i].slot, order[i]) << i;
    EXPECT_EQ(rig.fonts.loaded[i].family, "Baloo");
  }
  // Finds a slot by number, since its place in loaded is not its number. A slot that was not
  // loaded comes back with size 0, which fails the size checks below.
  auto slot = [&](int n) {
    for (const auto& f : rig.fonts.loaded)
      if (f.slot == n) return f;
    return RecordingFonts::Loaded{};
  };
  EXPECT_EQ(slot(0).size, 60);
  EXPECT_TRUE(slot(0).bold);
  EXPECT_EQ(slot(1).size, 130);
  EXPECT_FALSE(slot(1).bold);
  EXPECT_EQ(slot(2).size, 40);
  EXPECT_EQ(slot(4).size, 46);
  EXPECT_TRUE(slot(4).bold);
  EXPECT_EQ(slot(8).size, 44);
  EXPECT_EQ(slot(10).size, 25);
  EXPECT_EQ(slot(12).size, 48);
  EXPECT_FALSE(slot(12).bold);
  EXPECT_EQ(slot(19).size, 120);
  EXPECT_TRUE(slot(19).bold);
  EXPECT_EQ(slot(25).size, 64);
  EXPECT_FALSE(slot(25).bold);
}

}  // namespace
}  // namespace orl
