// The lines of the credits panel.
#pragma once

#include <array>
#include <cstdint>

namespace orl {

// A line is either a language key or a fixed text. Lines within a group
// are 55 design units apart, groups 110.
struct CreditLine {
  std::int64_t top;
  const char* key;
  const char* text;
};

inline constexpr std::array<CreditLine, 15> kCreditLines = {{
    {284, nullptr, "Orlimen 1.1.0.0"},
    {339, "tCreditsCODEDESIGN", nullptr},
    {394, nullptr, "Drumwell Interactive"},
    {504, nullptr, "Game design: the Drumwell team"},
    {559, nullptr, "Programming: the Drumwell team"},
    {614, nullptr, "Levels: the Drumwell team"},
    {669, nullptr, "Testing: the Drumwell team"},
    {779, "tCreditsGFX", nullptr},
    {834, nullptr, "Drawn in code with cairo"},
    {944, "tCreditsMUSIC", nullptr},
    {999, nullptr, "Composed in code by Drumwell"},
    {1109, "tCreditsSOUNDFX", nullptr},
    {1164, nullptr, "Synthesised in code by Drumwell"},
    {1274, "tCreditsFONT", nullptr},
    {1329, nullptr, "Baloo by Ek Type, SIL OFL 1.1"},
}};

}  // namespace orl
