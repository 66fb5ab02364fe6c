// Gamepads through SDL2's game-controller layer, loaded at run time.
//
// Every common pad (Xbox, PlayStation, Switch Pro, a handheld's own
// controls) reaches the game as the keys of the same meaning: D-pad and
// left stick the four directions, A Activate, B Escape, Start Pause, Back M.
// SDL2's mapping database names the buttons, whatever the pad sends.
//
// The library is opened when the first frame is read, not at start-up (its
// start takes about 10 ms). Debian's SDL 1.2 is SDL2 underneath: the sound
// has the same library in the process already, and each subsystem counts
// its users, so the pads start and stop without touching the sound. Without
// the library, or when it cannot start, there are no pads and nothing else
// changes.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace orl::platform::desktop {

class InputState;

// The pad keys of one frame, from one pad.
using PadKeys = std::bitset<kKeyCount>;

// A pad's buttons and left stick, as SDL2 names them.
struct PadReading {
  bool a = false, b = false, back = false, start = false;
  bool up = false, down = false, left = false, right = false;  // the D-pad
  std::int16_t stickX = 0, stickY = 0;  // left stick, y grows downwards
};

// The stick counts as a direction past half its way and lets go below a
// quarter, so that it does not flicker at the threshold; of two directions
// only the one pushed further counts.
struct StickState {
  bool left = false, right = false, up = false, down = false;
};

// The keys a pad holds now; `stick` carries the stick's directions from
// one reading to the next.
PadKeys KeysOfPad(const PadReading& reading, StickState& stick);

class Gamepads {
 public:
  explicit Gamepads(std::string library = "libSDL2-2.0.so.0");
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Looks for pads plugged in or out and hands the keys of all pads to
  // `input`: a button let go is released once; the keys of a pad that went
  // away are dropped without a release.
  void Poll(InputState& input);

  // Whether the library could be loaded and started (after the first Poll).
  bool Available() const;
  std::size_t Connected() const;

  struct Library;

 private:
  struct Pad;
  bool Start();
  void LookForPads();
  void Update(InputState& input);

  std::string libraryName_;
  std::unique_ptr<Library> sdl_;
  bool tried_ = false;
  std::vector<Pad> pads_;
  std::int64_t polls_ = 0;
};

}  // namespace orl::platform::desktop
