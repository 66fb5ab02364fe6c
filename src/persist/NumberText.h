// Numbers as the game writes them into its files, its log and the texts it
// compares.
//
// The desktop's toolkit switches the whole process to the player's locale
// when it starts, and most of the languages the game ships with write the
// decimal point as a comma. So no number the game formats or reads goes
// through the C library's locale: fractions are formatted with
// std::to_chars (always a full stop), integers with std::to_string or
// std::to_chars, and the preferences, scores and language readers parse
// digits with loops of their own (or std::from_chars). printf's "%f",
// strtod, stod, atof and streams are not used for numbers at all; integer
// conversions such as "%d" do not read the locale and stay as they are.
#pragma once

#include <string>

namespace orl {

// value with exactly `decimals` digits after a full stop, rounded to nearest
// as fixed-point formatting does: FixedText(1.7777, 2) is "1.78".
std::string FixedText(double value, int decimals);

}  // namespace orl
