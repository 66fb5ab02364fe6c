// Taking the font, the sounds and the artwork out of the data pack.
#pragma once

#include <string>

namespace orl {

struct Game;

// Start-up only, before the screen opens.
void LoadFontAndSounds(Game& game);
// Artwork, derived sprites, metrics, fonts and every panel, in two halves:
// the title and splash pictures, so that the start-up can show the splash,
// then everything else in its order.
void LoadTitleAndSplash(Game& game);
void LoadOtherAssets(Game& game, bool reopen);
// Both halves again, when the screen was reopened.
void ReloadAllAssets(Game& game);
// Fatal: logs, closes screen and window, shows the message box, ends the run.
[[noreturn]] void AssetFailed(Game& game, const std::string& name);
// The font could not be held as a file for the text service; `cause` says
// why.
[[noreturn]] void FontFileFailed(Game& game, const std::string& cause);

}  // namespace orl
