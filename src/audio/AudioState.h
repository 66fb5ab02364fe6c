// Music and sound-effect state.
#pragma once

#include <cstdint>

namespace orl {

struct AudioState {
  std::int64_t GameTrack = 0;     // SoundMusic2 or SoundMusic3 once a board was dealt
  std::int64_t MusicChannel = 0;  // channel of the last music start
};

}  // namespace orl
