// Frames are drawn only when their picture changes: the display service
// compares each frame's calls with the picture on the screen (headless
// backend; the desktop one shares the recorder).
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "support/CairoPng.h"

namespace orl::platform::headless {
namespace {

using test::SolidPng;

// Checks that a flip renders only when the frame differs from the picture on the screen. The
// fixture opens a 64 by 48 screen and makes two solid 8 by 8 sprites; Frame draws one of them and
// tells from the count of rendered frames whether the flip rendered. Each test first draws a frame
// as reference, then repeats or changes it. The comparison has to cover the calls, the sprites'
// content and size, and the state of the screen.
constexpr std::uint32_t kBlack = 0xff000000u;
constexpr std::uint32_t kRed = 0xffff0000u;
constexpr std::uint32_t kBlue = 0xff0000ffu;


class RecordedFrames : public ::testing::Test {
 protected:
  // googletest builds a new fixture for each test, so counts of rendered frames start afresh and
  // tests can expect totals such as 4. The window has to be open before the screen in it.
  void SetUp() override {
    ASSERT_TRUE(display().OpenWindow(64, 48, "Orlimen", true));
    ASSERT_TRUE(display().OpenScreenInWindow(64, 48));
    ASSERT_TRUE(sprites().CreateFromPng(1, SolidPng(8, 8, kRed), true));
    ASSERT_TRUE(sprites().CreateFromPng(2, SolidPng(8, 8, kBlue), true));
  }
  Display& display() { return headless.platform().display; }
  Sprites& sprites() { return headless.platform().sprites; }
  Canvas& canvas() { return headless.platform().canvas; }

  // One frame: black, then sprite `sprite` at (x, y); returns whether it
  // was drawn.
  bool Frame(int sprite, std::int64_t x, std::int64_t y) {
    const std::uint64_t before = headless.renderedFrames();
    display().Clear(Colour{0, 0, 0, 255});
    display().DisplaySprite(sprite, x, y, true);
    display().Flip();
    // Exactly one more is asked for, so a flip that rendered twice would fail as well.
    return headless.renderedFrames() == before + 1;
  }

  HeadlessPlatform headless;
};

TEST_F(RecordedFrames, TheSameFrameAgainIsNotDrawn) {
  EXPECT_TRUE(Frame(1, 4, 4));
  EXPECT_FALSE(Frame(1, 4, 4));
  EXPECT_FALSE(Frame(1, 4, 4));
  EXPECT_EQ(headless.FramePixel(5, 5), kRed);
  EXPECT_EQ(headless.flips(), 3);
  // The list holds the DisplaySprite call; Clear is not counted in it.
  EXPECT_EQ(headless.lastFrameCalls().size(), 1u);  // every frame's calls are still seen
}

TEST_F(RecordedFrames, AnyDifferenceInTheCallsIsDrawn) {
  ASSERT_TRUE(Frame(1, 4, 4));
  EXPECT_TRUE(Frame(1, 5, 4));  // moved
  EXPECT_TRUE(Frame(2, 5, 4));  // another sprite
  EXPECT_EQ(headless.FramePixel(5, 4), kBlue);
  display().Clear(Colour{0, 0, 0, 255});
  // The sprite is solid and fully opaque, so the pixels come out the same either way. The frame is
  // still drawn, because calls are compared and not pixels.
  display().DisplaySprite(2, 5, 4, false);  // opaque instead of blended
  display().Flip();
  // Three frames drawn through Frame and this one make four.
  EXPECT_EQ(headless.renderedFrames(), 4u);
  display().Clear(Colour{0, 0, 0, 255});  // one call fewer
  display().Flip();
  EXPECT_EQ(headless.renderedFrames(), 5u);
  EXPECT_EQ(headless.FramePixel(5, 4), kBlack);
  display().Clear(Colour{0, 0, 255, 255});  // another colour
  display().Flip();
  EXPECT_EQ(headless.renderedFrames(), 6u);
  EXPECT_EQ(headless.FramePixel(5, 4), kBlue);
}

TEST_F(RecordedFrames, NewPixelsOrAnotherZoomOfTheSameSpriteAreDrawn) {
  ASSERT_TRUE(Frame(1, 0, 0));
  // The sprite keeps its number while its pixels change, so comparing the numbers in the calls
  // would miss this.
  ASSERT_TRUE(canvas().StartDrawingSprite(1));
  canvas().DrawText(0, 0, "W");
  canvas().StopDrawing();
  EXPECT_TRUE(Frame(1, 0, 0));
  EXPECT_FALSE(Frame(1, 0, 0));
  sprites().Zoom(1, 16, 16);
  EXPECT_TRUE(Frame(1, 0, 0));
  // Enlarged from 8 to 16, the sprite at (0, 0) covers 0 to 15 in both directions, so (16, 16)
  // stays black.
  EXPECT_NE(headless.FramePixel(15, 15), kBlack);
  EXPECT_EQ(headless.FramePixel(16, 16), kBlack);
  sprites().Zoom(1, 16, 16);  // no change
  EXPECT_FALSE(Frame(1, 0, 0));
  ASSERT_TRUE(sprites().CreateFromPng(1, SolidPng(16, 16, kBlue), true));  // anew
  EXPECT_TRUE(Frame(1, 0, 0));
  EXPECT_EQ(headless.FramePixel(15, 15), kBlue);
}

TEST_F(RecordedFrames, ASpriteChangedAfterItWasDisplayedShowsAsItWasInThatFrame) {
  ASSERT_TRUE(Frame(1, 4, 4));
  // The same frame again, then the sprite goes before the flip.
  display().Clear(Colour{0, 0, 0, 255});
  display().DisplaySprite(1, 4, 4, true);
  // The recorded call has to keep the sprite's picture, or this frame would lose it at the flip.
  sprites().Free(1);
  display().Flip();
  EXPECT_EQ(headless.FramePixel(5, 5), kRed);
  EXPECT_TRUE(Frame(1, 4, 4));  // now without it
  EXPECT_EQ(headless.FramePixel(5, 5), kBlack);

  ASSERT_TRUE(Frame(2, 4, 4));
  display().Clear(Colour{0, 0, 0, 255});
  display().DisplaySprite(2, 4, 4, true);
  // At (4, 4) the sprite covers 4 to 11 at its size of 8, but only 4 and 5 at size 2. Pixel (10,
  // 10) therefore tells which size was used.
  sprites().Zoom(2, 2, 2);
  display().Flip();
  EXPECT_EQ(headless.FramePixel(10, 10), kBlue);  // at its size of that frame
}

TEST_F(RecordedFrames, AGrabOfAFrameNotDrawnIsThePictureOnTheScreen) {
  ASSERT_TRUE(Frame(1, 4, 4));
  ASSERT_FALSE(Frame(1, 4, 4));
  display().Clear(Colour{0, 0, 0, 255});
  display().DisplaySprite(1, 4, 4, true);
  // This frame repeats the one on the screen and is grabbed before its flip, so the grab must find
  // a picture although the frame needs no drawing.
  ASSERT_TRUE(display().GrabScreen(0, 0, 0, 64, 48));
  display().Flip();
  EXPECT_EQ(headless.SpritePixel(0, 5, 5), kRed);
  EXPECT_EQ(headless.SpritePixel(0, 0, 0), kBlack);
  EXPECT_EQ(headless.FramePixel(5, 5), kRed);
}

TEST_F(RecordedFrames, AFrameWithoutCallsKeepsThePictureUntilARepaint) {
  ASSERT_TRUE(Frame(2, 4, 4));
  for (int i = 0; i < 5; ++i) display().Flip();
  EXPECT_EQ(headless.renderedFrames(), 1u);
  EXPECT_EQ(headless.FramePixel(5, 5), kBlue);
  // The event is queued with the input and has to be read by ReadFrame before the flip that
  // answers it.
  headless.SendWindowEvent(WindowEvent::Repaint);
  InputFrame input;
  headless.platform().input.ReadFrame(input);
  display().Flip();
  EXPECT_EQ(headless.renderedFrames(), 2u);
  EXPECT_EQ(headless.FramePixel(5, 5), kBlue);
  // The repaint keeps the picture as reference, so the same frame is again skipped.
  EXPECT_FALSE(Frame(2, 4, 4));
}

TEST_F(RecordedFrames, ANewScreenShowsItsFirstFrame) {
  ASSERT_TRUE(Frame(1, 4, 4));
  display().CloseWindow();
  ASSERT_TRUE(display().OpenWindow(64, 48, "Orlimen", true));
  ASSERT_TRUE(display().OpenScreenInWindow(64, 48));
  // The calls equal those of the last frame, but the new screen has not shown them. The sprites
  // outlive the window and are not loaded again.
  EXPECT_TRUE(Frame(1, 4, 4));
  EXPECT_EQ(headless.FramePixel(5, 5), kRed);
  display().SetSmoothFiltering(true);
  EXPECT_TRUE(Frame(1, 4, 4));  // drawn another way
}

}  // namespace
}  // namespace orl::platform::headless
