// The slots of the settings screen's button table.
#pragma once

#include <cstdint>

namespace orl {

// Rows 1..5 are drawn and lit; apply and cancel are areas of the picture.
enum SettingsSlot : std::int64_t {
  NoSlot = 0,
  LanguageRow,
  MusicRow,
  SoundsRow,
  ScreenRow,
  SizeRow,
  ApplyArea,
  CancelArea
};
inline constexpr int kSettingsRows = 5;
inline constexpr int kSettingsSlots = 7;

}  // namespace orl
