// A platform without a desktop: the game's real loop runs frame by frame
// with scripted input, pictures composited in software, sound calls recorded
// and a clock that never sleeps. Tests drive the game through it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/soft/Picture.h"

namespace orl::platform::headless {

// One recorded call of the sound service.
struct SoundCall {
  enum Kind { Create, Play, Status, Pause, Resume, Stop, Volume } kind;
  int sound = 0;
  std::int64_t channel = 0;  // for Play: the channel returned
  std::int64_t volume = 0;
  int flags = 0;
};

// One sprite shown during the current frame.
struct DisplayCall {
  int sprite = 0;
  std::int64_t x = 0, y = 0;
  bool blended = false;
};

struct MessageBoxCall {
  std::string title, text;
};

struct HeadlessOptions {
  std::string programPath = "/opt/orlimen/Orlimen";
  std::vector<std::string> parameters;
  std::map<std::string, std::string> environment;  // HOME, LANG, ...
  std::vector<std::int64_t> liveProcesses;  // the other processes that run
  Size desktop{1920, 1080};
  std::optional<Size> workArea;  // the whole desktop when not set
  std::int64_t monitors = 1;
  bool fullScreenModeAvailable = true;   // the display offers the desktop size
  bool windowsAvailable = true;
  bool soundAvailable = true;  // the sound service starts at all
  bool soundDevice = true;     // it has a device to play on (else it runs muted)
  // Where the process's open files have names (a system without /proc has
  // none).
  std::string descriptorFolder = "/proc/self/fd/";
  std::uint64_t seed = 1;
  LocalTime time{2024, 3, 7, 21, 5, 9};
  // Composite frames into pixels (off: only record the display calls).
  bool renderFrames = true;
};

class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(HeadlessOptions options = {});
  ~HeadlessPlatform();
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  Platform& platform();

  // Runs at every flip, before the frame is shown: lets a test look at the
  // game at the moment a picture reaches the screen.
  std::function<void()> onFlip;

  // ---- scripted input: each queued frame is returned by one ReadFrame; when
  // the queue is empty ReadFrame returns an idle frame (mouse where it was,
  // buttons up, no keys, screen active as last set). The helpers queue frames
  // built from the state at the moment of the call; MoveMouse, HoldKey(key,
  // true) and SetScreenActive change that state for the frames queued later
  // and for idle frames. HoldKey(key, false) on a held key queues the frame
  // in which it is released. The game's MovePointer moves the mouse too.
  void QueueFrame(const InputFrame& frame);
  void MoveMouse(std::int64_t x, std::int64_t y);           // next frames
  void PressLeft();    // one frame with the left button down, then up
  void PressRight();
  void TapKey(Key key);  // released in the next frame
  void HoldKey(Key key, bool held);
  void SendWindowEvent(WindowEvent event);  // in the next frame
  void SetScreenActive(bool active);
  std::size_t QueuedFrames() const;

  // ---- what the game did
  // Sound: every call in order. A sound played once plays for its length (at
  // 60 frames per second) and stops at the flip that reaches it; paused
  // frames do not count. Looped sounds play until stopped. Sounds can be
  // created only after a successful Init; a failed creation empties the
  // number; Play of a missing sound returns channel 0.
  const std::vector<SoundCall>& soundCalls() const;
  void ClearSoundCalls();
  SoundStatus ChannelStatus(std::int64_t channel) const;
  std::int64_t ChannelVolume(std::int64_t channel) const;
  int ChannelSound(std::int64_t channel) const;
  // Windows change only by the game's calls (minimising sends no event);
  // window events reach the game only when a test sends them.
  const std::vector<DisplayCall>& lastFrameCalls() const;  // of the last flipped frame
  const std::vector<MessageBoxCall>& messageBoxes() const;
  // The display goes away under the game: what it asked to save is saved.
  void LoseDisplay();
  std::int64_t flips() const;
  // Flips that showed a new picture: a frame whose calls would put the same
  // picture on the screen as the one shown is neither drawn nor counted.
  // A repaint request (SendWindowEvent) makes the next flip show a picture.
  std::uint64_t renderedFrames() const;
  std::int64_t sleptMs() const;
  bool windowOpen() const;
  bool windowShown() const;
  bool windowMinimised() const;
  bool pointerReleased() const;
  std::int64_t screenWidth() const;   // of the open screen, 0 when closed
  std::int64_t screenHeight() const;
  std::optional<std::pair<std::int64_t, std::int64_t>> lastPointerMove() const;
  // The last flipped frame: premultiplied ARGB32 pixels, or saved as PNG.
  std::uint32_t FramePixel(std::int64_t x, std::int64_t y) const;
  bool SaveFramePng(const std::string& path) const;
  // Registered font families (for checks that the pack's font took effect).
  std::vector<std::string> registeredFontFiles() const;

  // ---- more of what the game did (the window, the screen, pictures, fonts)
  std::string windowTitle() const;
  bool windowDecorated() const;
  bool windowActive() const;
  bool screenFullScreen() const;
  int frameRate() const;
  bool smoothFiltering() const;
  // The calls of the frame being drawn (not flipped yet).
  const std::vector<DisplayCall>& currentFrameCalls() const;
  // A sprite's own pixel (premultiplied ARGB32); 0 outside it or without it.
  std::uint32_t SpritePixel(int sprite, std::int64_t x, std::int64_t y) const;
  // All of a sprite's own pixels, row by row; empty without it.
  std::vector<std::uint32_t> SpritePixels(int sprite) const;
  // Whether a sprite's pixels are in memory (rather than packed or left to
  // its PNG data); false without the sprite.
  bool SpriteResident(int sprite) const;
  // Where the sprite's pixels are kept (see soft::Residency); Blank for a
  // number without a sprite. Whether it rests (until it is prepared).
  soft::Residence SpriteResidence(int sprite) const;
  bool SpriteResting(int sprite) const;
  // The families the registered font files provide.
  std::vector<std::string> registeredFontFamilies() const;
  // The family a font slot was loaded with after name matching; empty when
  // the slot was never loaded.
  std::string FontSlotFamily(int slot) const;
  // Input frames the game has read so far.
  std::int64_t inputFramesRead() const;

  // Starts or stops compositing frames into pixels (renderFrames); when it
  // starts, the next flip shows a whole picture.
  void RenderFrames(bool on);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace orl::platform::headless
