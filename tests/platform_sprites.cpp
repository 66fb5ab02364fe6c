// Sprites and images on the CPU: PNG decoding, numbering, zoom, copies and
// BMP files.
#include <cairo.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/soft/BmpWriter.h"
#include "platform/soft/PngDecoder.h"
#include "support/CairoPng.h"
#include "platform/soft/SoftImages.h"
#include "platform/soft/SoftSprites.h"

namespace orl::platform::soft {
namespace {

// The pixels go in row by row, premultiplied, so a test can compare what was decoded with the list
// it passed.
std::vector<std::uint8_t> MakePng(int width, int height, const std::vector<std::uint32_t>& pixels) {
  return test::CairoPng(width, height, pixels);
}

// Opaque red, half-transparent green, transparent, opaque blue, grey, white.
const std::vector<std::uint32_t> kSample = {0xffff0000, 0x80008000, 0x00000000,
                                            0xff0000ff, 0xff808080, 0xffffffff};

// Shift 24 is alpha, 16 red, 8 green and 0 blue: 0x80008000 gives 128, 0, 128 and 0.
int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }

void ExpectNear(std::uint32_t actual, std::uint32_t expected) {
  for (int shift : {0, 8, 16, 24}) {
    // PNG stores straight colours, so premultiplied ones are divided by alpha and multiplied again
    // on the way, and rounding may move a channel by one. Comparing whole pixels would not allow
    // for that.
    EXPECT_NEAR(Channel(actual, shift), Channel(expected, shift), 1)
        << std::hex << actual << " vs " << expected;
  }
}

TEST(PlatformPng, DecodesWhatCairoWroteWithPremultipliedAlpha) {
  auto picture = DecodePng(MakePng(3, 2, kSample), true);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 3);
  EXPECT_EQ(picture->height, 2);
  // The index runs along the rows: 4 is column 1 of row 1, the grey pixel.
  for (int i = 0; i < 6; ++i) ExpectNear(picture->Pixel(i % 3, i / 3), kSample[i]);
}

TEST(PlatformPng, OpaqueDecodingIgnoresAlphaAndKeepsColours) {
  auto picture = DecodePng(MakePng(3, 2, kSample), false);
  ASSERT_NE(picture, nullptr);
  ExpectNear(picture->Pixel(0, 0), 0xffff0000);
  ExpectNear(picture->Pixel(1, 0), 0xff00ff00);  // straight green, now opaque
  // A fully transparent pixel has no colour left to recover, so only its alpha is checked.
  EXPECT_EQ(Channel(picture->Pixel(2, 0), 24), 255);
}

// A PNG header claiming a picture of width x height (CRC included).
std::vector<std::uint8_t> PngWithSize(std::uint32_t width, std::uint32_t height) {
  // Starting from a valid file keeps everything but the size right.
  std::vector<std::uint8_t> png = MakePng(1, 1, {0xff000000});
  // PNG numbers have their high byte first: 100000 is written as 00 01 86 a0.
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  };
  // The signature takes 8 bytes, the chunk's length and type 4 each, so the width is at 16 and the
  // height follows at 20.
  put32(16, width);
  put32(20, height);
  std::uint32_t crc = 0xffffffff;  // over chunk type and data: bytes 12..28
  for (std::size_t i = 12; i < 29; ++i) {
    crc ^= png[i];
    // The bracket is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied only for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
  }
  // The checksum is stored inverted, right after the header's 13 data bytes. With a stale one the
  // file could be refused for its checksum, and the size would never be tested.
  put32(29, ~crc);
  return png;
}

TEST(PlatformPng, BadBytesGiveNoPicture) {
  const std::vector<std::uint8_t> valid = MakePng(8, 8, std::vector<std::uint32_t>(64, 0xff102030));
  std::vector<std::uint8_t> truncated(valid.begin(), valid.begin() + valid.size() / 2);
  std::vector<std::uint8_t> corrupt = valid;
  // The signature and the whole header chunk are the first 33 bytes, so they stay intact and the
  // damage lies in what follows.
  for (std::size_t i = 40; i < corrupt.size(); i += 3) corrupt[i] ^= 0x5a;
  std::vector<std::uint8_t> signatureOnly(valid.begin(), valid.begin() + 8);
  std::vector<std::uint8_t> noise(500);
  // The first byte is 11, so this does not even begin like a PNG.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 37 + 11);

  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"noise", noise},
      {"signature only", signatureOnly},
      {"truncated", truncated},
      {"corrupt data", corrupt},
      {"huge size", PngWithSize(100000, 100000)},
      {"zero width", PngWithSize(0, 5)},
  };
  // The size check itself is sound: the same header with a sane size decodes.
  ASSERT_NE(DecodePng(PngWithSize(1, 1), true), nullptr);
  for (const auto& [name, bytes] : cases) {
    EXPECT_EQ(DecodePng(bytes, true), nullptr) << name;
  }
}

class PlatformSprites : public ::testing::Test {
 protected:
  // The store has to be declared before the sprites: members are built in this order, and the
  // sprites are built on the store. Each test gets a new pair, so numbering starts afresh.
  PictureStore store;
  SoftSprites sprites{store};
  std::vector<std::uint8_t> png = MakePng(3, 2, kSample);
};

TEST_F(PlatformSprites, CreateFromPngReplacesAndFailureLeavesNothing) {
  // A size unlike the PNG's 3 x 2, so the checks below can tell the new picture from the old.
  ASSERT_TRUE(sprites.CreateEmpty(5, 40, 30, true));
  EXPECT_TRUE(sprites.CreateFromPng(5, png, true));
  EXPECT_EQ(sprites.PixelWidth(5), 3);
  EXPECT_EQ(sprites.Height(5), 2);
  const std::vector<std::uint8_t> junk = {1, 2, 3};
  // A failed decoding also removes the sprite that had the number; the old picture is not kept.
  EXPECT_FALSE(sprites.CreateFromPng(5, junk, true));
  EXPECT_FALSE(sprites.Exists(5));
  EXPECT_EQ(sprites.Width(5), 0);
  EXPECT_EQ(sprites.CreateFromPngNew(junk, true), -1);
}

TEST_F(PlatformSprites, ChosenNumbersAreUniqueFrom1000AndReusedWhenFreed) {
  const int a = sprites.CreateFromPngNew(png, true);
  const int b = sprites.CopyNew(a);
  const int c = sprites.CopyNew(a);
  EXPECT_EQ(a, 1000);
  EXPECT_EQ(b, 1001);
  EXPECT_EQ(c, 1002);
  // 1002 is still taken, so the next copy has to fill the gap at 1001 rather than go on to 1003.
  sprites.Free(b);
  EXPECT_EQ(sprites.CopyNew(a), 1001);
  EXPECT_EQ(sprites.CopyNew(12345), -1);  // no such source
}

TEST_F(PlatformSprites, ZoomSetsOnlyTheDisplayedSize) {
  ASSERT_TRUE(sprites.CreateEmpty(1, 64, 32, true));
  // Width and Height answer with the displayed size, PixelWidth and PixelHeight with that of the
  // stored picture.
  sprites.Zoom(1, 200, 100);
  EXPECT_EQ(sprites.Width(1), 200);
  EXPECT_EQ(sprites.Height(1), 100);
  EXPECT_EQ(sprites.PixelWidth(1), 64);
  EXPECT_EQ(sprites.PixelHeight(1), 32);
  sprites.Zoom(1, 64, 32);  // back to its own size
  EXPECT_EQ(sprites.Width(1), 64);
  sprites.Zoom(1, 0, 10);   // not a size: ignored
  EXPECT_EQ(sprites.Width(1), 64);
  sprites.Zoom(77, 10, 10);  // no such sprite: nothing happens
  EXPECT_FALSE(sprites.Exists(77));
}

TEST_F(PlatformSprites, CopyTakesPixelsAndAlphaButNotZoom) {
  ASSERT_TRUE(sprites.CreateFromPng(1, png, true));
  // Zoomed before the copy is made, so that the copy's 3 x 2 shows it took the pixel size.
  sprites.Zoom(1, 30, 20);
  ASSERT_TRUE(sprites.Copy(1, 2));
  EXPECT_EQ(sprites.Width(2), 3);
  EXPECT_EQ(sprites.Height(2), 2);
  Picture* source = store.Sprite(1);
  Picture* copy = store.Sprite(2);
  // Must come before the write below, which makes the two differ.
  EXPECT_EQ(copy->pixels, source->pixels);
  EXPECT_TRUE(copy->alpha);
  copy->Row(0)[0] = 0;  // the copy has pixels of its own
  EXPECT_NE(source->Pixel(0, 0), 0u);
  EXPECT_TRUE(sprites.Copy(2, 2));  // onto itself
  EXPECT_FALSE(sprites.Copy(99, 3));
  EXPECT_FALSE(sprites.Exists(3));
}

TEST_F(PlatformSprites, EmptySpritesAreTransparentOrOpaqueBlack) {
  ASSERT_TRUE(sprites.CreateEmpty(1, 4, 4, true));
  ASSERT_TRUE(sprites.CreateEmpty(2, 4, 4, false));
  EXPECT_EQ(store.Sprite(1)->Pixel(3, 3), 0u);
  EXPECT_EQ(store.Sprite(2)->Pixel(3, 3), 0xff000000u);
  EXPECT_FALSE(sprites.CreateEmpty(3, 0, 4, true));
  EXPECT_FALSE(sprites.CreateEmpty(3, 4, -1, true));
  // Ten thousand million pixels, a count that does not even fit in 32 bits: the request is
  // refused.
  EXPECT_FALSE(sprites.CreateEmpty(3, 100000, 100000, true));
  EXPECT_FALSE(sprites.Exists(3));
}

TEST_F(PlatformSprites, VersionsChangeWithEveryNewPicture) {
  ASSERT_TRUE(sprites.CreateEmpty(1, 4, 4, true));
  const std::uint64_t first = store.Sprite(1)->version;
  ASSERT_TRUE(sprites.CreateEmpty(1, 4, 4, true));  // a new picture under the same number
  const std::uint64_t second = store.Sprite(1)->version;
  EXPECT_GT(second, first);
  ASSERT_TRUE(sprites.Copy(1, 2));
  // The copy does not inherit its source's version but gets a newer one.
  EXPECT_GT(store.Sprite(2)->version, second);
}

// Binary mode keeps the bytes unconverted. A file that cannot be opened gives an empty vector,
// which the size check in the test then catches.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // The last byte is made unsigned 32-bit before its shift, as a plain int could be shifted into
  // its sign. Bytes 36 00 00 00 give 54. The caller makes sure that four bytes are there.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

TEST_F(PlatformSprites, SavesA24BitBottomUpBmpWithPaddedRows) {
  ASSERT_TRUE(sprites.CreateFromPng(1, png, true));
  sprites.Zoom(1, 300, 200);  // the file has the pixel size
  // The process number keeps test runs at the same time from writing to one file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("orl_bmp_" + std::to_string(::getpid()) + ".bmp"))
          .string();
  ASSERT_TRUE(sprites.SaveBmp(1, path));
  const std::vector<std::uint8_t> bmp = ReadFile(path);
  // Removed before the checks, so a failing one leaves no file behind.
  std::filesystem::remove(path);

  const std::size_t rowSize = 12;  // 3 pixels * 3 bytes = 9, padded to 12
  // 14 bytes of file header and 40 of picture header come before the pixels: 54 + 24 = 78. The
  // fixed offsets below rely on this size, so a mismatch ends the test here.
  ASSERT_EQ(bmp.size(), 54 + rowSize * 2);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(Le32(bmp, 2), bmp.size());
  EXPECT_EQ(Le32(bmp, 10), 54u);
  EXPECT_EQ(Le32(bmp, 14), 40u);
  EXPECT_EQ(Le32(bmp, 18), 3u);
  EXPECT_EQ(Le32(bmp, 22), 2u);  // positive height: bottom row first
  EXPECT_EQ(bmp[26] | (bmp[27] << 8), 1);
  EXPECT_EQ(bmp[28] | (bmp[29] << 8), 24);
  EXPECT_EQ(Le32(bmp, 30), 0u);

  // The last row of the picture (blue, grey, white) comes first, as B, G, R.
  const std::vector<std::uint8_t> bottom(bmp.begin() + 54, bmp.begin() + 54 + 12);
  EXPECT_EQ(bottom, (std::vector<std::uint8_t>{255, 0, 0, 128, 128, 128, 255, 255, 255, 0, 0, 0}));
  // Then red, half green (over black), transparent (black).
  const std::vector<std::uint8_t> top(bmp.begin() + 66, bmp.end());
  EXPECT_EQ(top, (std::vector<std::uint8_t>{0, 0, 255, 0, 128, 0, 0, 0, 0, 0, 0, 0}));

  EXPECT_FALSE(sprites.SaveBmp(2, path));  // no sprite
  EXPECT_FALSE(sprites.SaveBmp(1, "/nonexistent-folder/x.bmp"));
}

TEST(PlatformImages, DecodeMeasureResizeFree) {
  PictureStore store;
  SoftImages images(store);
  ASSERT_TRUE(images.CreateFromPng(4, MakePng(3, 2, kSample)));
  EXPECT_TRUE(images.Exists(4));
  EXPECT_EQ(images.Width(4), 3);
  EXPECT_EQ(images.Height(4), 2);
  ASSERT_TRUE(images.Resize(4, 7, 5));
  EXPECT_EQ(images.Width(4), 7);
  EXPECT_EQ(images.Height(4), 5);
  EXPECT_FALSE(images.Resize(4, 0, 5));
  EXPECT_FALSE(images.Resize(9, 7, 5));
  images.Free(4);
  EXPECT_FALSE(images.Exists(4));
  // Only the first half of the signature, under the number just freed.
  EXPECT_FALSE(images.CreateFromPng(4, std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}));
}

// Resizing a half-transparent picture keeps its colour: no dark fringe from
// filtering premultiplied pixels as if they were straight, and no brightening
// from the reverse mistake.
TEST(PlatformImages, ResizeKeepsTheColourOfTranslucentPixels) {
  PictureStore store;
  SoftImages images(store);
  // Multiplied by 128 / 255 the colour is stored as about 100, 50, 25.
  const std::uint32_t translucent = PackPremultiplied(200, 100, 50, 128);
  std::vector<std::uint32_t> pixels(16 * 16, translucent);
  for (int i = 0; i < 16; ++i) pixels[i] = 0;  // a transparent first row
  ASSERT_TRUE(images.CreateFromPng(1, MakePng(16, 16, pixels)));
  // Narrower and taller at once, so one call covers both shrinking and enlarging.
  ASSERT_TRUE(images.Resize(1, 9, 23));
  const Picture* p = store.Image(1);
  // 16 rows become 23, so the transparent row covers about the first one and a half. From row 4 on
  // its blur no longer reaches.
  for (std::int64_t y = 4; y < p->height; ++y) {
    for (std::int64_t x = 0; x < p->width; ++x) ExpectNear(p->Pixel(x, y), translucent);
  }
  // The transparent row blurs into alpha only, the colour stays.
  const std::uint32_t edge = p->Pixel(4, 1);
  const int a = Channel(edge, 24);
  // Ends the test before the divisions below if the pixel is fully transparent.
  ASSERT_GT(a, 0);
  // Dividing by alpha gives the straight colour back: 100 * 255 / 128 is 199. Small stored values
  // round coarsely, hence the wider tolerance.
  EXPECT_NEAR(Channel(edge, 16) * 255 / a, 200, 4);
  EXPECT_NEAR(Channel(edge, 8) * 255 / a, 100, 4);
}

TEST(PlatformImages, ShrinkingAveragesInsteadOfSkippingPixels) {
  PictureStore store;
  SoftImages images(store);
  std::vector<std::uint32_t> stripes(40 * 4);
  // The width is even, so odd and even fall in the same columns on every row: upright stripes,
  // black first.
  for (int i = 0; i < 160; ++i) stripes[i] = (i % 2) ? 0xffffffff : 0xff000000;
  ASSERT_TRUE(images.CreateFromPng(1, MakePng(40, 4, stripes)));
  ASSERT_TRUE(images.Resize(1, 4, 4));
  const int grey = Channel(store.Image(1)->Pixel(1, 1), 16);
  // Each new pixel stands for ten columns, five black and five white, so about 127. Picking single
  // pixels would give 0 or 255; the range leaves room for the filter's weights.
  EXPECT_GT(grey, 100);
  EXPECT_LT(grey, 155);
}

}  // namespace
}  // namespace orl::platform::soft
