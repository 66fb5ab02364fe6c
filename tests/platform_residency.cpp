// The residency's moves of a picture's pixels, step by step: each event of
// the screen, the canvas and the shell takes the picture to one state, and
// whatever the state the picture reads back the same pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/soft/PictureStore.h"
#include "platform/soft/Residency.h"
#include "platform/soft/SoftSprites.h"
#include "support/CairoPng.h"

namespace orl::platform::soft {
namespace {

// The helpers below take the number from here, so a step needs only the store and the sprites.
// Each test builds its own store, so the number can be used again from test to test.
constexpr int kSprite = 5;

// One event and what must hold right after it. Residence and resting are checked apart because one
// does not give the other: Packed appears below both with and without the sprite resting.
struct Step {
  const char* event;
  std::function<void(PictureStore&, SoftSprites&)> run;
  Residence after;
  bool resting;
};

// The lookup is not checked, so the sprite must have been made before this is called.
Picture& Of(PictureStore& store) { return *store.Sprite(kSprite); }

// PNG data of an opaque picture with no two neighbours alike.
std::vector<std::uint8_t> Photograph(int width, int height) {
  std::vector<std::uint32_t> noise(static_cast<std::size_t>(width * height));
  std::uint32_t seed = 1;
  // The state wraps at 32 bits; the shift leaves the top byte free for full alpha. From seed 1 the
  // state becomes 1015568748, and the first pixel 0xff3c8859.
  for (auto& pixel : noise) pixel = 0xff000000u | ((seed = seed * 1664525u + 1013904223u) >> 8);
  return test::CairoPng(width, height, noise);
}

// One pixel is enough to bring the whole picture back. The picture must be at least 4 wide and 3
// high.
void Read(PictureStore& store, SoftSprites&) { (void)Of(store).Pixel(3, 2); }

// Reading the rows brings the pixels back into memory, so calling this also moves the picture to
// another state.
std::vector<std::uint32_t> PixelsOf(const Picture& picture) {
  std::vector<std::uint32_t> out;
  for (std::int64_t y = 0; y < picture.height; ++y)
    out.insert(out.end(), picture.Row(y), picture.Row(y) + picture.width);
  return out;
}

// Runs the steps on the sprite, checking the state after each and that the
// pixels never change.
void Walk(PictureStore& store, SoftSprites& sprites, const std::vector<Step>& steps) {
  // This reading means a walk starts with the pixels in memory, even if the sprite was Source or
  // Packed before.
  const std::vector<std::uint32_t> pixels = PixelsOf(Of(store));
  for (const Step& step : steps) {
    step.run(store, sprites);
    // The state is asked for before anything reads the pixels, since a read would itself move the
    // picture. For the same reason the pixels are compared only once, after the last step.
    EXPECT_EQ(store.residency.Of(kSprite, Of(store)), step.after) << step.event;
    EXPECT_EQ(store.residency.Resting(kSprite), step.resting) << step.event;
  }
  EXPECT_EQ(PixelsOf(Of(store)), pixels);
}

// Stands in for the screen: no window is needed, only the report that a copy was made.
void Shown(PictureStore& store, SoftSprites&) {
  store.residency.CopiedToScreen(kSprite, Of(store));
}

void DrawingEnded(PictureStore& store, SoftSprites&) {
  store.residency.DrawingEnded(kSprite, Of(store));
}

TEST(Residency, APictureDrawnOnIsPackedAndGoesToTheScreen) {
  PictureStore store;
  SoftSprites sprites{store};
  ASSERT_TRUE(sprites.CreateEmpty(kSprite, 64, 40, true));
  EXPECT_EQ(store.residency.Of(kSprite, Of(store)), Residence::Blank) << "made";
  Read(store, sprites);
  EXPECT_EQ(store.residency.Of(kSprite, Of(store)), Residence::Pixels) << "read";
  // One drawn row among transparent ones: the packing has to bring back both.
  for (std::int64_t x = 0; x < 64; ++x) Of(store).Row(7)[x] = 0xff102030u;
  // Each step starts from the state the one before left, so their order matters. A read takes the
  // picture out of Texture, which is why it is shown again before the copy is dropped. With no PNG
  // data behind it, resting leads to Packed, and preparing only ends the rest.
  Walk(store, sprites,
       {
           {"drawing ended", DrawingEnded, Residence::Packed, false},
           {"read", Read, Residence::Pixels, false},
           {"shown", Shown, Residence::Texture, false},
           {"read while shown", Read, Residence::Pixels, false},
           {"shown again", Shown, Residence::Texture, false},
           {"copy dropped",
            [](PictureStore& s, SoftSprites&) { s.residency.CopyDropped(kSprite); },
            Residence::Packed, false},
           {"read", Read, Residence::Pixels, false},
           {"rests", [](PictureStore&, SoftSprites& sp) { sp.Rest(kSprite); }, Residence::Packed,
            true},
           {"read while resting", Read, Residence::Pixels, true},
           {"drawing ended while resting", DrawingEnded, Residence::Packed, true},
           {"prepared", [](PictureStore&, SoftSprites& sp) { sp.Prepare(kSprite); },
            Residence::Packed, false},
       });
}

TEST(Residency, APictureFromPngKeepsItsPixelsUntilItRests) {
  PictureStore store;
  SoftSprites sprites{store};
  ASSERT_TRUE(sprites.CreateFromPng(kSprite, Photograph(48, 30), true));
  auto rest = [](PictureStore&, SoftSprites& sp) { sp.Rest(kSprite); };
  auto prepare = [](PictureStore&, SoftSprites& sp) { sp.Prepare(kSprite); };
  // Making the sprite does not leave decoded pixels in memory; the first read does that.
  EXPECT_EQ(store.residency.Of(kSprite, Of(store)), Residence::Source) << "made";
  // The same event ends differently by the resting mark: drawing ended keeps Pixels at first, but
  // goes to Source in the last step. After preparing, the state is still Source until somebody
  // reads.
  Walk(store, sprites,
       {
           {"read", Read, Residence::Pixels, false},
           {"drawing ended: decoding again costs more than keeping", DrawingEnded,
            Residence::Pixels, false},
           {"rests", rest, Residence::Source, true},
           {"prepared: decoding again on a worker", prepare, Residence::Source, false},
           {"read", Read, Residence::Pixels, false},
           {"shown", Shown, Residence::Texture, false},
           {"rests: the screen's copy goes too", rest, Residence::Source, true},
           {"read while resting", Read, Residence::Pixels, true},
           {"drawing ended while resting", DrawingEnded, Residence::Source, true},
       });
}

TEST(Residency, APreparedSpriteComesBackAheadUnlessTheScreenHoldsIt) {
  PictureStore store;
  SoftSprites sprites{store};
  ASSERT_TRUE(sprites.CreateFromPng(kSprite, Photograph(64, 64), true));
  Read(store, sprites);
  // The pixels must be gone first, otherwise preparing would have nothing to bring back.
  sprites.Rest(kSprite);
  sprites.Prepare(kSprite);
  EXPECT_TRUE(Of(store).ComingBack()) << "resting, then prepared";
  Read(store, sprites);
  EXPECT_FALSE(Of(store).ComingBack()) << "taken";
  Shown(store, sprites);
  EXPECT_EQ(store.residency.Of(kSprite, Of(store)), Residence::Texture);
  sprites.Prepare(kSprite);
  EXPECT_FALSE(Of(store).ComingBack()) << "the screen's copy shows it: nothing comes back";
}

TEST(Residency, NumbersRestBeforeTheirSpriteIsMade) {
  PictureStore store;
  SoftSprites sprites{store};
  // The mark belongs to the number, not to a picture, so it can be set before there is one.
  sprites.Rest(kSprite);
  ASSERT_TRUE(sprites.CreateEmpty(kSprite, 20, 20, false));
  Of(store).Row(0)[0] = 0xffffffffu;
  store.residency.DrawingEnded(kSprite, Of(store));
  EXPECT_EQ(store.residency.Of(kSprite, Of(store)), Residence::Packed);
  // Packed alone would not show this, as a drawn sprite is packed when it is not resting too.
  EXPECT_TRUE(store.residency.Resting(kSprite));
}

TEST(Residency, OnlyLargeImagesLeaveMemoryAfterBeingDrawnFrom) {
  PictureStore store;
  for (const auto& [side, after] :
       std::vector<std::pair<int, Residence>>{{16, Residence::Pixels}, {1024, Residence::Packed}}) {
    // Both rounds use number 1, so the large image takes the place of the small one. 16 x 16 is
    // 256 pixels and stays; 1024 x 1024 is 1048576 and is packed.
    Picture& image = store.PutImage(1, MakePicture(side, side, true));
    image.Row(0)[0] = 0x80808080u;
    store.residency.ImageDrawn(image);
    // Checked before the pixel below is read, because that read brings the image back.
    EXPECT_EQ(image.residence(), after) << side;
    EXPECT_EQ(image.Pixel(0, 0), 0x80808080u) << side;
  }
}

TEST(Residency, TheScreenKeepsACopyWhileItIsDisplayedAndLargeOnesNotLonger) {
  PictureStore store;
  SoftSprites sprites{store};
  ASSERT_TRUE(sprites.CreateEmpty(kSprite, 4, 4, true));
  struct Case {
    std::int64_t pixels;
    std::uint64_t unusedFlips;
    bool keep;
  };
  // Pairs on both sides of each limit: 16 pixels stay through 30 unused flips and go at 31, 524288
  // pixels stay through 2 and go at 3. Even 2000000 pixels stay at 0. The counts are handed in
  // directly and need not match the 4 x 4 sprite.
  const Case cases[] = {
      {16, 0, true},          {16, 30, true},          {16, 31, false},
      {512 * 1024, 2, true},  {512 * 1024, 3, false},  {2000 * 1000, 0, true},
  };
  store.residency.CopiedToScreen(kSprite, Of(store));
  for (const Case& c : cases) {
    EXPECT_EQ(store.residency.KeepCopy(kSprite, c.pixels, c.unusedFlips), c.keep)
        << c.pixels << " pixels, " << c.unusedFlips << " flips";
  }
  sprites.Rest(kSprite);
  // The first case kept a copy with these same values, so only the rest makes the difference.
  EXPECT_FALSE(store.residency.KeepCopy(kSprite, 16, 0)) << "a resting sprite's copy goes";
}

}  // namespace
}  // namespace orl::platform::soft
