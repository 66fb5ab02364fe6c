// M switches the music, N the sound effects, keypad plus and minus set the
// music volume one step per frame while held.
#include "audio/Music.h"
#include "display/AssetNumbers.h"
#include "shell/Game.h"

namespace orl {

namespace {

using platform::Key;
using platform::Sound;
using platform::SoundStatus;

constexpr std::int64_t kMaxVolume = 100;

// The board's track already plays while the get-ready panel is shown, so the
// key treats GetReady as part of the board.
bool BoardMusicMoment(const Game& game) { return game.shell.ScreenState >= GetReady; }

void ApplyMusicVolume(Game& game) {
  const std::int64_t volume = game.settings.MusicVolume;
  const std::int64_t channel = game.audio.MusicChannel;
  game.sound().SetVolume(static_cast<int>(game.audio.GameTrack), volume, channel);
  game.sound().SetVolume(SoundMusic1, volume, channel);
}

}  // namespace

void MusicKey(Game& game) {
  const int flags = Sound::kLoop | Sound::kOwnChannel;
  if (game.settings.Music == 1) {
    if (!BoardMusicMoment(game)) {
      StopMusicSound(game, SoundMusic1, game.audio.MusicChannel);
    } else {
      const int track = static_cast<int>(game.audio.GameTrack);
      if (game.sound().Status(track, game.audio.MusicChannel) != SoundStatus::Stopped)
        StopMusicSound(game, track, game.audio.MusicChannel);
    }
    game.settings.Music = 0;
    return;
  }
  if (!BoardMusicMoment(game)) {
    game.audio.MusicChannel = game.sound().Play(SoundMusic1, flags, game.settings.MusicVolume);
  } else {
    ChooseGameTrack(game);
    game.audio.MusicChannel = game.sound().Play(static_cast<int>(game.audio.GameTrack), flags,
                                                game.settings.MusicVolume);
  }
  game.settings.Music = 1;
}

void SoundsKey(Game& game) { game.settings.Sounds = 1 - game.settings.Sounds; }

void VolumeKeys(Game& game) {
  if (game.input.Held(Key::KeypadPlus) && game.settings.MusicVolume < kMaxVolume) {
    game.settings.MusicVolume += 1;
    ApplyMusicVolume(game);
  }
  if (game.input.Held(Key::KeypadMinus) && game.settings.MusicVolume >= 1) {
    game.settings.MusicVolume -= 1;
    ApplyMusicVolume(game);
  }
}

}  // namespace orl
