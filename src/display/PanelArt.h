// Where the pictures of the data pack put what a player points at: the
// button pill, the settings row's slot and the round marks (close, YES, NO,
// apply, cancel), and where the game's labels land on them. The art tool
// draws the pictures from these numbers and the game lays its hit
// rectangles over the same numbers, so what reacts is exactly what is drawn.
// Everything is in the pictures' own pixels (design units); a box runs from
// left/top to right/bottom.
#pragma once

#include <cstdint>

namespace orl::art {

struct DesignBox {
  std::int64_t left, top, right, bottom;
};

// The button picture ("menu_template.png"): a whole pill, a face with a
// darker lip under it. Every labelled button is a copy of it with its label,
// zoomed to its panel's width in the picture's own proportions.
inline constexpr std::int64_t kButtonWidth = 1030;
inline constexpr std::int64_t kButtonHeight = 132;
inline constexpr DesignBox kButtonPill{96, 8, 934, 123};
inline constexpr std::int64_t kButtonPillLip = 7;
// The label's text box starts this far down. Baloo 60 pt bold (the label
// font) puts its capitals 30..85 below the top of the box, accents from 11
// and the tails of Ç, Ę and Q down to 101: from row 5 all of that sits on
// the pill's face (8..116) with room to spare.
inline constexpr std::int64_t kButtonLabelTop = 5;
// Where a label's ink may reach: the face, a few rows clear of its edges.
// Only labels with marks stacked above their capitals reach this high, and
// they are drawn lower.
inline constexpr std::int64_t kButtonFaceTop = kButtonPill.top + 3;
inline constexpr std::int64_t kButtonFaceBottom = kButtonPill.bottom - kButtonPillLip - 3;

// The settings row picture ("settings_template.png"): a slot across the
// panel with the row's label on the left and its value on the right, each
// clear of the gold stud at its end of the slot.
inline constexpr std::int64_t kRowWidth = 1262;
inline constexpr std::int64_t kRowHeight = 96;
inline constexpr DesignBox kRowSlot{58, 4, 1204, 92};
inline constexpr std::int64_t kRowStudX = 75;  // centre of the left stud; the right one mirrors it
inline constexpr std::int64_t kRowStudRadius = 10;
inline constexpr std::int64_t kRowLabelLeft = 104;
inline constexpr std::int64_t kRowValueRight = kRowWidth - kRowLabelLeft;
// Baloo 46 pt bold: capitals 23..66, accents from 8, tails down to 78; from
// row 5 they are centred on the slot.
inline constexpr std::int64_t kRowLabelTop = 5;
inline constexpr std::int64_t kRowFaceTop = kRowSlot.top + 4;
inline constexpr std::int64_t kRowFaceBottom = kRowSlot.bottom - 4;

// The card every panel is printed on: room for its shadow at the sides, a
// caramel rim, and inside the rim the face, whose top is the raspberry
// awning the title is written on.
inline constexpr std::int64_t kCardSide = 14;
inline constexpr std::int64_t kCardRim = 16;
inline constexpr std::int64_t kCardTopMargin = 6;
inline constexpr std::int64_t FaceLeft() { return kCardSide + kCardRim; }
inline constexpr std::int64_t FaceRight(std::int64_t pictureWidth) {
  return pictureWidth - kCardSide - kCardRim;
}

// A title is centred on its title line. Baloo's accented capitals reach
// 0.588 em above that line (plain capitals 0.352 em); the awning leaves
// them kTitleTopGap below its top edge. A title keeps kTitleSideGap from
// the face's sides and kTitleMarkGap left of a close mark on the awning;
// a title that does not fit so is drawn smaller.
inline constexpr int kTitlePoints = 80;           // every title but the main menu's
inline constexpr int kMainMenuTitlePoints = 130;  // "mainmenu.png", also under the results
inline constexpr double kAccentRise = 0.588;
inline constexpr std::int64_t kTitleTopGap = 18;
inline constexpr std::int64_t kTitleSideGap = 40;
inline constexpr std::int64_t kTitleMarkGap = 74;
// Pixels per em of a font of `points` points at 96 dots per inch.
inline constexpr double EmPixels(int points) { return points * 96.0 / 72.0; }
// The awning's top edge (the face's top) over a title line and a title
// font of emPixels per em; never above the card's top margin and rim.
inline constexpr std::int64_t AwningTop(std::int64_t titleY, double emPixels) {
  const auto top = static_cast<std::int64_t>(static_cast<double>(titleY) -
                                             kAccentRise * emPixels) -
                   kTitleTopGap;
  return top > kCardTopMargin + kCardRim ? top : kCardTopMargin + kCardRim;
}

// Round marks, on the face (never on the rim). The in-game menu, the quick
// game and the quit confirmations are drawn 1030 x 1118 and shown square,
// so their marks are drawn 1118 / 1030 times taller than wide and look
// round on screen; the other panels are shown in their own proportions and
// their marks are circles.
inline constexpr DesignBox kQuickGameClose{900, 76, 996, 180};
inline constexpr DesignBox kQuitYes{130, 820, 235, 934};
inline constexpr DesignBox kQuitNo{795, 820, 900, 934};
inline constexpr DesignBox kLevelSelectClose{1122, 104, 1236, 218};
inline constexpr DesignBox kCreditsClose{1120, 102, 1236, 218};
inline constexpr DesignBox kGameCompleteClose{1111, 98, 1227, 214};
inline constexpr DesignBox kSettingsApply{86, 822, 200, 936};
inline constexpr DesignBox kSettingsCancel{1062, 822, 1176, 936};

// The reading panels. Credits: the version line and who made the game in
// a sunken well. Help ("help.png"): a wider card of its own, so that its
// paragraphs can be set large enough to read on a handheld; they fill the
// well from top to bottom.
inline constexpr std::int64_t kCreditsWidth = 1272;
inline constexpr std::int64_t kCreditsHeight = 1601;
inline constexpr std::int64_t kHelpWidth = 1800;
inline constexpr std::int64_t kHelpHeight = 1601;
inline constexpr DesignBox kHelpClose{kHelpWidth - 152, 102, kHelpWidth - 36, 218};
inline constexpr DesignBox kHelpWell{62, 206, kHelpWidth - 62, 1536};
// Where the help's glyphs go: inside the well with this much room.
inline constexpr std::int64_t kHelpWellPadding = 22;

}  // namespace orl::art
