// The game screen drawn with OpenGL through GLX on an X window: every sprite
// a texture, drawn as a quad in an orthographic projection with y downwards.
// A sprite's texture is uploaded when its pixels changed, never otherwise.
// Frames are drawn and swapped only when their picture changes (see
// FrameRecorder); the flip holds the frame rate either way.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/Platform.h"
#include "platform/desktop/FrameLimiter.h"
#include "platform/soft/FrameRecorder.h"
#include "platform/soft/SoftSprites.h"

typedef struct _XDisplay Display;
typedef struct __GLXcontextRec* GLXContext;

namespace orl::platform::desktop {

class GlScreen final : private soft::FrameRenderer {
 public:
  explicit GlScreen(soft::PictureStore& pictures) : pictures_(pictures) {}
  ~GlScreen();
  GlScreen(const GlScreen&) = delete;
  GlScreen& operator=(const GlScreen&) = delete;

  // Whether the X display offers GLX at all.
  static bool Available(::Display* display);
  // The X visual (id) of a double-buffered true-colour GLX visual: the
  // window for the screen is created with it. 0 when there is none.
  static unsigned long ChooseVisual(::Display* display, int screen);
  // Chooses that visual, says which (0 when there is none) through `chosen`
  // at once, then makes a context for it and draws one small picture with
  // it the way the first frame draws the splash: a renderer that prepares
  // drawing code per kind of drawing (llvmpipe compiles it) has it ready
  // then. The context is current nowhere afterwards; nullptr without one.
  static GLXContext MakeContextAhead(::Display* display, int screen,
                                     const std::function<void(unsigned long)>& chosen);

  // A context on the window (created with the visual above), current from
  // now on. `made` is a context made ahead for that visual, which the
  // screen then owns; without it one is made here. `refreshRate` of the
  // monitor in Hz, 0 when unknown.
  bool Open(::Display* display, int screen, unsigned long window, std::int64_t width,
            std::int64_t height, double refreshRate, GLXContext made = nullptr);
  void Close();
  bool IsOpen() const { return context_ != nullptr; }
  std::int64_t width() const { return width_; }
  std::int64_t height() const { return height_; }

  void SetFrameRate(int framesPerSecond);
  void SetSmoothFiltering(bool smooth);

  // Shows the frame when it changed the picture, and waits to hold the rate.
  void Flip();
  void Clear(Colour colour);
  void Draw(int sprite, std::int64_t x, std::int64_t y, bool blended);
  // Reads a rectangle of the frame described so far into `into` (its own
  // size), opaque; false when the rectangle is not on the screen.
  bool Read(std::int64_t x, std::int64_t y, soft::Picture& into);
  // The window lost its picture (exposed, mapped): the next flip shows one.
  void Invalidate() { frames_.Invalidate(); }
  // Flips that drew and swapped a new picture.
  std::uint64_t renderedFrames() const { return frames_.renderedFrames(); }

  // The sprite's texture is of no further use.
  void Forget(int sprite);

  // Texture uploads so far (pixels sent to GL).
  std::uint64_t uploads() const { return uploads_; }

 private:
  struct Texture {
    unsigned id = 0;
    const soft::Picture* picture = nullptr;
    std::uint64_t version = 0;
    std::int64_t width = 0, height = 0;
    int filter = 0;
    std::uint64_t drawnAt = 0;  // the flip of the last frame that displayed it
  };

  void RenderClear(Colour colour) override;
  void RenderSprite(int sprite, std::int64_t x, std::int64_t y, bool blended) override;
  Texture* TextureFor(int sprite, soft::Picture& picture);
  void Upload(Texture& texture, const soft::Picture& picture);
  static GLXContext MakeContext(::Display* display, int screen, unsigned long window);
  void SetUpState();
  void EnableSwapControl(unsigned long window);
  void DeleteTextures();
  // True when a large one went.
  bool DropUnusedTextures();

  soft::PictureStore& pictures_;
  ::Display* display_ = nullptr;
  unsigned long window_ = 0;
  GLXContext context_ = nullptr;
  std::int64_t width_ = 0, height_ = 0;
  int maxTextureSide_ = 0;
  bool smooth_ = false;
  bool blending_ = false;
  unsigned boundTexture_ = 0;
  bool vsyncPaces_ = false;  // the display's swaps hold the rate by themselves
  double refreshRate_ = 0;
  int frameRate_ = 60;
  FrameLimiter limiter_;
  std::uint64_t uploads_ = 0;
  std::uint64_t flips_ = 0;
  std::unordered_map<int, Texture> textures_;  // by sprite number
  soft::FrameRecorder frames_{*this, pictures_};
};

}  // namespace orl::platform::desktop
