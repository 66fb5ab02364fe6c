// The services the game needs from the machine, as small interfaces.
//
// Everything the game knows about the outside world comes through these:
// input, time and randomness included, so that a run can be driven frame by
// frame (headless backend) or recorded and replayed. No header of a system
// library is included here; the backends live in platform/headless and
// platform/desktop and share the CPU-side sprite work of platform/soft.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orl::platform {

struct Colour {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct Size {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// A box of pixels: from left/top up to, not including, right/bottom.
struct Rect {
  std::int64_t left = 0, top = 0, right = 0, bottom = 0;
};

// ---------------------------------------------------------------- input ----

// Keys the game reads, by meaning. Letters count regardless of Shift/Caps.
// A gamepad's buttons arrive as the same meanings (D-pad and stick: the four
// directions, A: Activate, B: Escape, Start: Pause, Back: M).
enum class Key : int {
  F2,
  M,
  N,
  Escape,
  KeypadPlus,
  KeypadMinus,
  // Moving the focus between what can be clicked, and clicking it.
  Up,
  Down,
  Left,
  Right,
  Next,      // Tab
  Previous,  // Shift+Tab
  Activate,  // Return, keypad Enter, Space
  Pause,     // opens (and leaves) the in-game menu during a board
  Count
};
// The keys recordings made before the focus keys existed list.
inline constexpr std::size_t kFirstKeyCount = 6;
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

enum class WindowEvent : std::uint8_t {
  Repaint,
  Activated,       // gained the input focus
  Deactivated,     // lost the input focus
  Minimised,
  Restored,        // from minimised or maximised
  CloseRequested,  // the window's close button
  // The system asks the program to end (a termination or interrupt signal,
  // Ctrl+C). Unlike the others it acts in every screen mode, full screen too.
  EndRequested,
};

// Everything the player and the desktop did since the previous frame. The
// game reads exactly one of these per frame, at the start of the frame; no
// other input reaches it.
struct InputFrame {
  static constexpr std::size_t kMaxWindowEvents = 16;
  std::uint8_t windowEventCount = 0;
  WindowEvent windowEvents[kMaxWindowEvents]{};
  bool screenActive = true;
  std::int64_t mouseX = 0;
  std::int64_t mouseY = 0;
  bool leftButton = false;
  bool rightButton = false;
  std::bitset<kKeyCount> released;  // went up since the previous frame
  std::bitset<kKeyCount> held;      // down now

  bool Released(Key k) const { return released[static_cast<std::size_t>(k)]; }
  bool Held(Key k) const { return held[static_cast<std::size_t>(k)]; }
  void AddWindowEvent(WindowEvent e) {
    if (windowEventCount < kMaxWindowEvents) windowEvents[windowEventCount++] = e;
  }
};

class Input {
 public:
  virtual ~Input() = default;
  // Pumps the desktop's queue and returns what happened since the last call.
  virtual void ReadFrame(InputFrame& frame) = 0;
  // Pointer hold/release (windowed and borderless modes) and warping.
  virtual void ReleasePointer() = 0;
  virtual void CapturePointer() = 0;
  virtual void MovePointer(std::int64_t x, std::int64_t y) = 0;
};

// ---------------------------------------------------------- time, random ----

struct LocalTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() = 0;
  virtual void SleepMs(int milliseconds) = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // A uniform random permutation of the values, in place.
  virtual void Shuffle(std::span<std::int64_t> values) = 0;
};

// ---------------------------------------------------- system, environment ----

struct SystemInfo {
  std::string cpuName;
  std::int64_t configuredCores = 1;
  std::int64_t onlineCores = 1;
  std::int64_t totalMemory = 0;
  std::int64_t freeMemory = 0;
  std::int64_t osCode = 1000;  // 1100 kernel 2.4, 1200 kernel 2.6, 2000 other, 1000 unknown
};

// A file held by the platform: the path other services open it by, or,
// when it could not be made, written or opened, what failed (for the log).
struct HeldFile {
  std::string path;
  std::string failure;
};

class System {
 public:
  virtual ~System() = default;
  virtual std::string ProgramPath() = 0;               // absolute path of the executable
  virtual std::vector<std::string> Parameters() = 0;   // without the program name
  virtual std::optional<std::string> Environment(const std::string& name) = 0;
  virtual SystemInfo Info() = 0;
  virtual std::string TempDir() = 0;  // "/tmp/" on a desktop; ends with "/"
  // Whether a process with this id is running (of any user); when that
  // cannot be told, true.
  virtual bool ProcessAlive(std::int64_t pid) = 0;
  // A new file of these bytes that lives as long as the platform and that
  // no way the program ends, not even a kill, leaves behind. name is only a
  // label.
  virtual HeldFile HoldFile(const std::string& name, std::span<const std::uint8_t> bytes) = 0;
};

// ------------------------------------------------------ window and screen ----

class Display {
 public:
  virtual ~Display() = default;

  // Subsystem start-up checks, in the order the game calls them.
  virtual bool InitSprites() = 0;
  virtual bool InitKeyboard() = 0;
  virtual bool InitMouse() = 0;

  // Desktops: the number of monitors and the size of the one holding (0, 0).
  virtual std::int64_t MonitorCount() = 0;
  virtual Size DesktopSize() = 0;
  // The part of that monitor that windows may use: the monitor without the
  // desktop's panels and docks.
  virtual Size DesktopWorkArea() = 0;

  // The game window (windowed and borderless modes): created hidden and
  // centred; decorated windows can be moved, minimised and closed but not
  // resized or maximised.
  virtual bool OpenWindow(std::int64_t width, std::int64_t height, const std::string& title,
                          bool decorated) = 0;
  virtual bool WindowIsOpen() = 0;
  virtual void ShowWindow() = 0;
  virtual void ActivateWindow() = 0;
  virtual void MinimiseWindow() = 0;
  virtual void CloseWindow() = 0;

  // The screen: full screen only when the display has a mode of exactly that
  // size; or the drawing area inside the open window.
  virtual bool OpenFullScreen(std::int64_t width, std::int64_t height,
                              const std::string& title) = 0;
  virtual bool OpenScreenInWindow(std::int64_t width, std::int64_t height) = 0;
  virtual bool ScreenIsOpen() = 0;
  virtual void CloseScreen() = 0;

  virtual void SetFrameRate(int framesPerSecond) = 0;
  virtual void SetSmoothFiltering(bool smooth) = 0;

  // Shows the finished frame and waits to hold the frame rate.
  virtual void Flip() = 0;
  // Fills the whole back buffer (the area no opaque picture covers).
  virtual void Clear(Colour colour) = 0;
  virtual void DisplaySprite(int sprite, std::int64_t x, std::int64_t y, bool blended) = 0;
  // Copies a rectangle of the frame drawn so far into a sprite.
  virtual bool GrabScreen(int sprite, std::int64_t x, std::int64_t y, std::int64_t width,
                          std::int64_t height) = 0;

  // Modal box without icon, one OK button.
  virtual void MessageBox(const std::string& title, const std::string& text) = 0;

  // What to save when the display goes away under the program (the X
  // server ends): `save` runs on the main thread, then the program ends
  // with status 0. An empty function saves nothing.
  virtual void WhenDisplayLost(std::function<void()> save) = 0;
};

// --------------------------------------------------- sprites and drawing ----

// A picture asked for ahead of its use (see Sprites::DecodeAhead).
class PictureAhead {
 public:
  virtual ~PictureAhead() = default;
};
using PictureAheadRef = std::shared_ptr<PictureAhead>;

class Sprites {
 public:
  virtual ~Sprites() = default;
  // Sprites are numbered; creating under a number replaces what was there.
  virtual bool CreateFromPng(int sprite, std::span<const std::uint8_t> png, bool alpha) = 0;
  // PNG data (with alpha) asked for ahead of its use: its decoding starts on
  // worker threads. The sprites and images made from it share the decoding;
  // whichever is made first takes the result, or decodes it itself when no
  // worker has finished it. It holds a copy of the bytes.
  virtual PictureAheadRef DecodeAhead(std::span<const std::uint8_t> png) = 0;
  // False, as for the bytes, when the data holds no picture.
  virtual bool CreateFromPng(int sprite, const PictureAheadRef& png) = 0;
  // A sprite under a number the service chooses; -1 on failure.
  virtual int CreateFromPngNew(std::span<const std::uint8_t> png, bool alpha) = 0;
  virtual int CreateFromPngNew(const PictureAheadRef& png) = 0;
  virtual bool CreateEmpty(int sprite, std::int64_t width, std::int64_t height, bool alpha) = 0;
  // Copies pixels and alpha of one sprite to another number (unzoomed).
  virtual bool Copy(int source, int target) = 0;
  virtual int CopyNew(int source) = 0;  // -1 on failure
  virtual void Free(int sprite) = 0;
  virtual bool Exists(int sprite) = 0;
  // The size the sprite is displayed at; pixels are not touched. A zoom to
  // the sprite's own size undoes an earlier zoom.
  virtual void Zoom(int sprite, std::int64_t width, std::int64_t height) = 0;
  virtual std::int64_t Width(int sprite) = 0;   // displayed width (0 if none)
  virtual std::int64_t Height(int sprite) = 0;  // displayed height
  virtual std::int64_t PixelWidth(int sprite) = 0;
  virtual std::int64_t PixelHeight(int sprite) = 0;
  virtual bool SaveBmp(int sprite, const std::string& path) = 0;
  // Hints that change nothing that is shown; the shell gives them by its
  // table of the pictures each screen shows. Rest: the sprite will not be
  // displayed for a while, its pixels and its copy on the screen's side may
  // leave memory (they come back when it is displayed or drawn on), also
  // when it is made or drawn into anew before it is prepared. Prepare: it
  // will be displayed soon, pixels that left memory start coming back now,
  // on a worker.
  virtual void Rest(int sprite) = 0;
  virtual void Prepare(int sprite) = 0;
};

class Images {
 public:
  virtual ~Images() = default;
  virtual bool CreateFromPng(int image, std::span<const std::uint8_t> png) = 0;
  virtual bool CreateFromPng(int image, const PictureAheadRef& png) = 0;  // with alpha
  virtual bool Exists(int image) = 0;
  virtual std::int64_t Width(int image) = 0;
  virtual std::int64_t Height(int image) = 0;
  virtual bool Resize(int image, std::int64_t width, std::int64_t height) = 0;  // smooth
  virtual void Free(int image) = 0;
};

class Fonts {
 public:
  virtual ~Fonts() = default;
  // Makes the file's family available to LoadFont.
  virtual bool RegisterFontFile(const std::string& path) = 0;
  // Point size at 96 dots per inch; bold means weight 700.
  virtual bool Load(int slot, const std::string& family, int pointSize, bool bold) = 0;
};

// Drawing into one sprite (or image) at a time, in its own pixels. Texts are
// blended over the sprite (only the glyphs are drawn); (x, y) is the top-left
// corner of the text's box.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual bool StartDrawingSprite(int sprite) = 0;
  virtual void StopDrawing() = 0;
  virtual void UseBlendedTextMode() = 0;
  virtual void SelectFont(int slot) = 0;
  virtual void DrawText(std::int64_t x, std::int64_t y, const std::string& text,
                        Colour colour) = 0;
  virtual void DrawText(std::int64_t x, std::int64_t y, const std::string& text) = 0;  // white
  virtual std::int64_t TextWidth(const std::string& text) = 0;
  virtual std::int64_t TextHeight(const std::string& text) = 0;
  // Where the glyphs of a text fall (accents above capitals, tails below
  // the line), relative to the top-left corner of its box; empty for a text
  // without ink.
  virtual Rect TextInk(const std::string& text) = 0;
  // Draws an image, blended, at its own size.
  virtual void DrawImage(int image, std::int64_t x, std::int64_t y) = 0;
};

// ----------------------------------------------------------------- sound ----

enum class SoundStatus : int { Stopped = 0, Playing = 1, Paused = 2 };

class Sound {
 public:
  virtual ~Sound() = default;
  static constexpr int kLoop = 1;
  static constexpr int kOwnChannel = 2;

  // Starts the service; false when it cannot run at all.
  virtual bool Init() = 0;
  // Whether the output reaches a sound device. Without one the service still
  // runs, silently: every call works and the game plays muted.
  virtual bool Audible() const = 0;
  virtual bool CreateFromOgg(int sound, std::span<const std::uint8_t> ogg) = 0;
  // Volume 0..100 (clamped); returns the channel handle.
  virtual std::int64_t Play(int sound, int flags, std::int64_t volume) = 0;
  virtual SoundStatus Status(int sound, std::int64_t channel) = 0;
  virtual void Pause(int sound, std::int64_t channel) = 0;
  virtual void Resume(int sound, std::int64_t channel) = 0;
  // Channel -1: the sound on all its channels; otherwise only when this sound
  // plays on that channel.
  virtual void Stop(int sound, std::int64_t channel) = 0;
  virtual void SetVolume(int sound, std::int64_t volume, std::int64_t channel) = 0;
};

// ------------------------------------------------------------------ all ----

struct Platform {
  System& system;
  Clock& clock;
  Random& random;
  Input& input;
  Display& display;
  Sprites& sprites;
  Images& images;
  Fonts& fonts;
  Canvas& canvas;
  Sound& sound;
};

}  // namespace orl::platform
