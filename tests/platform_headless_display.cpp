// The headless platform's screen, windows, system and clock.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless/HeadlessPlatform.h"
#include "support/CairoPng.h"

namespace orl::platform::headless {
namespace {

// Drives the headless platform through its services and checks the outcome with the accessors of
// HeadlessPlatform. HeadlessScreen opens a 64 by 48 screen for the tests that look at pixels and
// calls; the later tests build their own platforms from HeadlessOptions. A frame is built from
// Clear and DisplaySprite and reaches FramePixel and lastFrameCalls with Flip, while GrabScreen
// already sees it before that. A screen in a window needs the window first and is closed together
// with it.
constexpr std::uint32_t kBlack = 0xff000000;
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kBlue = 0xff0000ff;
// The green 80 is full green already multiplied by the alpha 80. Blended over black it therefore
// stays 80 and is not halved again.
constexpr std::uint32_t kHalfGreen = 0x80008000;  // premultiplied

std::vector<std::uint8_t> Png(int width, int height, const std::vector<std::uint32_t>& pixels) {
  return test::CairoPng(width, height, pixels);
}

// Shift 24 gives alpha, 16 red, 8 green and 0 blue.
int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }

class HeadlessScreen : public ::testing::Test {
 protected:
  // The default argument lets googletest construct the fixture without parameters.
  explicit HeadlessScreen(HeadlessOptions options = {}) : headless(std::move(options)) {}
  void SetUp() override {
    ASSERT_TRUE(display().OpenWindow(64, 48, "Orlimen", true));
    ASSERT_TRUE(display().OpenScreenInWindow(64, 48));
  }
  Display& display() { return headless.platform().display; }
  Sprites& sprites() { return headless.platform().sprites; }
  // Returns void because googletest allows ASSERT_TRUE only in functions without a result.
  void Solid(int n, int w, int h, std::uint32_t pixel) {
    ASSERT_TRUE(sprites().CreateFromPng(n, Png(w, h, std::vector<std::uint32_t>(w * h, pixel)), true));
  }

  HeadlessPlatform headless;
};

TEST_F(HeadlessScreen, OpaqueAndBlendedSpritesAreComposited) {
  Solid(1, 8, 8, kRed);
  Solid(2, 8, 8, kHalfGreen);
  display().Clear(Colour{0, 0, 0, 255});
  display().DisplaySprite(1, 4, 4, false);
  // Covers 8 to 15 while the red sprite covers 4 to 11, so (9, 9) lies over red and (14, 14) over
  // black.
  display().DisplaySprite(2, 8, 8, true);    // over the red and the black
  display().DisplaySprite(2, 30, 30, false);  // alpha ignored
  EXPECT_EQ(headless.FramePixel(5, 5), kBlack);  // not flipped yet
  display().Flip();

  EXPECT_EQ(headless.FramePixel(3, 3), kBlack);
  EXPECT_EQ(headless.FramePixel(4, 4), kRed);
  EXPECT_EQ(headless.FramePixel(7, 7), kRed);
  // Alpha 128 leaves 127 of the red 255 and adds its green 128. The tolerance of 1 allows for
  // rounding.
  const std::uint32_t mixed = headless.FramePixel(9, 9);  // half green over red
  EXPECT_EQ(Channel(mixed, 24), 255);
  EXPECT_NEAR(Channel(mixed, 16), 127, 1);
  EXPECT_NEAR(Channel(mixed, 8), 128, 1);
  EXPECT_EQ(Channel(mixed, 0), 0);
  EXPECT_EQ(headless.FramePixel(14, 14), 0xff008000u);  // half green over black
  EXPECT_EQ(headless.FramePixel(16, 16), kBlack);
  // Unblended, the premultiplied green is copied as it is and becomes opaque, which gives the same
  // colour as blending over black.
  EXPECT_EQ(headless.FramePixel(30, 30), 0xff008000u);
  EXPECT_EQ(headless.FramePixel(37, 37), 0xff008000u);
  EXPECT_EQ(headless.FramePixel(38, 38), kBlack);
  // Positions outside the screen give 0, which differs from black in the frame because that has
  // alpha 255.
  EXPECT_EQ(headless.FramePixel(-1, 0), 0u);
  EXPECT_EQ(headless.FramePixel(64, 0), 0u);
}

TEST_F(HeadlessScreen, ZoomedSpritesFillTheirDisplayedSize) {
  // Red top-left, blue elsewhere; shown 10 times as large.
  ASSERT_TRUE(sprites().CreateFromPng(1, Png(2, 2, {kRed, kBlue, kBlue, kBlue}), true));
  // Each source pixel becomes a 10 by 10 block: from (10, 10) on, red covers 10 to 19 and blue
  // starts at 20. The last column and row are 29.
  sprites().Zoom(1, 20, 20);
  display().Clear(Colour{0, 0, 0, 255});
  display().SetSmoothFiltering(false);
  display().DisplaySprite(1, 10, 10, true);
  display().Flip();
  EXPECT_EQ(headless.FramePixel(9, 9), kBlack);
  EXPECT_EQ(headless.FramePixel(10, 10), kRed);
  EXPECT_EQ(headless.FramePixel(19, 19), kRed);
  EXPECT_EQ(headless.FramePixel(20, 20), kBlue);
  EXPECT_EQ(headless.FramePixel(29, 29), kBlue);
  EXPECT_EQ(headless.FramePixel(30, 29), kBlack);
  EXPECT_EQ(headless.FramePixel(29, 30), kBlack);

  display().SetSmoothFiltering(true);
  display().Clear(Colour{0, 0, 0, 255});
  display().DisplaySprite(1, 10, 10, true);
  display().Flip();
  // Smoothing must not mix the outer pixels with what lies around the sprite.
  EXPECT_EQ(headless.FramePixel(10, 10), kRed);  // edges are not faded
  EXPECT_EQ(headless.FramePixel(29, 29), kBlue);
  EXPECT_EQ(headless.FramePixel(30, 29), kBlack);
  // This is the last column before red meets blue at x = 20, in a row of the red block, so both
  // channels must be present.
  const std::uint32_t between = headless.FramePixel(19, 15);  // red fading into blue
  EXPECT_GT(Channel(between, 16), 20);
  EXPECT_GT(Channel(between, 0), 20);
  EXPECT_EQ(Channel(between, 24), 255);
}

TEST_F(HeadlessScreen, EachFlipKeepsTheCallsOfItsFrame) {
  Solid(1, 4, 4, kRed);
  display().DisplaySprite(1, 1, 2, false);
  display().DisplaySprite(77, 3, 4, true);  // no such sprite: recorded, not drawn
  // The calls belong to the current frame until the flip hands them over.
  EXPECT_TRUE(headless.lastFrameCalls().empty());
  EXPECT_EQ(headless.currentFrameCalls().size(), 2u);
  display().Flip();
  ASSERT_EQ(headless.lastFrameCalls().size(), 2u);
  EXPECT_EQ(headless.lastFrameCalls()[0].sprite, 1);
  EXPECT_EQ(headless.lastFrameCalls()[0].x, 1);
  EXPECT_EQ(headless.lastFrameCalls()[0].y, 2);
  EXPECT_FALSE(headless.lastFrameCalls()[0].blended);
  EXPECT_EQ(headless.lastFrameCalls()[1].sprite, 77);
  EXPECT_TRUE(headless.lastFrameCalls()[1].blended);
  display().Flip();
  // A flip without calls replaces the earlier list with an empty one instead of keeping it.
  EXPECT_TRUE(headless.lastFrameCalls().empty());
}

TEST_F(HeadlessScreen, GrabCopiesTheFrameBeingDrawn) {
  Solid(1, 4, 4, kRed);
  display().Clear(Colour{0, 0, 255, 255});
  display().DisplaySprite(1, 2, 2, true);
  // The grab creates sprite 0 with the size of the area, here the whole screen.
  ASSERT_TRUE(display().GrabScreen(0, 0, 0, 64, 48));
  EXPECT_EQ(sprites().PixelWidth(0), 64);
  EXPECT_EQ(sprites().PixelHeight(0), 48);
  // The area starts at (1, 1), so sprite pixel (0, 0) is screen pixel (1, 1), still blue, and
  // sprite pixel (1, 1) is screen pixel (2, 2), where the red begins.
  ASSERT_TRUE(display().GrabScreen(3, 1, 1, 4, 4));
  EXPECT_EQ(headless.SpritePixel(3, 0, 0), kBlue);
  EXPECT_EQ(headless.SpritePixel(3, 1, 1), kRed);
  EXPECT_EQ(headless.SpritePixel(3, 4, 0), 0u);  // outside the sprite
  ASSERT_TRUE(display().GrabScreen(4, 60, 44, 4, 4));  // the bottom-right corner
  // 61 + 4 is 65, one column past the width of 64, while 60 + 4 in the line before fits exactly.
  // An area partly outside is refused and not clipped, and so are negative positions and empty
  // sizes.
  EXPECT_FALSE(display().GrabScreen(5, 61, 44, 4, 4));
  EXPECT_FALSE(display().GrabScreen(5, -1, 0, 4, 4));
  EXPECT_FALSE(display().GrabScreen(5, 0, 0, 0, 4));
  // A refused grab must not leave a sprite behind.
  EXPECT_FALSE(sprites().Exists(5));

  // The grab holds blue at (0, 0) and red from (1, 1) on.
  display().Clear(Colour{0, 0, 0, 255});
  display().DisplaySprite(3, 10, 10, false);
  display().Flip();
  EXPECT_EQ(headless.FramePixel(10, 10), kBlue);
  EXPECT_EQ(headless.FramePixel(11, 11), kRed);

  display().CloseScreen();
  EXPECT_FALSE(display().GrabScreen(0, 0, 0, 4, 4));
}

TEST_F(HeadlessScreen, TheFrameCanBeSavedAsPng) {
  Solid(1, 4, 4, kRed);
  display().Clear(Colour{0, 0, 0, 255});
  display().DisplaySprite(1, 0, 0, false);
  display().Flip();
  // TempDir ends with a slash, so the name can be appended directly.
  const std::string path = headless.platform().system.TempDir() + "frame.png";
  ASSERT_TRUE(headless.SaveFramePng(path));
  cairo_surface_t* saved = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(saved), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(saved), 64);
  // cairo stores each pixel as a 32-bit word, so the first row can be compared with the colour
  // constants. The sprite covers columns 0 to 3 and column 4 shows the background.
  const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(saved));
  EXPECT_EQ(row[0], kRed);
  EXPECT_EQ(row[4], kBlack);
  cairo_surface_destroy(saved);
}

TEST(HeadlessNoRendering, OnlyRecordsTheCalls) {
  HeadlessOptions options;
  // Without rendering the calls are still listed, so logic can be tested without the cost of
  // drawing.
  options.renderFrames = false;
  HeadlessPlatform headless(options);
  Platform& p = headless.platform();
  ASSERT_TRUE(p.display.OpenFullScreen(1920, 1080, "t"));
  ASSERT_TRUE(p.sprites.CreateFromPng(1, Png(2, 2, std::vector<std::uint32_t>(4, kRed)), true));
  p.display.Clear(Colour{255, 255, 255, 255});
  p.display.DisplaySprite(1, 0, 0, false);
  p.display.Flip();
  ASSERT_EQ(headless.lastFrameCalls().size(), 1u);
  // Neither the white of Clear nor the red sprite arrives; the picture stays black.
  EXPECT_EQ(headless.FramePixel(0, 0), kBlack);
}

TEST(HeadlessWindows, FullScreenOnlyAtTheDesktopSizeWhenOffered) {
  HeadlessOptions options;
  options.desktop = {1366, 768};
  HeadlessPlatform offered(options);
  Display& d = offered.platform().display;
  // Full screen does not change the desktop's mode: another size than 1366 by 768 is refused.
  EXPECT_FALSE(d.OpenFullScreen(1920, 1080, "t"));
  EXPECT_TRUE(d.OpenFullScreen(1366, 768, "t"));
  EXPECT_TRUE(d.ScreenIsOpen());
  EXPECT_EQ(offered.screenWidth(), 1366);
  EXPECT_FALSE(d.OpenFullScreen(1366, 768, "t"));  // already open
  d.CloseScreen();
  // Without a screen its width reads as 0.
  EXPECT_EQ(offered.screenWidth(), 0);

  // Even the matching size is now refused, and the failed attempt must leave no screen open.
  options.fullScreenModeAvailable = false;
  HeadlessPlatform refused(options);
  EXPECT_FALSE(refused.platform().display.OpenFullScreen(1366, 768, "t"));
  EXPECT_FALSE(refused.platform().display.ScreenIsOpen());
}

TEST(HeadlessWindows, WindowsFollowTheOptions) {
  HeadlessOptions options;
  options.windowsAvailable = false;
  HeadlessPlatform none(options);
  EXPECT_FALSE(none.platform().display.OpenWindow(800, 600, "t", true));
  // OpenWindow has failed, so there is nothing to hold the screen.
  EXPECT_FALSE(none.platform().display.OpenScreenInWindow(800, 600));  // no window
  EXPECT_FALSE(none.windowOpen());

  HeadlessPlatform headless;
  Display& d = headless.platform().display;
  EXPECT_EQ(d.MonitorCount(), 1);
  EXPECT_EQ(d.DesktopSize().width, 1920);
  ASSERT_TRUE(d.OpenWindow(1024, 576, "Orlimen 1.1.0.0", false));
  EXPECT_TRUE(d.WindowIsOpen());
  EXPECT_EQ(headless.windowTitle(), "Orlimen 1.1.0.0");
  EXPECT_FALSE(headless.windowDecorated());
  EXPECT_FALSE(headless.windowShown());  // windows open hidden
  ASSERT_TRUE(d.OpenScreenInWindow(1024, 576));
  EXPECT_EQ(headless.screenHeight(), 576);
  EXPECT_FALSE(headless.screenFullScreen());
  d.SetFrameRate(60);
  d.SetSmoothFiltering(true);
  EXPECT_EQ(headless.frameRate(), 60);
  EXPECT_TRUE(headless.smoothFiltering());
  d.ShowWindow();
  EXPECT_TRUE(headless.windowShown());
  d.MinimiseWindow();
  EXPECT_TRUE(headless.windowMinimised());
  // Activating also brings a minimised window back.
  d.ActivateWindow();
  EXPECT_FALSE(headless.windowMinimised());
  EXPECT_TRUE(headless.windowActive());
  d.CloseWindow();
  EXPECT_FALSE(d.WindowIsOpen());
  EXPECT_FALSE(d.ScreenIsOpen());  // the screen lived in the window
}

TEST(HeadlessWindows, MessageBoxesAreRecordedAndFlipsNeverSleep) {
  HeadlessPlatform headless;
  Platform& p = headless.platform();
  p.display.MessageBox("Orlimen::Error", "No screen");
  ASSERT_EQ(headless.messageBoxes().size(), 1u);
  EXPECT_EQ(headless.messageBoxes()[0].title, "Orlimen::Error");
  EXPECT_EQ(headless.messageBoxes()[0].text, "No screen");
  // A frame rate is set so that a flip would have a reason to wait; the five flips must still add
  // nothing to the slept time.
  p.display.SetFrameRate(60);
  for (int i = 0; i < 5; ++i) p.display.Flip();
  EXPECT_EQ(headless.flips(), 5);
  EXPECT_EQ(headless.sleptMs(), 0);
  p.clock.SleepMs(100);
  p.clock.SleepMs(100);
  // Both calls are added up: 100 + 100.
  EXPECT_EQ(headless.sleptMs(), 200);
}

TEST(HeadlessSystemTest, SystemComesFromTheOptions) {
  HeadlessOptions options;
  options.programPath = "/games/Orlimen/Orlimen";
  options.parameters = {"/LOG"};
  options.environment = {{"HOME", "/home/ana"}, {"LANG", "de_DE.UTF-8"}};
  options.time = LocalTime{2025, 12, 31, 23, 59, 58};
  // Declared outside the block, so that the path can still be checked once the platform is
  // destroyed.
  std::string temp;
  {
    HeadlessPlatform headless(options);
    Platform& p = headless.platform();
    EXPECT_EQ(p.system.ProgramPath(), "/games/Orlimen/Orlimen");
    EXPECT_EQ(p.system.Parameters(), std::vector<std::string>{"/LOG"});
    EXPECT_EQ(p.system.Environment("HOME"), "/home/ana");
    // PATH is not among the options, so it must be missing even if the test process itself has
    // one.
    EXPECT_EQ(p.system.Environment("PATH"), std::nullopt);
    EXPECT_EQ(p.clock.Now().year, 2025);
    EXPECT_EQ(p.clock.Now().second, 58);
    EXPECT_FALSE(p.system.Info().cpuName.empty());
    temp = p.system.TempDir();
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(temp.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(temp));
    HeadlessPlatform other(options);
    // Equal options still give each platform a folder of its own, so two of them cannot disturb
    // each other's files.
    EXPECT_NE(other.platform().system.TempDir(), temp);
    // A folder with content shows that the removal is recursive.
    std::filesystem::create_directories(temp + "sub");  // removed with the platform
  }
  EXPECT_FALSE(std::filesystem::exists(temp));
}

}  // namespace
}  // namespace orl::platform::headless
