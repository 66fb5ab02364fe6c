#pragma once
// Where the game's own labels land. The game draws a button label with its
// text box's top at row 0 of the 1030 x 90 button picture (60 pt bold) and
// a settings row label at row 0 of the 1262 x 65 row picture (46 pt bold).
// In the game's font (Baloo) that puts the capitals at these rows, lower
// than either picture can frame, so the panels print the visible button
// pills and row slots themselves, centred on the capitals, and the two
// templates only add light on top.
constexpr double kButtonCapsTop = 30.7, kButtonCapsBottom = 85.3;
constexpr double kRowCapsTop = 23.5, kRowCapsBottom = 65.5;

// The button pill, in the button picture's own units (x and y from its
// top-left corner): wide enough for the longest translation. Its face is
// centred on the capitals; a darker lip below gives it depth.
constexpr double kPillLeft = 96, kPillRight = 1030 - 96;
constexpr double kPillLip = 7;
constexpr double kPillTop = (kButtonCapsTop + kButtonCapsBottom) / 2 - 40;
constexpr double kPillBottom = (kButtonCapsTop + kButtonCapsBottom) / 2 + 40 + kPillLip;

// The settings row slot, in the row picture's units.
constexpr double kSlotLeft = 58, kSlotRight = 1262 - 58;
constexpr double kSlotTop = (kRowCapsTop + kRowCapsBottom) / 2 - 37;
constexpr double kSlotBottom = (kRowCapsTop + kRowCapsBottom) / 2 + 37;
