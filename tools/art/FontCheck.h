#pragma once
// Measures the labels the game draws on the button and row pictures, in
// the game's font, and reports where their ink falls.
#include <string>

// A short human-readable report. `matches` is false when the game's font
// is present but its capitals fall elsewhere than the panels' pills and
// row slots assume (Labels.h), or when the font is missing.
std::string CheckLabelFit(bool& matches);
