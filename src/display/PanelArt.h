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
// panel with the row's label on the left and its value on the right.
inline constexpr std::int64_t kRowWidth = 1262;
inline constexpr std::int64_t kRowHeight = 96;
inline constexpr DesignBox kRowSlot{58, 4, 1204, 92};
inline constexpr std::int64_t kRowLabelLeft = 90;
inline constexpr std::int64_t kRowValueRight = 1172;
// Baloo 46 pt bold: capitals 23..66, accents from 8, tails down to 78; from
// row 5 they are centred on the slot.
inline constexpr std::int64_t kRowLabelTop = 5;
inline constexpr std::int64_t kRowFaceTop = kRowSlot.top + 4;
inline constexpr std::int64_t kRowFaceBottom = kRowSlot.bottom - 4;

// Round marks. The in-game menu, the quick game and the quit confirmations
// are drawn 1030 x 1118 and shown square, so their marks are drawn
// 1118 / 1030 times taller than wide and look round on screen; the other
// panels are shown in their own proportions and their marks are circles.
inline constexpr DesignBox kQuickGameClose{900, 76, 996, 180};
inline constexpr DesignBox kQuitYes{130, 820, 235, 934};
inline constexpr DesignBox kQuitNo{795, 820, 900, 934};
inline constexpr DesignBox kLevelSelectClose{1138, 104, 1252, 218};
inline constexpr DesignBox kReadingClose{1138, 102, 1254, 218};  // help and credits
inline constexpr DesignBox kGameCompleteClose{1129, 98, 1245, 214};
inline constexpr DesignBox kSettingsApply{86, 822, 200, 936};
inline constexpr DesignBox kSettingsCancel{1062, 822, 1176, 936};

// A panel title keeps at least this far left of a close mark on its awning.
inline constexpr std::int64_t kTitleMarkGap = 24;

}  // namespace orl::art
