#pragma once
// The button pill and the settings row slot, in their pictures' own units,
// taken from the table the game lays its hit rectangles and labels on
// (src/display/PanelArt.h), so the art and the game cannot drift apart.
#include "display/PanelArt.h"

// Where the game's labels put their capitals in the game's font (Baloo),
// measured from the top of each picture; the art tool's label report checks
// them against the font it finds.
constexpr double kButtonCapsTop = orl::art::kButtonLabelTop + 30.7;
constexpr double kButtonCapsBottom = orl::art::kButtonLabelTop + 85.3;
constexpr double kRowCapsTop = orl::art::kRowLabelTop + 23.5;
constexpr double kRowCapsBottom = orl::art::kRowLabelTop + 65.5;

constexpr double kPillLeft = orl::art::kButtonPill.left;
constexpr double kPillRight = orl::art::kButtonPill.right;
constexpr double kPillTop = orl::art::kButtonPill.top;
constexpr double kPillBottom = orl::art::kButtonPill.bottom;
constexpr double kPillLip = orl::art::kButtonPillLip;

constexpr double kSlotLeft = orl::art::kRowSlot.left;
constexpr double kSlotRight = orl::art::kRowSlot.right;
constexpr double kSlotTop = orl::art::kRowSlot.top;
constexpr double kSlotBottom = orl::art::kRowSlot.bottom;
