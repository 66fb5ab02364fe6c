// Taking the font, the sounds and the artwork out of the data pack.
#pragma once

#include <string>

namespace orl {

struct Game;

// Start-up only, before the screen opens.
void LoadFontAndSounds(Game& game);
// Artwork, derived sprites, metrics, fonts and every panel; start-up and reopen.
void LoadAllAssets(Game& game, bool reopen);
// The same in two halves, at start-up: the title and splash pictures, so
// that the splash can be shown, then everything else in its order.
void LoadTitleAndSplash(Game& game, bool reopen);
void LoadOtherAssets(Game& game, bool reopen);
// Fatal: logs, closes screen and window, shows the message box, ends the run.
[[noreturn]] void AssetFailed(Game& game, const std::string& name);

}  // namespace orl
