// Applying the settings screen's pending values.
#pragma once

namespace orl {

struct Game;

// Music, sound effects, language; then either the screen is reopened with
// the new mode or size (back to the title intro) or the panel slides out.
void ApplySettings(Game& game);

}  // namespace orl
