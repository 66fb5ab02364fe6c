// Frames per second of the game's busiest frame: the playing background, the
// largest board (HARD, 9 x 33 tiles, all handed to the screen, a screenful
// visible), two selection marks, the three indicators and the pointer.
//
//   glx_quads [--platform] [--frames N] [--size WxH] [--tile-pixels N]
//
// Without --platform a bare GLX program (Xlib window, immediate-mode quads)
// draws the frame; with it, the game's desktop platform draws the same
// sprites through its Display service and reads its input every frame, as
// the main loop does. Neither waits for a frame rate: the numbers compare
// what each can draw. The board moves by a pixel from frame to frame, as it
// rises in play, so that every frame is a new picture the platform draws.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/desktop/DesktopDisplay.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/GtkSession.h"
#include "platform/desktop/InputState.h"
#include "platform/soft/SoftSprites.h"

// After the game's headers: Xlib's macros (Status, None) would clash.
#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int kColumns = 9, kRows = 33, kTileKinds = 40;

struct Options {
  bool platform = false;
  int frames = 300;
  int width = 1920, height = 1080;
  int tilePixels = 128;  // the tile pictures' own size (zoomed to the tile size)
};

struct Quad {
  int picture;  // index into the scene's pictures
  int x, y, width, height;
  bool blended;
  bool board = false;  // moves with the board
};

// Where the board stands in frame `frame`: one pixel up in every other one.
int BoardY(const Quad& q, int frame) { return q.board ? q.y - (frame & 1) : q.y; }

struct Picture {
  int width, height;
  std::vector<std::uint32_t> pixels;  // premultiplied ARGB
  bool alpha;
};

// Pictures: 0 background, 1..40 tiles, 41 selection mark, 42 level label,
// 43 prize, 44 menu button, 45 pointer.
struct Scene {
  std::vector<Picture> pictures;
  std::vector<Quad> quads;
};

Picture MakePicture(int width, int height, std::uint32_t seed, bool alpha) {
  Picture p{width, height, std::vector<std::uint32_t>(std::size_t(width) * height), alpha};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t r = (x * 3 + seed * 41) & 0xff, g = (y * 5 + seed * 17) & 0xff,
                          b = (x + y + seed * 7) & 0xff;
      // Round tiles: transparent corners, a soft edge.
      std::uint32_t a = 255;
      if (alpha) {
        const int dx = 2 * x - width, dy = 2 * y - height;
        const double d = std::sqrt(double(dx) * dx + double(dy) * dy) / width;
        a = d > 1.0 ? 0 : d > 0.9 ? std::uint32_t((1.0 - d) * 10 * 255) : 255;
      }
      p.pixels[std::size_t(y) * width + x] =
          (a << 24) | ((r * a / 255) << 16) | ((g * a / 255) << 8) | (b * a / 255);
    }
  }
  return p;
}

Scene BuildScene(const Options& o) {
  Scene s;
  const int tile = (o.width / 15) / 8 * 8;
  s.pictures.push_back(MakePicture(o.width, o.height, 1, false));
  for (int k = 0; k < kTileKinds; ++k) {
    s.pictures.push_back(MakePicture(o.tilePixels, o.tilePixels, 100 + k, true));
  }
  s.pictures.push_back(MakePicture(o.tilePixels, o.tilePixels, 200, true));  // mark
  s.pictures.push_back(MakePicture(356, 134, 201, true));                   // level label
  s.pictures.push_back(MakePicture(356, 134, 202, true));                   // prize
  s.pictures.push_back(MakePicture(128, 128, 203, true));                   // menu button
  s.pictures.push_back(MakePicture(48, 48, 204, true));                     // pointer

  s.quads.push_back({0, 0, 0, o.width, o.height, false});
  s.quads.push_back({42, tile / 4, tile / 4, tile, tile / 2, true});
  s.quads.push_back({43, tile / 4, tile, tile, tile / 2, true});
  s.quads.push_back({44, o.width - tile / 2 - tile / 4, tile / 4, tile / 2, tile / 2, true});
  // The board has risen to the top: its first rows fill the screen, the
  // rest lie below it and are drawn all the same.
  const int offsetX = o.width / 2 - (tile * kColumns) / 2;
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      const int x = offsetX + c * tile, y = r * tile;
      s.quads.push_back({1 + (c * kRows + r) % kTileKinds, x, y, tile, tile, true, true});
      if ((c == 2 && r == 3) || (c == 5 && r == 1)) {
        s.quads.push_back({41, x, y, tile, tile, true, true});
      }
    }
  }
  s.quads.push_back({45, o.width / 3, o.height / 3, 48, 48, true});
  return s;
}

double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// ------------------------------------------------------------ bare GLX ----

int RunBare(const Options& o, const Scene& scene) {
  ::Display* x = XOpenDisplay(nullptr);
  if (x == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8,
                      GLX_BLUE_SIZE, 8, None};
  XVisualInfo* visual = glXChooseVisual(x, DefaultScreen(x), attributes);
  if (visual == nullptr) {
    std::fprintf(stderr, "no GLX visual\n");
    return 1;
  }
  XSetWindowAttributes set{};
  set.colormap = XCreateColormap(x, RootWindow(x, visual->screen), visual->visual, AllocNone);
  set.event_mask = StructureNotifyMask;
  const Window window = XCreateWindow(x, RootWindow(x, visual->screen), 0, 0, o.width, o.height,
                                      0, visual->depth, InputOutput, visual->visual,
                                      CWColormap | CWEventMask, &set);
  XStoreName(x, window, "glx_quads");
  XMapWindow(x, window);
  for (XEvent e;;) {
    XNextEvent(x, &e);
    if (e.type == MapNotify) break;
  }
  GLXContext context = glXCreateContext(x, visual, nullptr, True);
  glXMakeCurrent(x, window, context);

  glViewport(0, 0, o.width, o.height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, o.width, o.height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  std::vector<GLuint> textures(scene.pictures.size());
  glGenTextures(GLsizei(textures.size()), textures.data());
  for (std::size_t i = 0; i < textures.size(); ++i) {
    const Picture& p = scene.pictures[i];
    glBindTexture(GL_TEXTURE_2D, textures[i]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, p.width, p.height, 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, p.pixels.data());
  }
  // Bilinear for the zoomed pictures, as the game sets it.
  for (const Quad& q : scene.quads) {
    const Picture& p = scene.pictures[q.picture];
    const GLint filter = (p.width != q.width || p.height != q.height) ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, textures[q.picture]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  }

  int count = 0;
  auto frame = [&] {
    ++count;
    for (const Quad& q : scene.quads) {
      const int y = BoardY(q, count);
      glBindTexture(GL_TEXTURE_2D, textures[q.picture]);
      if (q.blended) {
        glEnable(GL_BLEND);
      } else {
        glDisable(GL_BLEND);
      }
      glBegin(GL_QUADS);
      glTexCoord2f(0, 0);
      glVertex2f(float(q.x), float(y));
      glTexCoord2f(1, 0);
      glVertex2f(float(q.x + q.width), float(y));
      glTexCoord2f(1, 1);
      glVertex2f(float(q.x + q.width), float(y + q.height));
      glTexCoord2f(0, 1);
      glVertex2f(float(q.x), float(y + q.height));
      glEnd();
    }
    glXSwapBuffers(x, window);
  };
  for (int i = 0; i < 10; ++i) frame();  // warm-up
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < o.frames; ++i) frame();
  glFinish();
  const double seconds = Seconds(start);
  std::printf("bare GLX: %zu quads, %d frames at %dx%d in %.2f s: %.1f frames per second\n",
              scene.quads.size(), o.frames, o.width, o.height, seconds, o.frames / seconds);

  glXMakeCurrent(x, None, nullptr);
  glXDestroyContext(x, context);
  XDestroyWindow(x, window);
  XFree(visual);
  XCloseDisplay(x);
  return 0;
}

// ------------------------------------------------------ the platform ----

int RunPlatform(const Options& o, const Scene& scene, int argc, char** argv) {
  using namespace orl::platform;
  desktop::GtkSession session(argc, argv);
  if (!session.ready()) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  desktop::InputState state;
  soft::PictureStore pictures;
  soft::SoftSprites sprites(pictures);
  desktop::DesktopDisplay display(session, state, pictures, sprites);
  desktop::DesktopInput input(session, state, display.window());
  if (!display.OpenWindow(o.width, o.height, "glx_quads platform", false) ||
      !display.OpenScreenInWindow(o.width, o.height)) {
    std::fprintf(stderr, "no screen\n");
    return 1;
  }
  for (std::size_t i = 0; i < scene.pictures.size(); ++i) {
    const Picture& p = scene.pictures[i];
    sprites.CreateEmpty(int(i), p.width, p.height, p.alpha);
    soft::Picture* sprite = pictures.Sprite(int(i));
    for (int y = 0; y < p.height; ++y) {
      std::memcpy(sprite->Row(y), &p.pixels[std::size_t(y) * p.width], std::size_t(p.width) * 4);
    }
    pictures.Touch(*sprite);
  }
  for (const Quad& q : scene.quads) sprites.Zoom(q.picture, q.width, q.height);
  display.SetFrameRate(0);
  display.SetSmoothFiltering(true);
  display.ShowWindow();

  InputFrame frameInput;
  int count = 0;
  auto frame = [&] {
    ++count;
    input.ReadFrame(frameInput);
    display.Flip();
    for (const Quad& q : scene.quads) {
      display.DisplaySprite(q.picture, q.x, BoardY(q, count), q.blended);
    }
  };
  for (int i = 0; i < 10; ++i) frame();
  const std::uint64_t drawnBefore = display.screen().renderedFrames();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < o.frames; ++i) frame();
  display.Flip();
  const double seconds = Seconds(start);
  std::printf("platform: %zu quads, %d frames at %dx%d in %.2f s: %.1f frames per second"
              " (%llu drawn)\n",
              scene.quads.size(), o.frames, o.width, o.height, seconds, o.frames / seconds,
              static_cast<unsigned long long>(display.screen().renderedFrames() - drawnBefore));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--platform") {
      o.platform = true;
    } else if (a == "--frames" && i + 1 < argc) {
      o.frames = std::atoi(argv[++i]);
    } else if (a == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2) return 2;
    } else if (a == "--tile-pixels" && i + 1 < argc) {
      o.tilePixels = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--platform] [--frames N] [--size WxH] [--tile-pixels N]\n",
                   argv[0]);
      return 2;
    }
  }
  const Scene scene = BuildScene(o);
  return o.platform ? RunPlatform(o, scene, argc, argv) : RunBare(o, scene);
}
