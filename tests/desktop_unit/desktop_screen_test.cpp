// The window and the GL screen on a real X server (run by
// tests/e2e/test_desktop_screen.sh under Xvfb at 1920 x 1080): window
// properties, drawing opaque, blended and zoomed sprites, reading the frame
// back, texture uploads and window events.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/DesktopDisplay.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopSprites.h"
#include "platform/desktop/GtkSession.h"
#include "platform/desktop/VideoModes.h"
#include "platform/soft/SoftSprites.h"

// Xlib defines macros (None, Status, ...) that clash with names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/xf86vmode.h>

namespace orl::platform::desktop {
namespace {

// Drives the desktop window, the GL screen and the input reader against a live X server, then
// checks the result from outside through Xlib. Tests paint with sprites held in a shared picture
// store. They read colours back either by grabbing the frame into a sprite or by asking the server
// what the window shows, and counters of uploads and rendered frames reveal work that was skipped.
// Input tests inject events through XTEST and read them as frames. Requests to the server are
// asynchronous, so a check needs a sync, a pump or a wait before it.
char kProgram[] = "orlimen_desktop_screen_tests";
// Shaped like the argv of main: writable strings with a null pointer at the end, which is not
// counted in the 1 passed to the session.
char* kArguments[] = {kProgram, nullptr};

// ARGB words with premultiplied colour, so half transparent red is 0x80800000 and not 0x80ff0000.
constexpr std::uint32_t kRed = 0xffff0000u, kGreen = 0xff00ff00u, kBlue = 0xff0000ffu,
                        kWhite = 0xffffffffu;
// The sprite number that grabs are written to. Tests must not use it for a picture of their own,
// since each ScreenPixel call overwrites it.
constexpr int kGrab = 99;

// Holds one session and one display per test; gtest builds a new fixture for each, so windows,
// textures and counters do not carry over. The helpers that use ASSERT return void, as gtest
// demands, and a failed ASSERT leaves the helper, not the test that called it.
class DesktopScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use a null
    // display.
    ASSERT_TRUE(session.ready()) << "these tests need an X server (DISPLAY)";
  }

  ::Display* X() { return session.xDisplay(); }

  // Leaves a decorated window with an open screen that the server reports as viewable. Mapping
  // takes effect some time after ShowWindow returns, and reading window pixels or setting the
  // focus before then would be an X error.
  void OpenShownScreen(std::int64_t width, std::int64_t height) {
    ASSERT_TRUE(display.OpenWindow(width, height, "Orlimen test", true));
    ASSERT_TRUE(display.OpenScreenInWindow(width, height));
    display.ShowWindow();
    WaitFor([&] { return MapState() == IsViewable; });
  }

  // Pumps GTK until `done` holds (at most two seconds).
  template <typename Done>
  void WaitFor(Done done) {
    // The steady clock keeps the limit right even if the system time is changed during a test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      // XSync has the server carry out what was sent and brings its events here; Pump then lets
      // GTK act on them. Without both, a condition that depends on an event might not come true.
      XSync(X(), False);
      session.Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The condition is evaluated once more after the loop, so it must be harmless to call again
    // and must stay true once it holds.
    ASSERT_TRUE(done());
  }

  // Asks the server itself, so the answer is the real state of the window: IsUnmapped,
  // IsUnviewable or IsViewable.
  int MapState() {
    XWindowAttributes attributes{};
    XGetWindowAttributes(X(), display.window().XWindow(), &attributes);
    return attributes.map_state;
  }

  // A sprite of `width` x `height` with the given pixels, row by row.
  void MakeSprite(int sprite, std::int64_t width, std::int64_t height,
                  std::initializer_list<std::uint32_t> pixels, bool alpha = true) {
    // The pixel list must hold at least width * height words, because the loop below takes one per
    // pixel without checking for the end. A 3 x 2 sprite takes six, the first three being the top
    // row.
    ASSERT_TRUE(sprites.CreateEmpty(sprite, width, height, alpha));
    soft::Picture* picture = pictures.Sprite(sprite);
    auto it = pixels.begin();
    for (std::int64_t y = 0; y < height; ++y) {
      for (std::int64_t x = 0; x < width; ++x) picture->Row(y)[x] = *it++;
    }
    // Writing through Row goes unnoticed by the screen; Touch marks the picture as changed so that
    // its texture is uploaded again.
    pictures.Touch(*picture);
  }

  // Reads one pixel of the frame being built, before any Flip, by grabbing a 1 x 1 sprite. A grab
  // makes the screen render a pending frame, which counts in renderedFrames.
  std::uint32_t ScreenPixel(std::int64_t x, std::int64_t y) {
    EXPECT_TRUE(display.GrabScreen(kGrab, x, y, 1, 1));
    const soft::Picture* grabbed = pictures.Sprite(kGrab);
    return grabbed != nullptr ? grabbed->Pixel(0, 0) : 0;
  }

  // Members are built in this order and destroyed in reverse. The display takes the session, input
  // state, pictures and sprites declared above it, and the input reader takes the display's
  // window, so the order must stay.
  GtkSession session{1, kArguments};
  InputState input;
  soft::PictureStore pictures;
  soft::SoftSprites sprites{pictures};
  DesktopDisplay display{session, input, pictures, sprites};
  DesktopInput desktopInput{session, input, display.window()};
};

// Channel values of an ARGB word, each within one step of the expected one.
void ExpectColour(std::uint32_t pixel, int r, int g, int b) {
  // The tolerance of one absorbs rounding in GL. Alpha is not compared; a test that cares about it
  // looks at the grabbed word itself.
  EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xff), r, 1) << std::hex << pixel;
  EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xff), g, 1) << std::hex << pixel;
  EXPECT_NEAR(static_cast<int>(pixel & 0xff), b, 1) << std::hex << pixel;
}

TEST_F(DesktopScreenTest, TheDesktopIsOneMonitorOfTheServersSize) {
  EXPECT_EQ(display.MonitorCount(), 1);
  const Size desktop = display.DesktopSize();
  EXPECT_EQ(desktop.width, 1920);
  EXPECT_EQ(desktop.height, 1080);
}

TEST_F(DesktopScreenTest, WindowIsCreatedHiddenCentredAndOfFixedSize) {
  ASSERT_TRUE(display.OpenWindow(640, 360, "Orlimen 1.1.0.0 - test", true));
  EXPECT_TRUE(display.WindowIsOpen());
  // Syncing and pumping first gives a wrongly mapped window the time to show up, so that
  // IsUnmapped means something.
  XSync(X(), False);
  session.Pump();
  EXPECT_EQ(MapState(), IsUnmapped);

  char* name = nullptr;
  ASSERT_TRUE(XFetchName(X(), display.window().XWindow(), &name));
  EXPECT_STREQ(name, "Orlimen 1.1.0.0 - test");
  // XFetchName allocates the string, and the caller must release it with XFree.
  XFree(name);

  ASSERT_TRUE(display.OpenScreenInWindow(640, 360));
  display.ShowWindow();
  WaitFor([&] { return MapState() == IsViewable; });
  XWindowAttributes attributes{};
  XGetWindowAttributes(X(), display.window().XWindow(), &attributes);
  EXPECT_EQ(attributes.width, 640);
  EXPECT_EQ(attributes.height, 360);
  int x = 0, y = 0;
  ::Window child = 0;
  // Translates the window's own corner (0, 0) to root coordinates. The position in the attributes
  // would be relative to the parent, which may be a window manager's frame.
  XTranslateCoordinates(X(), display.window().XWindow(), DefaultRootWindow(X()), 0, 0, &x, &y,
                        &child);
  // For 640 x 360 on 1920 x 1080 the corner is expected at (640, 360).
  EXPECT_EQ(x, (1920 - 640) / 2);
  EXPECT_EQ(y, (1080 - 360) / 2);

  // Not resizable, so not maximisable either.
  XSizeHints hints{};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(X(), display.window().XWindow(), &hints, &supplied));
  // The sizes count only when their flags are set. Equal minimum and maximum are how a window
  // tells the window manager that it cannot be resized.
  ASSERT_TRUE(hints.flags & PMinSize);
  ASSERT_TRUE(hints.flags & PMaxSize);
  EXPECT_EQ(hints.min_width, 640);
  EXPECT_EQ(hints.min_height, 360);
  EXPECT_EQ(hints.max_width, 640);
  EXPECT_EQ(hints.max_height, 360);

  display.CloseWindow();
  EXPECT_FALSE(display.WindowIsOpen());
  EXPECT_FALSE(display.ScreenIsOpen());
}

// The decorations a window asks the window manager for (_MOTIF_WM_HINTS);
// -1 when it leaves them to the window manager.
long AskedDecorations(::Display* x, ::Window window) {
  Atom motif = XInternAtom(x, "_MOTIF_WM_HINTS", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Asks for up to five 32-bit items of whatever type. A window without the property still gives
  // Success but no data, hence the second test.
  if (XGetWindowProperty(x, window, motif, 0, 5, False, AnyPropertyType, &type, &format, &count,
                         &after, &data) != Success ||
      data == nullptr) {
    return -1;
  }
  // Xlib hands over items of format 32 as longs, even where a long has 64 bits, so the cast is to
  // long and not to a 32-bit type.
  const long* hints = reinterpret_cast<const long*>(data);
  // The first word holds flags; its bit 2 says that the third word, the decorations, is meant to
  // count. Without that bit, or with fewer than three words, the window has asked for nothing.
  const long decorations = (count >= 3 && (hints[0] & 2)) ? hints[2] : -1;
  XFree(data);
  return decorations;
}

TEST_F(DesktopScreenTest, BorderlessWindowAsksForNoDecorations) {
  ASSERT_TRUE(display.OpenWindow(1920, 1080, "Orlimen", false));
  XSync(X(), False);
  EXPECT_EQ(AskedDecorations(X(), display.window().XWindow()), 0);
  // Opening again without closing first must replace the window's style too. Any answer but 0 will
  // do, including the -1 of a window that leaves the choice to the window manager.
  ASSERT_TRUE(display.OpenWindow(800, 600, "Orlimen", true));
  XSync(X(), False);
  EXPECT_NE(AskedDecorations(X(), display.window().XWindow()), 0);
}

TEST_F(DesktopScreenTest, FullScreenOpensOnlyAtASizeTheDisplayHasAModeOf) {
  // A refused size must leave nothing behind, neither a screen nor a window.
  EXPECT_FALSE(display.OpenFullScreen(1366, 768, "Orlimen"));
  EXPECT_FALSE(display.ScreenIsOpen());
  EXPECT_FALSE(display.window().IsOpen());

  ASSERT_TRUE(display.OpenFullScreen(1920, 1080, "Orlimen"));
  EXPECT_TRUE(display.ScreenIsOpen());
  // The full screen is no game window: the game reads no window events.
  EXPECT_FALSE(display.WindowIsOpen());
  WaitFor([&] { return MapState() == IsViewable; });
  XWindowAttributes attributes{};
  XGetWindowAttributes(X(), display.window().XWindow(), &attributes);
  EXPECT_EQ(attributes.width, 1920);
  EXPECT_EQ(attributes.height, 1080);
  EXPECT_EQ(AskedDecorations(X(), display.window().XWindow()), 0);

  display.CloseScreen();
  EXPECT_FALSE(display.ScreenIsOpen());
  EXPECT_FALSE(display.window().IsOpen());
}

// "1920x1080 1280x720" into sizes.
std::vector<std::pair<int, int>> Sizes(const char* list) {
  std::vector<std::pair<int, int>> sizes;
  std::istringstream words(list);
  std::string word;
  while (words >> word) {
    int w = 0, h = 0;
    // Both numbers must be read for a word to count; a word such as "1280" gives one and is
    // skipped.
    if (std::sscanf(word.c_str(), "%dx%d", &w, &h) == 2) sizes.emplace_back(w, h);
  }
  return sizes;
}

// The fallback stands in only for a variable that is not set at all.
const char* EnvironmentOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : fallback;
}

// The server's video modes: Xvfb has only its screen's size (through
// RandR); the e2e script names what an Xorg server with XF86VidMode has in
// ORL_TEST_MODES and ORL_TEST_NO_MODES.
TEST_F(DesktopScreenTest, VideoModesOfTheDisplay) {
  int event = 0, error = 0;
  const bool vidMode = XF86VidModeQueryExtension(X(), &event, &error);
  EXPECT_EQ(vidMode, std::string(EnvironmentOr("ORL_TEST_VIDMODE", "0")) == "1");
  for (auto [w, h] : Sizes(EnvironmentOr("ORL_TEST_MODES", "1920x1080"))) {
    EXPECT_TRUE(DisplayHasVideoMode(X(), session.xScreen(), w, h)) << w << "x" << h;
  }
  // 1920x1081 is one line taller than the screen, which shows that a size must match exactly and
  // not just nearly.
  for (auto [w, h] : Sizes(EnvironmentOr("ORL_TEST_NO_MODES", "1280x720 1366x768 1920x1081"))) {
    EXPECT_FALSE(DisplayHasVideoMode(X(), session.xScreen(), w, h)) << w << "x" << h;
  }
}

// GL's requests go over a connection of its own, from the warm-up's thread
// first. An X error there while the context is made ahead neither reaches
// GDK (which would end the program on an error it did not expect) nor keeps
// the screen from opening: the context made ahead is given up and one is
// made for the window.
TEST_F(DesktopScreenTest, AnXErrorWhileGlWarmsUpLeavesTheScreenToOpen) {
  ::Display* gl = session.gl().display();
  ASSERT_NE(gl, nullptr);
  // The error must be raised on GL's own connection; on the shared one it would reach GDK's
  // handler instead.
  ASSERT_NE(gl, X());
  XFreePixmap(gl, 1);  // no pixmap of this connection: BadPixmap
  // Errors come back asynchronously, so the sync makes this one arrive now, before the window is
  // opened.
  XSync(gl, False);
  OpenShownScreen(320, 200);
  display.Clear(Colour{0, 255, 0, 255});
  ExpectColour(ScreenPixel(5, 5), 0, 255, 0);
  // Errors later on GL's connection are the screen's own business too.
  XFreePixmap(gl, 1);
  // This time there is no sync: the error turns up during the screen's own traffic. Getting past
  // this line at all is part of the check, as Xlib's default handler ends the program.
  display.Flip();
  ExpectColour(ScreenPixel(5, 5), 0, 255, 0);
}

TEST_F(DesktopScreenTest, OpaqueSpriteReplacesThePixelsItCovers) {
  OpenShownScreen(320, 200);
  display.Clear(Colour{0, 0, 255, 255});
  // Half transparent pixels count with their (premultiplied) colour alone.
  MakeSprite(1, 3, 2, {kRed, kGreen, 0x80800000u, kWhite, kBlue, 0x00000000u});
  // The sprite covers x 10 to 12 and y 20 to 21. Without blending its last pixel, fully
  // transparent, still overwrites the blue with black.
  display.DisplaySprite(1, 10, 20, false);
  ExpectColour(ScreenPixel(10, 20), 255, 0, 0);
  ExpectColour(ScreenPixel(11, 20), 0, 255, 0);
  ExpectColour(ScreenPixel(12, 20), 128, 0, 0);
  ExpectColour(ScreenPixel(10, 21), 255, 255, 255);
  ExpectColour(ScreenPixel(11, 21), 0, 0, 255);
  ExpectColour(ScreenPixel(12, 21), 0, 0, 0);
  ExpectColour(ScreenPixel(9, 20), 0, 0, 255);   // the cleared screen around it
  ExpectColour(ScreenPixel(10, 22), 0, 0, 255);
}

TEST_F(DesktopScreenTest, BlendedSpriteIsDrawnOverThePixelsWithItsAlpha) {
  OpenShownScreen(320, 200);
  display.Clear(Colour{0, 0, 255, 255});
  MakeSprite(1, 2, 1, {0x80800000u, 0x00000000u});
  display.DisplaySprite(1, 5, 5, true);
  // Premultiplied blending adds the sprite's colour to what is left of the screen: red 128 + 0,
  // blue 0 + 255 * (1 - 128/255) = 127.
  ExpectColour(ScreenPixel(5, 5), 128, 0, 127);
  ExpectColour(ScreenPixel(6, 5), 0, 0, 255);
}

TEST_F(DesktopScreenTest, ZoomedSpriteFillsItsDisplayedSize) {
  OpenShownScreen(320, 200);
  display.Clear(Colour{0, 0, 0, 255});
  MakeSprite(1, 2, 2, {kRed, kGreen, kBlue, kWhite});
  // Each of the 2 x 2 pixels now fills a 10 x 10 block, so x = 9 is the last column of the left
  // pixel and x = 10 the first of the right one.
  sprites.Zoom(1, 20, 20);
  display.SetSmoothFiltering(false);
  display.DisplaySprite(1, 0, 0, false);
  ExpectColour(ScreenPixel(4, 4), 255, 0, 0);
  ExpectColour(ScreenPixel(15, 4), 0, 255, 0);
  ExpectColour(ScreenPixel(4, 15), 0, 0, 255);
  ExpectColour(ScreenPixel(19, 19), 255, 255, 255);
  ExpectColour(ScreenPixel(20, 20), 0, 0, 0);
  ExpectColour(ScreenPixel(10, 4), 0, 255, 0);  // no blending of neighbours

  display.SetSmoothFiltering(true);
  display.DisplaySprite(1, 0, 0, false);
  // The centre of column 10 lies at 10.5 / 20 * 2 = 1.05 source pixels, a little past the border,
  // so linear filtering mixes about 45% red with 55% green. The limit of 60 leaves GL ample room.
  const std::uint32_t between = ScreenPixel(10, 4);
  EXPECT_GT((between >> 16) & 0xff, 60u) << std::hex << between;
  EXPECT_GT((between >> 8) & 0xff, 60u) << std::hex << between;
  ExpectColour(ScreenPixel(0, 0), 255, 0, 0);  // the corners stay pure
}

TEST_F(DesktopScreenTest, TexturesAreUploadedOnlyWhenPixelsChange) {
  OpenShownScreen(320, 200);
  MakeSprite(1, 2, 2, {kRed, kRed, kRed, kRed});
  const std::uint64_t before = display.screen().uploads();
  for (int frame = 0; frame < 5; ++frame) {
    for (int i = 0; i < 20; ++i) display.DisplaySprite(1, i, i, true);
    display.Flip();
  }
  // A hundred draws over five frames cost a single upload, that of the first draw.
  EXPECT_EQ(display.screen().uploads(), before + 1);
  sprites.Zoom(1, 8, 8);
  display.DisplaySprite(1, 0, 0, true);
  // Zooming changes the displayed size and not the pixels, so the texture in hand serves again.
  EXPECT_EQ(display.screen().uploads(), before + 1);

  soft::Picture* picture = pictures.Sprite(1);
  picture->Row(0)[0] = kGreen;
  pictures.Touch(*picture);
  display.Clear(Colour{0, 0, 0, 255});
  display.DisplaySprite(1, 0, 0, false);
  // The new upload is expected in the count before any flip or grab.
  EXPECT_EQ(display.screen().uploads(), before + 2);
  ExpectColour(ScreenPixel(0, 0), 0, 255, 0);
}

TEST_F(DesktopScreenTest, ASpriteMadeAnewUnderAFreedNumberShowsItsOwnPixels) {
  OpenShownScreen(320, 200);
  MakeSprite(1, 1, 1, {kRed});
  display.DisplaySprite(1, 0, 0, false);
  sprites.Free(1);
  display.DisplaySprite(1, 1, 0, false);  // nothing to draw
  // The number is the same but the picture is new. A texture looked up by number alone would still
  // show red here.
  MakeSprite(1, 1, 1, {kBlue});
  display.DisplaySprite(1, 2, 0, false);
  // The red pixel was drawn before its sprite was freed and must stay in the frame.
  ExpectColour(ScreenPixel(0, 0), 255, 0, 0);
  ExpectColour(ScreenPixel(2, 0), 0, 0, 255);
}

TEST_F(DesktopScreenTest, GrabReadsARectangleOfTheFrameIntoAnOpaqueSprite) {
  OpenShownScreen(320, 200);
  display.Clear(Colour{10, 20, 30, 255});
  MakeSprite(1, 2, 2, {kRed, kGreen, kBlue, kWhite});
  // Placed so that its four pixels fill the bottom right corner of the 320 x 200 frame exactly.
  display.DisplaySprite(1, 318, 198, false);
  ASSERT_TRUE(display.GrabScreen(kGrab, 0, 0, 320, 200));
  const soft::Picture* grabbed = pictures.Sprite(kGrab);
  ASSERT_NE(grabbed, nullptr);
  EXPECT_EQ(grabbed->width, 320);
  EXPECT_EQ(grabbed->height, 200);
  // The cleared colour 10, 20, 30 in hexadecimal is 0a, 14, 1e, with full alpha in front.
  EXPECT_EQ(grabbed->Pixel(0, 0), 0xff0a141eu);
  EXPECT_EQ(grabbed->Pixel(318, 198), kRed);
  EXPECT_EQ(grabbed->Pixel(319, 199), kWhite);
  // Blue below red proves the row order; GL counts rows from the bottom, so a grab that was not
  // turned over would swap them.
  EXPECT_EQ(grabbed->Pixel(318, 199), kBlue);

  // A rectangle must lie wholly inside the frame and not be empty: 310 + 20 passes the width of
  // 320, the next has no width, and the last starts left of the frame.
  EXPECT_FALSE(display.GrabScreen(kGrab, 310, 0, 20, 20));
  EXPECT_FALSE(display.GrabScreen(kGrab, 0, 0, 0, 10));
  EXPECT_FALSE(display.GrabScreen(kGrab, -1, 0, 10, 10));
}

// What the X server shows at a point of the window (the swapped picture).
std::uint32_t ShownPixel(::Display* x, ::Window window, int px, int py) {
  // The window must be viewable and the point inside it, or the server answers with an error. This
  // sees only what was swapped, unlike ScreenPixel, which sees the frame in progress.
  XImage* image = XGetImage(x, window, px, py, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  // The byte above the 24 colour bits carries no colour, so it is cut off to allow comparing with
  // plain RGB values.
  const std::uint32_t pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0)) & 0xffffffu;
  XDestroyImage(image);
  return pixel;
}

TEST_F(DesktopScreenTest, AFrameLikeTheOneShownIsNeitherDrawnNorSwapped) {
  OpenShownScreen(320, 200);
  MakeSprite(1, 2, 2, {kRed, kRed, kRed, kRed});
  sprites.Zoom(1, 100, 100);
  auto frame = [&] {
    display.Clear(Colour{0, 0, 255, 255});
    display.DisplaySprite(1, 10, 10, false);
    display.Flip();
  };
  frame();
  const std::uint64_t first = display.screen().renderedFrames();
  for (int i = 0; i < 10; ++i) frame();
  // Ten frames made of the same calls as the one on show leave the count where the first put it.
  EXPECT_EQ(display.screen().renderedFrames(), first);
  EXPECT_EQ(ShownPixel(X(), display.window().XWindow(), 50, 50), 0xff0000u);

  // A screenshot of the frame that was not drawn is still its picture.
  display.Clear(Colour{0, 0, 255, 255});
  display.DisplaySprite(1, 10, 10, false);
  ExpectColour(ScreenPixel(50, 50), 255, 0, 0);
  ExpectColour(ScreenPixel(5, 5), 0, 0, 255);
  display.Flip();

  sprites.Zoom(1, 50, 50);
  frame();
  EXPECT_EQ(display.screen().renderedFrames(), first + 2);  // the grab's frame, then this one
  // At 100 x 100 the sprite reached from 10 to 109 and covered this point; at 50 x 50 it ends at
  // 59, so the blue shows.
  EXPECT_EQ(ShownPixel(X(), display.window().XWindow(), 80, 80), 0x0000ffu);
}

// A screen left behind gives its textures back; a still screen, whose
// frames are not drawn, keeps the textures it displays.
TEST_F(DesktopScreenTest, TexturesNoFrameDisplaysAreDroppedAndComeBack) {
  OpenShownScreen(320, 200);
  MakeSprite(1, 2, 2, {kRed, kRed, kRed, kRed});
  MakeSprite(2, 2, 2, {kGreen, kGreen, kGreen, kGreen});
  auto frames = [&](int count, int sprite) {
    for (int i = 0; i < count; ++i) {
      display.Clear(Colour{0, 0, 0, 255});
      display.DisplaySprite(sprite, 0, 0, false);
      display.Flip();
    }
  };
  const std::uint64_t before = display.screen().uploads();
  frames(70, 1);  // still for more than a second
  EXPECT_EQ(display.screen().uploads(), before + 1) << "a still screen keeps its texture";
  // Together with the 65 frames below, this pins the limit only loosely: ten frames away keep a
  // texture, 65 lose it. Changing the limit within that range does not fail the test.
  frames(10, 2);
  frames(1, 1);
  EXPECT_EQ(display.screen().uploads(), before + 2) << "a short absence keeps it too";
  frames(65, 2);
  frames(1, 1);
  EXPECT_EQ(display.screen().uploads(), before + 3) << "a long absence drops it";
  EXPECT_EQ(ShownPixel(X(), display.window().XWindow(), 0, 0), 0xff0000u);
}

// A large picture (a panel, a backdrop) that the frames moved on from gives
// its texture back at once; a small one waits, so that pictures shown by
// turns are not uploaded again and again.
TEST_F(DesktopScreenTest, ALargeTextureGoesAsSoonAsTheFramesMovedOn) {
  OpenShownScreen(320, 200);
  ASSERT_TRUE(sprites.CreateEmpty(1, 1024, 512, true));
  MakeSprite(2, 2, 2, {kGreen, kGreen, kGreen, kGreen});
  MakeSprite(3, 2, 2, {kRed, kRed, kRed, kRed});
  auto frames = [&](int count, std::initializer_list<int> shown) {
    for (int i = 0; i < count; ++i) {
      display.Clear(Colour{0, 0, 0, 255});
      for (int sprite : shown) display.DisplaySprite(sprite, 0, 0, true);
      display.Flip();
    }
  };
  frames(5, {1, 2});
  const std::uint64_t before = display.screen().uploads();
  frames(3, {3});
  frames(1, {1, 2});
  // After three frames away the large sprite costs an upload again while the small green one does
  // not; the red sprite's first showing is the other upload.
  EXPECT_EQ(display.screen().uploads(), before + 2) << "the large one again, and the red one";
  frames(1, {3});
  frames(1, {1, 2});
  EXPECT_EQ(display.screen().uploads(), before + 2) << "a frame's absence keeps even a large one";
}

// A sprite the game says will rest gives its texture back at once, and is
// the same picture when it is shown again.
TEST_F(DesktopScreenTest, ARestingSpriteGivesItsTextureBack) {
  OpenShownScreen(320, 200);
  // A second front to the same sprites that also knows the screen, through which the hint to rest
  // reaches the texture.
  DesktopSprites hinted{sprites, display.screen()};
  MakeSprite(1, 2, 2, {kRed, kGreen, kGreen, kRed});
  sprites.Zoom(1, 320, 200);
  auto frame = [&] {
    display.Clear(Colour{0, 0, 0, 255});
    display.DisplaySprite(1, 0, 0, false);
    display.Flip();
  };
  frame();
  const std::uint64_t before = display.screen().uploads();
  hinted.Rest(1);
  // Without this the next frame would equal the one on show and be skipped, and no texture would
  // be needed.
  display.screen().Invalidate();  // the window asks for its picture again
  frame();
  EXPECT_EQ(display.screen().uploads(), before + 1) << "made again from the picture";
  WaitFor([&] { return ShownPixel(X(), display.window().XWindow(), 10, 10) == 0xff0000u; });
  EXPECT_EQ(ShownPixel(X(), display.window().XWindow(), 10, 10), 0xff0000u);
  // The right half of the stretched 2 x 2 picture: the texture made again has its pixels in their
  // places, not just one right colour.
  EXPECT_EQ(ShownPixel(X(), display.window().XWindow(), 310, 10), 0x00ff00u);
}

TEST_F(DesktopScreenTest, AnExposedWindowGetsItsPictureAgain) {
  OpenShownScreen(320, 200);
  MakeSprite(1, 1, 1, {kGreen});
  sprites.Zoom(1, 320, 200);
  display.DisplaySprite(1, 0, 0, false);
  display.Flip();
  WaitFor([&] { return ShownPixel(X(), display.window().XWindow(), 100, 100) == 0x00ff00u; });
  const std::uint64_t shown = display.screen().renderedFrames();
  display.Flip();  // a frame without calls keeps the picture
  EXPECT_EQ(display.screen().renderedFrames(), shown);

  // The server forgets the window's content, then asks for it.
  XSetWindowBackground(X(), display.window().XWindow(), 0);
  // Zero width and height mean up to the window's edges, and True asks the server to send an
  // Expose event for the cleared area.
  XClearArea(X(), display.window().XWindow(), 0, 0, 0, 0, True);
  XSync(X(), False);
  // Confirms that the picture is really gone before GTK has had a chance to read the event;
  // otherwise the final check would prove nothing.
  ASSERT_EQ(ShownPixel(X(), display.window().XWindow(), 100, 100), 0u);
  InputFrame input;
  WaitFor([&] {
    // Reading input takes in the Expose event, and the Flip after it redraws although the game has
    // made no new draw calls.
    desktopInput.ReadFrame(input);
    display.Flip();
    return display.screen().renderedFrames() > shown;
  });
  EXPECT_EQ(ShownPixel(X(), display.window().XWindow(), 100, 100), 0x00ff00u);
}

TEST_F(DesktopScreenTest, TheCloseButtonAsksWithoutClosing) {
  OpenShownScreen(320, 200);
  Atom protocols = XInternAtom(X(), "WM_PROTOCOLS", False);
  Atom deleteWindow = XInternAtom(X(), "WM_DELETE_WINDOW", False);
  XEvent event{};
  // The message a window manager sends when the close button is pressed. It is built by hand so
  // that the test needs no window manager.
  event.xclient.type = ClientMessage;
  event.xclient.window = display.window().XWindow();
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(deleteWindow);
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window.
  XSendEvent(X(), display.window().XWindow(), False, NoEventMask, &event);
  XSync(X(), False);

  bool asked = false;
  // The event may take a few frames to arrive, so up to a hundred are read, and the loop ends at
  // the first request.
  for (int frame = 0; frame < 100 && !asked; ++frame) {
    InputFrame input;
    desktopInput.ReadFrame(input);
    for (int i = 0; i < input.windowEventCount; ++i) {
      asked = asked || input.windowEvents[i] == WindowEvent::CloseRequested;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(asked);
  EXPECT_TRUE(display.WindowIsOpen());
  EXPECT_EQ(MapState(), IsViewable);
}

TEST_F(DesktopScreenTest, FlipHoldsTheFrameRate) {
  OpenShownScreen(320, 200);
  display.SetFrameRate(60);
  // One flip before the clock starts, so that the first frame's setup is not part of the measured
  // time.
  display.Flip();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 30; ++i) display.Flip();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // 30 frames at 60 a second: half a second, never much less.
  EXPECT_GT(seconds, 0.45);
}

// ---- input through XTEST, as a player's

class DesktopInputTest : public DesktopScreenTest {
 protected:
  void SetUp() override {
    DesktopScreenTest::SetUp();
    OpenShownScreen(320, 200);
    // The focus is set by hand and not left to a window manager. The server refuses it for a
    // window that is not viewable, so the screen must be shown first.
    XSetInputFocus(X(), display.window().XWindow(), RevertToParent, CurrentTime);
    // Takes in the events of opening and focusing, so that a test starts from a settled, active
    // window.
    Frame();
    ASSERT_TRUE(last.screenActive);
  }

  // Reads the frames until the server's events have arrived; the last one.
  InputFrame& Frame() {
    XSync(X(), False);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    desktopInput.ReadFrame(last);
    return last;
  }

  // XTEST wants the key's physical code, not its symbol. The press is merely queued here; a press
  // and release sent before the next Frame therefore land in the same frame.
  void Key(KeySym symbol, bool down) {
    XTestFakeKeyEvent(X(), XKeysymToKeycode(X(), symbol), down ? True : False, CurrentTime);
  }

  void PointerTo(int x, int y) {
    int rootX = 0, rootY = 0;
    ::Window child = 0;
    XTranslateCoordinates(X(), display.window().XWindow(), DefaultRootWindow(X()), x, y, &rootX,
                          &rootY, &child);
    // XTEST moves the pointer in root coordinates, hence the translation; -1 means the screen the
    // pointer is already on.
    XTestFakeMotionEvent(X(), -1, rootX, rootY, CurrentTime);
  }

  bool HasEvent(WindowEvent event) {
    for (int i = 0; i < last.windowEventCount; ++i) {
      if (last.windowEvents[i] == event) return true;
    }
    return false;
  }

  InputFrame last;
};

TEST_F(DesktopInputTest, AKeyTappedBetweenFramesIsReleasedInTheNext) {
  Key(XK_m, true);
  Key(XK_m, false);
  // The release is reported for one frame, and the key does not count as held because it was up
  // again by the time of reading.
  EXPECT_TRUE(Frame().Released(Key::M));
  EXPECT_FALSE(last.Held(Key::M));
  EXPECT_FALSE(Frame().Released(Key::M));

  Key(XK_Escape, true);
  Key(XK_Escape, false);
  Key(XK_F2, true);
  Key(XK_F2, false);
  Frame();
  EXPECT_TRUE(last.Released(Key::Escape));
  EXPECT_TRUE(last.Released(Key::F2));
  EXPECT_FALSE(last.Released(Key::N));
}

TEST_F(DesktopInputTest, AKeypadKeyIsHeldUntilLetGo) {
  Key(XK_KP_Subtract, true);
  EXPECT_TRUE(Frame().Held(Key::KeypadMinus));
  // No event arrives between the two reads, so being held must be remembered from frame to frame.
  EXPECT_TRUE(Frame().Held(Key::KeypadMinus));
  EXPECT_FALSE(last.Held(Key::KeypadPlus));
  Key(XK_KP_Subtract, false);
  EXPECT_FALSE(Frame().Held(Key::KeypadMinus));
  EXPECT_TRUE(last.Released(Key::KeypadMinus));
}

TEST_F(DesktopInputTest, AQuickClickIsSeenWithThePointerWhereItWas) {
  PointerTo(30, 40);
  XTestFakeButtonEvent(X(), 1, True, CurrentTime);
  XTestFakeButtonEvent(X(), 1, False, CurrentTime);
  Frame();
  // Unlike a tapped key, which is not held, a button pressed and let go within one frame still
  // reads as down for that frame, so a quick click is not lost.
  EXPECT_TRUE(last.leftButton);
  EXPECT_FALSE(last.rightButton);
  EXPECT_EQ(last.mouseX, 30);
  EXPECT_EQ(last.mouseY, 40);
  EXPECT_FALSE(Frame().leftButton);

  PointerTo(200, 150);
  XTestFakeButtonEvent(X(), 3, True, CurrentTime);
  Frame();
  EXPECT_TRUE(last.rightButton);
  EXPECT_EQ(last.mouseX, 200);
  EXPECT_EQ(last.mouseY, 150);
  EXPECT_TRUE(Frame().rightButton);
  XTestFakeButtonEvent(X(), 3, False, CurrentTime);
  EXPECT_FALSE(Frame().rightButton);
}

TEST_F(DesktopInputTest, MovingThePointerPutsTheDesktopPointerThere) {
  desktopInput.MovePointer(100, 50);
  ::Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned mask = 0;
  XSync(X(), False);
  // Asks the server for the pointer relative to the window, which checks the real position apart
  // from what the input reader reports next.
  XQueryPointer(X(), display.window().XWindow(), &root, &child, &rootX, &rootY, &x, &y, &mask);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 50);
  EXPECT_EQ(Frame().mouseX, 100);
  EXPECT_EQ(last.mouseY, 50);
}

TEST_F(DesktopInputTest, TheScreenIsActiveWhileTheWindowHasTheFocus) {
  // Another program's window takes the focus.
  ::Window other = XCreateSimpleWindow(X(), DefaultRootWindow(X()), 1500, 800, 100, 100, 0, 0, 0);
  XMapWindow(X(), other);
  XSync(X(), False);
  XSetInputFocus(X(), other, RevertToParent, CurrentTime);
  Frame();
  EXPECT_FALSE(last.screenActive);
  EXPECT_TRUE(HasEvent(WindowEvent::Deactivated));
  XSetInputFocus(X(), display.window().XWindow(), RevertToParent, CurrentTime);
  Frame();
  EXPECT_TRUE(last.screenActive);
  EXPECT_TRUE(HasEvent(WindowEvent::Activated));
  // Destroyed only after the focus has gone back, so its end does not move the focus during the
  // checks.
  XDestroyWindow(X(), other);
}

// Whether the pointer over the window shows any visible pixel.
bool PointerVisible(::Display* x) {
  XFixesCursorImage* image = XFixesGetCursorImage(x);
  if (image == nullptr) return false;
  bool visible = false;
  for (int i = 0; i < image->width * image->height; ++i) {
    // Each cursor pixel is ARGB, and a hidden pointer is one whose pixels have no alpha. A missing
    // image counts as hidden.
    if ((image->pixels[i] >> 24) != 0) visible = true;
  }
  XFree(image);
  return visible;
}

TEST_F(DesktopInputTest, AHeldPointerIsHiddenOverTheWindowAndShownWhenReleased) {
  PointerTo(50, 50);
  Frame();
  // Nothing has called CapturePointer yet: the pointer is held from the start.
  EXPECT_FALSE(PointerVisible(X()));
  desktopInput.ReleasePointer();
  XSync(X(), False);
  EXPECT_TRUE(PointerVisible(X()));
  desktopInput.CapturePointer();
  XSync(X(), False);
  EXPECT_FALSE(PointerVisible(X()));
}

}  // namespace
}  // namespace orl::platform::desktop
