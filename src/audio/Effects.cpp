// The two sound effects: a collected triple and the end of a board.
#include "audio/Music.h"
#include "display/AssetNumbers.h"
#include "shell/Game.h"

namespace orl {

namespace {

constexpr std::int64_t kCollectVolume = 25;

}  // namespace

void PlayCollectSound(Game& game) {
  if (game.settings.Sounds == 1)
    game.sound().Play(SoundCollect, platform::Sound::kOwnChannel, kCollectVolume);
}

void PlayJingle(Game& game) {
  if (game.settings.Sounds == 1)
    game.sound().Play(SoundJingle, platform::Sound::kOwnChannel, game.settings.MusicVolume);
}

}  // namespace orl
