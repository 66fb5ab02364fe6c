#pragma once
// Measures the labels the game draws on the button and row backgrounds and
// reports whether their ink stays inside them.
#include <string>

// Returns a short human-readable report; `fits` is false when some ink
// would leave its background.
std::string CheckLabelFit(bool& fits);
