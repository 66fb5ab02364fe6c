#include "platform/desktop/GlScreen.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <malloc.h>

#include <cmath>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

namespace orl::platform::desktop {

namespace {

constexpr int kVisualAttributes[] = {GLX_RGBA,     GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8,
                                     GLX_GREEN_SIZE, 8,              GLX_BLUE_SIZE, 8,
                                     None};

bool ListsExtension(const char* extensions, std::string_view name) {
  if (extensions == nullptr) return false;
  std::string_view list(extensions);
  while (!list.empty()) {
    const std::size_t end = list.find(' ');
    if (list.substr(0, end) == name) return true;
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return false;
}

template <typename Function>
Function GlxFunction(const char* name) {
  return reinterpret_cast<Function>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

// The double-buffered true-colour visual; nullptr without one. XFree it.
XVisualInfo* ChooseVisualInfo(::Display* display, int screen) {
  int errorBase = 0, eventBase = 0;
  if (display == nullptr || !glXQueryExtension(display, &errorBase, &eventBase)) return nullptr;
  return glXChooseVisual(display, screen, const_cast<int*>(kVisualAttributes));
}

// Edges clamped, nearest filtering: for the texture bound now, just made.
void SetNewTextureParameters() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The whole bound texture on a rectangle of the screen.
void DrawTexturedQuad(GLfloat left, GLfloat top, GLfloat right, GLfloat bottom) {
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(left, top);
  glTexCoord2f(1, 0);
  glVertex2f(right, top);
  glTexCoord2f(1, 1);
  glVertex2f(right, bottom);
  glTexCoord2f(0, 1);
  glVertex2f(left, bottom);
  glEnd();
}

void ApplyDrawingState(std::int64_t width, std::int64_t height) {
  glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, static_cast<double>(width), static_cast<double>(height), 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DITHER);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  // Pictures are premultiplied: the source counts fully, the screen by what
  // the picture leaves uncovered.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_BLEND);
  glClearColor(0, 0, 0, 1);
}

// One small picture drawn the way the first frame draws the splash.
void DrawSample() {
  constexpr int kSide = 8;
  ApplyDrawingState(kSide, kSide);
  const std::uint32_t pixels[4 * 4] = {};
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  SetNewTextureParameters();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 4, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
  glClear(GL_COLOR_BUFFER_BIT);
  DrawTexturedQuad(0, 0, kSide, kSide);
  glFinish();
  glBindTexture(GL_TEXTURE_2D, 0);
  glDeleteTextures(1, &id);
}

// The sample goes into a small window of the visual that is never shown;
// the context is current on this thread only meanwhile.
void DrawSampleFrame(::Display* display, int screen, GLXContext context,
                     const XVisualInfo& info) {
  const Window root = RootWindow(display, screen);
  XSetWindowAttributes attributes{};
  attributes.colormap = XCreateColormap(display, root, info.visual, AllocNone);
  const Window window = XCreateWindow(display, root, 0, 0, 8, 8, 0, info.depth, InputOutput,
                                      info.visual, CWColormap, &attributes);
  if (glXMakeCurrent(display, window, context)) {
    DrawSample();
    glXMakeCurrent(display, None, nullptr);
  }
  XDestroyWindow(display, window);
  XFreeColormap(display, attributes.colormap);
}

}  // namespace

GlScreen::~GlScreen() { Close(); }

// Asked of the X server alone: GLX itself would load the driver here, which
// the warm-up is doing on its own thread meanwhile.
bool GlScreen::Available(::Display* display) {
  int opcode = 0, eventBase = 0, errorBase = 0;
  return display != nullptr && XQueryExtension(display, "GLX", &opcode, &eventBase, &errorBase);
}

unsigned long GlScreen::ChooseVisual(::Display* display, int screen) {
  XVisualInfo* info = ChooseVisualInfo(display, screen);
  if (info == nullptr) return 0;
  const unsigned long id = info->visualid;
  XFree(info);
  return id;
}

GLXContext GlScreen::MakeContextAhead(::Display* display, int screen,
                                      const std::function<void(unsigned long)>& chosen) {
  XVisualInfo* info = ChooseVisualInfo(display, screen);
  chosen(info != nullptr ? info->visualid : 0);
  if (info == nullptr) return nullptr;
  GLXContext context = glXCreateContext(display, info, nullptr, True);
  if (context != nullptr) DrawSampleFrame(display, screen, context, *info);
  XFree(info);
  return context;
}

bool GlScreen::Open(::Display* display, int screen, unsigned long window, std::int64_t width,
                    std::int64_t height, double refreshRate, GLXContext made) {
  if (IsOpen() || display == nullptr || window == 0 || width <= 0 || height <= 0) {
    if (made != nullptr && display != nullptr) glXDestroyContext(display, made);
    return false;
  }
  GLXContext context = made != nullptr ? made : MakeContext(display, screen, window);
  if (context == nullptr) return false;
  if (!glXMakeCurrent(display, window, context)) {
    glXDestroyContext(display, context);
    // A context made ahead for another visual: one made for this window.
    if (made == nullptr) return false;
    return Open(display, screen, window, width, height, refreshRate, nullptr);
  }
  display_ = display;
  window_ = window;
  context_ = context;
  width_ = width;
  height_ = height;
  refreshRate_ = refreshRate;
  textures_.reserve(512);
  frames_.Reset();
  pictures_.recorder = &frames_;
  SetUpState();
  EnableSwapControl(window);
  // A screen already on view starts black rather than with whatever the
  // server had (a window not yet shown keeps nothing that is swapped into
  // it). The other buffer needs no clearing: every frame is drawn in full.
  XWindowAttributes shown{};
  if (XGetWindowAttributes(display_, window_, &shown) && shown.map_state == IsViewable) {
    glClear(GL_COLOR_BUFFER_BIT);
    glXSwapBuffers(display_, window_);
  }
  return true;
}

GLXContext GlScreen::MakeContext(::Display* display, int screen, unsigned long window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return nullptr;
  XVisualInfo wanted{};
  wanted.visualid = XVisualIDFromVisual(attributes.visual);
  wanted.screen = screen;
  int count = 0;
  XVisualInfo* info =
      XGetVisualInfo(display, VisualIDMask | VisualScreenMask, &wanted, &count);
  if (info == nullptr) return nullptr;
  GLXContext context = glXCreateContext(display, info, nullptr, True);
  XFree(info);
  return context;
}

void GlScreen::SetUpState() {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSide_);
  ApplyDrawingState(width_, height_);
  blending_ = false;
  boundTexture_ = 0;
}

void GlScreen::EnableSwapControl(unsigned long window) {
  // Only what the screen itself lists: Mesa on Xvfb offers the functions in
  // its client string but crashes when they are called.
  const char* extensions = glXQueryExtensionsString(display_, DefaultScreen(display_));
  bool enabled = false;
  if (ListsExtension(extensions, "GLX_EXT_swap_control")) {
    using SwapIntervalExt = void (*)(::Display*, GLXDrawable, int);
    if (auto set = GlxFunction<SwapIntervalExt>("glXSwapIntervalEXT")) {
      set(display_, window, 1);
      enabled = true;
    }
  } else if (ListsExtension(extensions, "GLX_MESA_swap_control")) {
    using SwapIntervalMesa = int (*)(unsigned);
    if (auto set = GlxFunction<SwapIntervalMesa>("glXSwapIntervalMESA")) {
      enabled = set(1) == 0;
    }
  } else if (ListsExtension(extensions, "GLX_SGI_swap_control")) {
    using SwapIntervalSgi = int (*)(int);
    if (auto set = GlxFunction<SwapIntervalSgi>("glXSwapIntervalSGI")) enabled = set(1) == 0;
  }
  // The swaps alone hold the rate only on a display refreshing at it; on
  // any other the limiter holds it (and the swaps still avoid tearing).
  vsyncPaces_ = enabled && std::fabs(refreshRate_ - frameRate_) < 1.0;
}

void GlScreen::DeleteTextures() {
  for (auto& [sprite, texture] : textures_) {
    if (texture.id != 0) glDeleteTextures(1, &texture.id);
    pictures_.residency.CopyDropped(sprite);
  }
  textures_.clear();
}

void GlScreen::Close() {
  if (!IsOpen()) return;
  if (pictures_.recorder == &frames_) pictures_.recorder = nullptr;
  frames_.Reset();
  DeleteTextures();
  glXMakeCurrent(display_, None, nullptr);
  glXDestroyContext(display_, context_);
  context_ = nullptr;
  display_ = nullptr;
  window_ = 0;
  width_ = height_ = 0;
}

void GlScreen::SetFrameRate(int framesPerSecond) {
  frameRate_ = framesPerSecond;
  limiter_.SetRate(framesPerSecond);
  if (IsOpen()) EnableSwapControl(window_);
}

void GlScreen::SetSmoothFiltering(bool smooth) {
  if (smooth == smooth_) return;
  frames_.BeforeDrawingChanges();
  smooth_ = smooth;
}

// A texture the residency lets go of: the sprite's picture stays, so a
// later frame uploads it again. True when a large one went.
bool GlScreen::DropUnusedTextures() {
  bool dropped = false;
  for (auto& [sprite, texture] : textures_) {
    if (texture.id == 0) continue;
    const std::int64_t pixels = texture.width * texture.height;
    if (pictures_.residency.KeepCopy(sprite, pixels, flips_ - texture.drawnAt)) continue;
    if (boundTexture_ == texture.id) boundTexture_ = 0;
    glDeleteTextures(1, &texture.id);
    texture = Texture{};
    pictures_.residency.CopyDropped(sprite);
    dropped = dropped || soft::Residency::LargeCopy(pixels);
  }
  return dropped;
}

void GlScreen::Flip() {
  ++flips_;
  // Pictures come to rest, and a large texture gone, leave free memory in
  // the middle of the heap: it goes back to the system.
  const bool resting = pictures_.residency.TakeTrim();
  if ((IsOpen() && DropUnusedTextures()) || resting) malloc_trim(0);
  const bool show = IsOpen() && frames_.EndFrame();
  // A frame not shown has no swap to wait for the display.
  if (!vsyncPaces_ || !show) {
    const auto wait = limiter_.WaitBeforeFrame(FrameLimiter::Clock::now());
    if (wait > FrameLimiter::Clock::duration::zero()) std::this_thread::sleep_for(wait);
  }
  if (show) glXSwapBuffers(display_, window_);
}

void GlScreen::Clear(Colour colour) {
  if (IsOpen()) frames_.Clear(colour);
}

void GlScreen::Draw(int sprite, std::int64_t x, std::int64_t y, bool blended) {
  if (!IsOpen()) return;
  // Displayed, even when the frame turns out not to need drawing.
  if (auto found = textures_.find(sprite); found != textures_.end()) found->second.drawnAt = flips_;
  frames_.Sprite(sprite, x, y, blended);
}

void GlScreen::RenderClear(Colour colour) {
  glClearColor(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

GlScreen::Texture* GlScreen::TextureFor(int sprite, soft::Picture& picture) {
  // A number drawn for the first time gets its entry here; entries stay
  // when sprites are freed, so a frame never allocates once every number
  // has been seen.
  Texture& texture = textures_[sprite];
  if (texture.id == 0 || texture.picture != &picture || texture.version != picture.version) {
    Upload(texture, picture);
    texture.drawnAt = flips_;
    pictures_.residency.CopiedToScreen(sprite, picture);
  }
  return texture.id != 0 ? &texture : nullptr;
}

void GlScreen::Upload(Texture& texture, const soft::Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0 || picture.width > maxTextureSide_ ||
      picture.height > maxTextureSide_) {
    return;
  }
  const bool fresh = texture.id == 0;
  if (fresh) glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  boundTexture_ = texture.id;
  if (fresh) {
    SetNewTextureParameters();
    texture.filter = GL_NEAREST;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(picture.stride / 4));
  // Native-endian ARGB words are BGRA with the reversed packed type on any
  // byte order.
  if (!fresh && texture.width == picture.width && texture.height == picture.height) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(picture.width),
                    static_cast<GLsizei>(picture.height), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                    picture.Data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(picture.width),
                 static_cast<GLsizei>(picture.height), 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 picture.Data());
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  ++uploads_;
  texture.picture = &picture;
  texture.version = picture.version;
  texture.width = picture.width;
  texture.height = picture.height;
}

void GlScreen::RenderSprite(int sprite, std::int64_t x, std::int64_t y, bool blended) {
  soft::Picture* picture = pictures_.Sprite(sprite);
  if (picture == nullptr) return;
  // Boards reach far below the screen: what is wholly outside costs nothing.
  if (x >= width_ || y >= height_ || x + picture->zoomWidth <= 0 ||
      y + picture->zoomHeight <= 0) {
    return;
  }
  Texture* texture = TextureFor(sprite, *picture);
  if (texture == nullptr) return;

  if (boundTexture_ != texture->id) {
    glBindTexture(GL_TEXTURE_2D, texture->id);
    boundTexture_ = texture->id;
  }
  const bool zoomed =
      picture->zoomWidth != picture->width || picture->zoomHeight != picture->height;
  const int filter = smooth_ && zoomed ? GL_LINEAR : GL_NEAREST;
  if (texture->filter != filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    texture->filter = filter;
  }
  if (blending_ != blended) {
    if (blended) {
      glEnable(GL_BLEND);
    } else {
      glDisable(GL_BLEND);
    }
    blending_ = blended;
  }
  DrawTexturedQuad(static_cast<GLfloat>(x), static_cast<GLfloat>(y),
                   static_cast<GLfloat>(x + picture->zoomWidth),
                   static_cast<GLfloat>(y + picture->zoomHeight));
}

bool GlScreen::Read(std::int64_t x, std::int64_t y, soft::Picture& into) {
  if (!IsOpen() || x < 0 || y < 0 || into.width <= 0 || into.height <= 0 ||
      x + into.width > width_ || y + into.height > height_) {
    return false;
  }
  // The back buffer holds the frame only once it is drawn.
  frames_.RenderSoFar();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(into.stride / 4));
  // GL counts rows from the bottom.
  glReadPixels(static_cast<GLint>(x), static_cast<GLint>(height_ - y - into.height),
               static_cast<GLsizei>(into.width), static_cast<GLsizei>(into.height), GL_BGRA,
               GL_UNSIGNED_INT_8_8_8_8_REV, into.MutableData());
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  const auto rowBytes = static_cast<std::size_t>(into.stride);
  std::vector<std::uint8_t> swap(rowBytes);
  for (std::int64_t top = 0, bottom = into.height - 1; top < bottom; ++top, --bottom) {
    std::uint8_t* a = into.MutableData() + top * into.stride;
    std::uint8_t* b = into.MutableData() + bottom * into.stride;
    std::memcpy(swap.data(), a, rowBytes);
    std::memcpy(a, b, rowBytes);
    std::memcpy(b, swap.data(), rowBytes);
  }
  for (std::int64_t row = 0; row < into.height; ++row) {
    std::uint32_t* pixel = into.Row(row);
    for (std::int64_t col = 0; col < into.width; ++col) pixel[col] |= 0xff000000u;
  }
  return true;
}

void GlScreen::Forget(int sprite) {
  auto found = textures_.find(sprite);
  if (found == textures_.end()) return;
  Texture& texture = found->second;
  if (texture.id != 0 && IsOpen()) {
    if (boundTexture_ == texture.id) boundTexture_ = 0;
    glDeleteTextures(1, &texture.id);
  }
  texture = Texture{};
  pictures_.residency.CopyDropped(sprite);
}

}  // namespace orl::platform::desktop
