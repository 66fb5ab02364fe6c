// Which music plays when. The menu music and the game track share one
// channel, MusicChannel; every status, pause, resume and volume call on music
// goes to it.
#include "audio/Music.h"

#include "display/AssetNumbers.h"
#include "game/Levels.h"
#include "shell/Game.h"

namespace orl {

namespace {

using platform::Sound;
using platform::SoundStatus;

constexpr int kMusicFlags = Sound::kLoop | Sound::kOwnChannel;

SoundStatus MusicStatus(Game& game, int sound) {
  return game.sound().Status(sound, game.audio.MusicChannel);
}

void StartMusic(Game& game, int sound) {
  game.audio.MusicChannel = game.sound().Play(sound, kMusicFlags, game.settings.MusicVolume);
}

// A paused track counts as sounding here: music paused while the screen was
// inactive is stopped before another start takes over its channel, instead of
// staying paused on a channel nobody looks at again.
void StopMusicIfSounding(Game& game, int sound) {
  if (MusicStatus(game, sound) != SoundStatus::Stopped)
    StopMusicSound(game, sound, game.audio.MusicChannel);
}

}  // namespace

void StopMusicSound(Game& game, int sound, std::int64_t channel) {
  game.sound().Stop(sound, channel);
}

void StartMenuMusic(Game& game) {
  if (game.settings.Music == 1) StartMusic(game, SoundMusic1);
}

void ChooseGameTrack(Game& game) {
  const std::int64_t mode = game.play.GameMode;
  if (mode == 1 || mode == 3) {
    game.audio.GameTrack = SoundMusic2;
  } else if (mode == 2 || mode == 4) {
    game.audio.GameTrack = SoundMusic3;
  } else if (mode == 0) {
    game.audio.GameTrack = game.levels.Current().Number % 2 != 0 ? SoundMusic2 : SoundMusic3;
  }
}

void StartBoardMusic(Game& game) {
  const int track = static_cast<int>(game.audio.GameTrack);
  if (game.play.KeepMusic != 0) {
    if (game.settings.Music == 1 && MusicStatus(game, track) != SoundStatus::Playing) {
      StopMusicIfSounding(game, track);
      StartMusic(game, track);
    }
    return;
  }
  StopMusicIfSounding(game, SoundMusic1);
  StopMusicIfSounding(game, track);
  ChooseGameTrack(game);
  if (game.settings.Music == 1) StartMusic(game, static_cast<int>(game.audio.GameTrack));
}

void StopBoardMusic(Game& game) {
  if (game.settings.Music == 1)
    StopMusicSound(game, static_cast<int>(game.audio.GameTrack), game.audio.MusicChannel);
}

void ReturnToMenuMusic(Game& game) {
  StopMusicIfSounding(game, static_cast<int>(game.audio.GameTrack));
  StartMenuMusic(game);
}

void PauseMusic(Game& game) {
  if (MusicStatus(game, SoundMusic1) == SoundStatus::Playing)
    game.sound().Pause(SoundMusic1, game.audio.MusicChannel);
}

void ResumeMusic(Game& game) {
  if (MusicStatus(game, SoundMusic1) == SoundStatus::Paused)
    game.sound().Resume(SoundMusic1, game.audio.MusicChannel);
}

}  // namespace orl
