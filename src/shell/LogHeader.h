// The start-up lines of the log.
#pragma once

namespace orl {

struct Game;

// From the timestamp line down to "Language:" of [INITIAL SETTINGS].
void WriteLogHeader(Game& game, const char* timestamp);
// GameScreen, Music and ScreenMode of [INITIAL SETTINGS].
void WriteInitialSettings(Game& game);
// [AVAILABLE LANGUAGES] and [STARTING GAME].
void WriteAvailableLanguages(Game& game);

}  // namespace orl
