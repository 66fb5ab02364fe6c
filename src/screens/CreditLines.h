// The lines of the credits panel.
#pragma once

#include <array>
#include <cstdint>

namespace orl {

// A line is either a language key (the headings, the roles with their
// teams, the translation of the player's language and the thanks) or a
// fixed text (the studio's and the teams' names and the font's licence, the
// same in every language). Lines within a group are 55 design units apart,
// groups 110; the studio's roles follow its name at once, so that the
// translation team has a line of its own on the card.
struct CreditLine {
  std::int64_t top;
  const char* key;
  const char* text;
};

inline constexpr std::array<CreditLine, 16> kCreditLines = {{
    {284, nullptr, "Orlimen 1.1.0.0"},
    {339, "tCreditsCODEDESIGN", nullptr},
    {394, nullptr, "Drumwell Interactive"},
    {449, "tCreditsGAMEDESIGN", nullptr},
    {504, "tCreditsPROGRAMMING", nullptr},
    {559, "tCreditsQA", nullptr},
    {614, "tCreditsTRANSLATION", nullptr},
    {669, "tCreditsTHANKS", nullptr},
    {779, "tCreditsGFX", nullptr},
    {834, nullptr, "Drumwell Art Team"},
    {944, "tCreditsMUSIC", nullptr},
    {999, nullptr, "Drumwell Audio Team"},
    {1109, "tCreditsSOUNDFX", nullptr},
    {1164, nullptr, "Drumwell Audio Team"},
    {1274, "tCreditsFONT", nullptr},
    {1329, nullptr, "Baloo by Ek Type, SIL Open Font License 1.1"},
}};

}  // namespace orl
