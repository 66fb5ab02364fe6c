// Music and sound effects.
#pragma once

#include <cstdint>

namespace orl {

struct Game;

void StartMenuMusic(Game& game);
void StopMusicSound(Game& game, int sound, std::int64_t channel);
void ChooseGameTrack(Game& game);
void PlayCollectSound(Game& game);
void PlayJingle(Game& game);

// The music of a board being dealt: a fresh game track, or with KeepMusic
// the one that plays goes on.
void StartBoardMusic(Game& game);
// A board ended: its track stops before the result panel.
void StopBoardMusic(Game& game);
// Back to the menus: the game track stops if it plays, the menu music starts.
void ReturnToMenuMusic(Game& game);

// Keys, window events and the inactive screen.
void MusicKey(Game& game);     // M released
void SoundsKey(Game& game);    // N released
void VolumeKeys(Game& game);   // keypad plus / minus held
void PauseMusic(Game& game);   // pause MusicChannel if it plays
void ResumeMusic(Game& game);  // resume MusicChannel if it is paused

}  // namespace orl
