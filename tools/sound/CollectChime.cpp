// Three tiles collected: three quick bell strikes rising D, A, D, one for
// each tile, bright enough to be heard over the music at a quarter volume.
// D and A sit well in all three tracks' keys.
#include "Compositions.h"

namespace orl::sound {

Song CollectChime() {
  Song song;
  song.stepSamples = SampleRate * 0.045;  // 45 ms between the strikes
  song.bars = 1;
  song.seed = 0x636F6C6C;
  song.room = {0.9f, 7000.0f, 0.01f, 400.0f, 0.6f, 0.5f};

  Part bell(Voice::Glockenspiel, ParseMelody("D6 A6 D7! - - - - -"));
  bell.gain = 0.6f;
  bell.reverb = 0.3f;
  bell.timing = 0.0f;
  bell.dynamics = 0.0f;
  song.parts.push_back(bell);

  Part body(Voice::Kalimba, ParseMelody("D5 A5 D6 - - - - -"));
  body.gain = 0.3f;
  body.timing = 0.0f;
  body.dynamics = 0.0f;
  song.parts.push_back(body);

  // A click of bright noise gives the strikes their edge.
  Part tick(Voice::ClosedHat, {{0, 1, 60.0f, 0.5f, 0.0f}, {2, 1, 60.0f, 0.6f, 0.0f}});
  tick.gain = 0.4f;
  tick.timing = 0.0f;
  song.parts.push_back(tick);
  return song;
}

}  // namespace orl::sound
