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

// Keys, window events and the inactive screen.
void MusicKey(Game& game);     // M released
void SoundsKey(Game& game);    // N released
void VolumeKeys(Game& game);   // keypad plus / minus held
void PauseMusic(Game& game);   // pause MusicChannel if it plays
void ResumeMusic(Game& game);  // resume MusicChannel if it is paused

}  // namespace orl
