#include "screens/UpperCase.h"

#include <cstdint>

namespace orl {

namespace {

// Lower-case code point to its capital, or itself (the simple mappings;
// the letters whose capital depends on the language or takes two letters
// are handled by UpperCase).
char32_t UpperOf(char32_t c) {
  // Blocks whose capitals and small letters alternate, capital first.
  constexpr struct {
    char32_t first, last;
  } kPairedFromEven[] = {
      {0x1DE, 0x1EF},   // Latin Extended-B: Ǟ ... ǯ
      {0x1F8, 0x21F},   // Ǹ ... ȟ, with Romanian Ș ș and Ț ț
      {0x222, 0x233},   // Ȣ ... ȳ
      {0x1E00, 0x1E95}, // Latin Extended Additional
      {0x1EA0, 0x1EFF}, // Vietnamese: Ạ ạ ... Ỹ ỹ, each with all its marks
  };
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c == 0xB5) return 0x39C;                                      // micro sign
  if ((c >= 0xE0 && c <= 0xFE) && c != 0xF7) return c - 32;         // Latin-1
  if (c == 0xFF) return 0x178;                                      // y diaeresis
  if (c == 0x131) return U'I';                                      // dotless i
  if (c >= 0x100 && c <= 0x17F) {                                   // Latin Extended-A
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c == 0x138 || c == 0x149 || c == 0x17F) return c;           // no capital pair
    if (oddPairs) return (c % 2 == 0) ? c - 1 : c;
    return (c % 2 == 1) ? c - 1 : c;
  }
  if (c == 0x1A1 || c == 0x1B0) return c - 1;                       // Vietnamese ơ, ư
  if (c >= 0x1CE && c <= 0x1DC) return (c % 2 == 0) ? c - 1 : c;    // ǎ ... ǜ
  for (const auto& block : kPairedFromEven)
    if (c >= block.first && c <= block.last) return (c % 2 == 1) ? c - 1 : c;
  if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 32;        // Greek
  if (c == 0x3C2) return 0x3A3;                                     // final sigma
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 37;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 63;
  if (c >= 0x430 && c <= 0x44F) return c - 32;                      // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Length of the UTF-8 sequence starting with lead, 0 when lead cannot start one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

std::string UpperCase(const std::string& text, const std::string& languageId) {
  const std::string language = languageId.substr(0, languageId.find('_'));
  const bool dottedCapitalI = language == "tr" || language == "az";
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = SequenceLength(lead);
    bool valid = length > 0 && i + length <= text.size();
    char32_t c = length == 1 ? lead : (lead & (0xFF >> (length + 1)));
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      out += text[i];
      ++i;
      continue;
    }
    if (c == 0xDF) {  // ß
      out += "SS";
      i += length;
      continue;
    }
    const char32_t upper = (c == U'i' && dottedCapitalI) ? char32_t{0x130} : UpperOf(c);
    if (upper == c)
      out.append(text, i, length);
    else
      Append(out, upper);
    i += length;
  }
  return out;
}

}  // namespace orl
