// Fonts and text drawing into sprites with pango, and images drawn into
// sprites.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/soft/HeldFiles.h"
#include "platform/soft/SoftCanvas.h"
#include "platform/soft/SoftFonts.h"
#include "platform/soft/SoftImages.h"
#include "platform/soft/SoftSprites.h"

namespace orl::platform::soft {
namespace {

// Checks font loading, text measuring, text drawing and image blending by rendering into in-memory
// sprites and reading their pixels back. One fixture joins the canvas, sprite and image services
// to a shared picture store, so what the canvas draws into a numbered sprite is read from the
// store under that number. The other fixture writes a font file with a changed family name into a
// temporary folder, for the tests that register fonts. Drawing goes in a fixed order: start on a
// sprite, select a font slot, draw, stop, and then look at the pixels. The expected sizes and
// families rely on the DejaVu fonts being installed.
const char* kMonoFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// An inclusive pixel box that starts inside out: the first inked pixel wins every min and max, and
// right stays at -1, below any real x, until one is found. The edges mean nothing while any() is
// false.
struct Bounds {
  std::int64_t left = INT64_MAX, top = INT64_MAX, right = -1, bottom = -1;
  int maxAlpha = 0;
  bool any() const { return right >= 0; }
};

// Takes every non-zero pixel as ink and its top byte as alpha. An opaque black background
// (0xff000000) would count as ink too, so this only tells something about sprites created
// transparent.
Bounds InkOf(const Picture& p) {
  Bounds b;
  for (std::int64_t y = 0; y < p.height; ++y) {
    for (std::int64_t x = 0; x < p.width; ++x) {
      const std::uint32_t px = p.Pixel(x, y);
      if (px == 0) continue;
      b.left = std::min(b.left, x);
      b.top = std::min(b.top, y);
      b.right = std::max(b.right, x);
      b.bottom = std::max(b.bottom, y);
      b.maxAlpha = std::max(b.maxAlpha, static_cast<int>(px >> 24));
    }
  }
  return b;
}

class PlatformText : public ::testing::Test {
 protected:
  // Font slot 0 and the transparent sprite 1 are taken for granted by the tests below. A failed
  // ASSERT here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(fonts.Load(0, "DejaVu Sans", 20, false));
    ASSERT_TRUE(sprites.CreateEmpty(1, 300, 100, true));
  }
  // Must stay the first member: the services below are constructed from it, and members are
  // destroyed in reverse order, so it outlives them. For the same reason fonts comes before
  // canvas.
  PictureStore store;
  SoftSprites sprites{store};
  SoftImages images{store};
  SoftFonts fonts;
  SoftCanvas canvas{store, fonts};
};

TEST_F(PlatformText, TextIsDrawnInsideItsBoxFromTheTopLeftCorner) {
  ASSERT_TRUE(canvas.StartDrawingSprite(1));
  canvas.UseBlendedTextMode();
  canvas.SelectFont(0);
  // Read after the drawing has started, so the later increase must come from the drawing itself or
  // from stopping it, not from starting.
  const std::uint64_t before = store.Sprite(1)->version;
  canvas.DrawText(40, 20, "Hello", Colour{255, 0, 0, 255});
  const std::int64_t w = canvas.TextWidth("Hello");
  const std::int64_t h = canvas.TextHeight("Hello");
  canvas.StopDrawing();
  EXPECT_GT(store.Sprite(1)->version, before);

  const Bounds ink = InkOf(*store.Sprite(1));
  ASSERT_TRUE(ink.any());
  EXPECT_EQ(ink.maxAlpha, 255);
  EXPECT_GE(ink.left, 40 - 1);
  EXPECT_GE(ink.top, 20);
  EXPECT_LE(ink.right, 40 + w);
  EXPECT_LE(ink.bottom, 20 + h);
  EXPECT_LE(ink.left, 40 + 4);               // the H starts near the left edge
  EXPECT_LT(ink.top, 20 + h / 3);            // the H reaches up near the top
  // Red only: every touched pixel has no green or blue.
  const Picture& p = *store.Sprite(1);
  // The mask keeps the green and blue bytes only, because alpha and red may vary along smoothed
  // glyph edges. Pixels outside the ink box are zero already.
  for (std::int64_t y = ink.top; y <= ink.bottom; ++y) {
    for (std::int64_t x = ink.left; x <= ink.right; ++x) {
      EXPECT_EQ(p.Pixel(x, y) & 0xffff, 0u);
    }
  }
}

TEST_F(PlatformText, DefaultColourIsWhiteAndTextAlphaIsHonoured) {
  ASSERT_TRUE(sprites.CreateEmpty(2, 300, 100, true));
  ASSERT_TRUE(canvas.StartDrawingSprite(1));
  canvas.SelectFont(0);
  canvas.DrawText(0, 0, "Mw");
  ASSERT_TRUE(canvas.StartDrawingSprite(2));  // stops the first drawing
  canvas.SelectFont(0);
  canvas.DrawText(0, 0, "Mw", Colour{95, 95, 95, 95});
  canvas.StopDrawing();
  const Picture& white = *store.Sprite(1);
  const Bounds whiteInk = InkOf(white);
  ASSERT_TRUE(whiteInk.any());
  EXPECT_EQ(whiteInk.maxAlpha, 255);
  const Bounds fadedInk = InkOf(*store.Sprite(2));
  // A fully covered pixel on a transparent sprite ends up with the text's own alpha, give or take
  // one for rounding.
  EXPECT_NEAR(fadedInk.maxAlpha, 95, 1);
  // The bounds only record alpha, so the colour needs its own search: one pixel with all four
  // bytes at 255 proves both full coverage and the white default.
  bool sawWhite = false;
  for (std::int64_t x = 0; x < white.width && !sawWhite; ++x) {
    for (std::int64_t y = 0; y < white.height; ++y) {
      if (white.Pixel(x, y) == 0xffffffffu) sawWhite = true;
    }
  }
  EXPECT_TRUE(sawWhite);
}

TEST_F(PlatformText, TextIsBlendedOverWhatIsThere) {
  ASSERT_TRUE(sprites.CreateEmpty(3, 100, 60, false));  // opaque black
  ASSERT_TRUE(canvas.StartDrawingSprite(3));
  canvas.SelectFont(0);
  canvas.DrawText(5, 5, "O", Colour{0, 0, 255, 255});
  canvas.StopDrawing();
  const Picture& p = *store.Sprite(3);
  for (std::int64_t y = 0; y < p.height; ++y) {
    // Partly covered glyph edges must still come out opaque over an opaque background. ASSERT ends
    // the test at the first bad pixel instead of reporting up to 6000 of them.
    for (std::int64_t x = 0; x < p.width; ++x) ASSERT_EQ(p.Pixel(x, y) >> 24, 0xffu);
  }
  EXPECT_EQ(p.Pixel(99, 59), 0xff000000u);  // untouched background stays
}

TEST_F(PlatformText, WidthGrowsWithTextAndSizeFollowsPoints) {
  canvas.SelectFont(0);
  const std::int64_t one = canvas.TextWidth("W");
  const std::int64_t two = canvas.TextWidth("WW");
  const std::int64_t three = canvas.TextWidth("WWW");
  EXPECT_GT(one, 0);
  EXPECT_GT(two, one);
  EXPECT_GT(three, two);
  EXPECT_EQ(canvas.TextWidth(""), 0);

  // 60 points at 96 dpi are an 80-pixel em: DejaVu's line is about 1.16 em.
  ASSERT_TRUE(fonts.Load(1, "DejaVu Sans", 60, false));
  ASSERT_TRUE(fonts.Load(2, "DejaVu Sans", 30, false));
  canvas.SelectFont(1);
  const std::int64_t big = canvas.TextWidth("Orlimen");
  const std::int64_t bigHeight = canvas.TextHeight("Orlimen");
  // 60 * 96 / 72 = 80 pixels, and 80 * 1.16 = 92.8, hence 93.
  EXPECT_NEAR(bigHeight, 93, 3);
  canvas.SelectFont(2);
  // Doubling the 30-point width doubles its rounding error as well, so a few pixels of difference
  // are allowed.
  EXPECT_NEAR(canvas.TextWidth("Orlimen") * 2, big, 3);

  ASSERT_TRUE(fonts.Load(3, "DejaVu Sans", 60, true));
  canvas.SelectFont(3);
  EXPECT_GT(canvas.TextWidth("Orlimen"), big);  // bold is wider
}

TEST_F(PlatformText, NothingIsDrawnWithoutDrawingStarted) {
  canvas.SelectFont(0);
  canvas.DrawText(0, 0, "Hello");
  EXPECT_FALSE(InkOf(*store.Sprite(1)).any());
  EXPECT_FALSE(canvas.StartDrawingSprite(42));
  EXPECT_FALSE(canvas.drawing());
}

TEST_F(PlatformText, FreeingTheSpriteBeingDrawnStopsTheDrawingSafely) {
  ASSERT_TRUE(canvas.StartDrawingSprite(1));
  sprites.Free(1);
  // Takes the freed number again at once. The drawing was begun on the old picture, so the text
  // must not land in the new one that now answers to 1.
  ASSERT_TRUE(sprites.CreateEmpty(1, 10, 10, true));
  canvas.SelectFont(0);
  canvas.DrawText(0, 0, "Hello");
  canvas.StopDrawing();
  EXPECT_FALSE(InkOf(*store.Sprite(1)).any());
}

TEST_F(PlatformText, BrokenUtf8IsDrawnWithoutTrouble) {
  ASSERT_TRUE(canvas.StartDrawingSprite(1));
  canvas.SelectFont(0);
  // The literal is split because a hex escape swallows all hex digits after it: unsplit, "\xfecd"
  // would be read as one escape.
  const std::string broken = "Ab\xff\xfe" "cd";
  // The two invalid bytes must take up room of their own, so they are neither dropped nor allowed
  // to cut the text short.
  EXPECT_GT(canvas.TextWidth(broken), canvas.TextWidth("Abcd"));
  canvas.DrawText(0, 0, broken);
  canvas.StopDrawing();
  EXPECT_TRUE(InkOf(*store.Sprite(1)).any());
}

TEST_F(PlatformText, ImagesAreDrawnBlendedAtTheirOwnSize) {
  ASSERT_TRUE(sprites.CreateEmpty(5, 20, 20, false));
  PictureStore& s = store;
  auto image = MakePicture(4, 3, true);
  for (std::int64_t y = 0; y < 3; ++y) {
    for (std::int64_t x = 0; x < 4; ++x) image->Row(y)[x] = PackPremultiplied(255, 0, 0, 128);
  }
  s.PutImage(7, std::move(image));
  ASSERT_TRUE(canvas.StartDrawingSprite(5));
  canvas.DrawImage(7, 10, 2);
  canvas.DrawImage(8, 0, 0);  // no such image
  canvas.StopDrawing();
  const Picture& p = *store.Sprite(5);
  // The 4 by 3 image at (10, 2) covers x 10 to 13 and y 2 to 4. The points checked are two
  // opposite corners and their neighbours just outside, which shows that the image is neither
  // shifted nor scaled.
  EXPECT_EQ(p.Pixel(9, 2), 0xff000000u);
  // Premultiplied, the source pixel holds red 128 and alpha 128. Over opaque black, red stays 128
  // (0x80) and alpha becomes 128 + 127 = 255.
  EXPECT_EQ(p.Pixel(10, 2), 0xff800000u);  // half red over black
  EXPECT_EQ(p.Pixel(13, 4), 0xff800000u);
  EXPECT_EQ(p.Pixel(14, 4), 0xff000000u);
  EXPECT_EQ(p.Pixel(13, 5), 0xff000000u);
}

// ---------------------------------------------------- application fonts ----

// A copy of DejaVu Sans Mono whose family is "Orltst Sans Mono", a family no
// installed font has.
std::string RenamedMonoFont(const std::string& folder) {
  std::ifstream in(kMonoFont, std::ios::binary);
  std::vector<char> font{std::istreambuf_iterator<char>(in), {}};
  // Numbers in a font file are big-endian. The casts to an unsigned byte stop values above 0x7f
  // from being sign-extended where char is signed.
  auto be16 = [&](std::size_t at) {
    return static_cast<std::uint32_t>((static_cast<std::uint8_t>(font[at]) << 8) |
                                      static_cast<std::uint8_t>(font[at + 1]));
  };
  auto be32 = [&](std::size_t at) { return (be16(at) << 16) | be16(at + 2); };
  const std::uint32_t tables = be16(4);
  for (std::uint32_t t = 0; t < tables; ++t) {
    // The table directory follows a 12-byte header in records of 16 bytes, so record 2 starts at
    // 44. Each holds a tag, then the table's offset at +8 and its length at +12.
    const std::size_t record = 12 + 16 * t;
    if (std::string(&font[record], 4) != "name") continue;
    const std::size_t begin = be32(record + 8), end = begin + be32(record + 12);
    // Both the one-byte and the UTF-16BE spellings of the family.
    const std::string from[] = {"DejaVu", std::string("\0D\0e\0j\0a\0V\0u", 12)};
    // Each replacement is exactly as long as what it replaces, 6 or 12 bytes, so it can be written
    // in place without moving any offset. The explicit 12 is needed because the string would
    // otherwise end at its first zero byte.
    const std::string to[] = {"Orltst", std::string("\0O\0r\0l\0t\0s\0t", 12)};
    for (int k = 0; k < 2; ++k) {
      for (std::size_t i = begin; i + from[k].size() <= end; ++i) {
        if (std::equal(from[k].begin(), from[k].end(), font.begin() + i)) {
          std::copy(to[k].begin(), to[k].end(), font.begin() + i);
        }
      }
    }
  }
  const std::string path = folder + "/Orltst-Mono.ttf";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // its path is returned.
  std::ofstream(path, std::ios::binary).write(font.data(), static_cast<std::streamsize>(font.size()));
  return path;
}

class PlatformFontFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name give each test its own folder, so tests run in parallel
    // processes don't delete each other's files.
    folder = (std::filesystem::temp_directory_path() /
              ("orl_fonts_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                 .string();
    std::filesystem::create_directories(folder);
    fontFile = RenamedMonoFont(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Monospace text: narrow and wide letters take the same room.
  static bool LooksMonospaced(SoftCanvas& canvas, int slot) {
    // Eight letters multiply any difference between the two glyph widths. The slot stays selected
    // afterwards.
    canvas.SelectFont(slot);
    return canvas.TextWidth("iiiiiiii") == canvas.TextWidth("MMMMMMMM");
  }

  std::string folder, fontFile;
};

TEST_F(PlatformFontFile, ARegisteredFileMakesItsFamilyAvailable) {
  PictureStore store;
  SoftFonts fonts;
  SoftCanvas canvas(store, fonts);
  // Has to run before the registration below. A failed load still leaves the slot usable for
  // measuring, with a substitute font.
  EXPECT_FALSE(fonts.Load(0, "Orltst Sans Mono", 40, false));
  EXPECT_FALSE(LooksMonospaced(canvas, 0));  // pango fell back to a proportional font

  ASSERT_TRUE(fonts.RegisterFontFile(fontFile));
  EXPECT_EQ(fonts.registeredFiles(), std::vector<std::string>{fontFile});
  EXPECT_EQ(fonts.registeredFamilies(), std::vector<std::string>{"Orltst Sans Mono"});
  EXPECT_TRUE(fonts.Load(0, "Orltst Sans Mono", 40, false));
  EXPECT_TRUE(LooksMonospaced(canvas, 0));
}

TEST_F(PlatformFontFile, AShortFamilyNameFindsTheRegisteredFamily) {
  PictureStore store;
  SoftFonts fonts;
  SoftCanvas canvas(store, fonts);
  ASSERT_TRUE(fonts.RegisterFontFile(fontFile));
  EXPECT_EQ(fonts.ResolveFamily("Orltst"), "Orltst Sans Mono");
  EXPECT_TRUE(fonts.Load(1, "Orltst", 40, false));
  EXPECT_TRUE(LooksMonospaced(canvas, 1));
  // This name is also the beginning of "DejaVu Sans Mono", but an exact match must not be
  // lengthened.
  EXPECT_EQ(fonts.ResolveFamily("DejaVu Sans"), "DejaVu Sans");  // known families stay
}

TEST_F(PlatformFontFile, TheHeadlessPlatformReportsFilesFamiliesAndSlots) {
  headless::HeadlessPlatform headless;
  Fonts& service = headless.platform().fonts;
  ASSERT_TRUE(service.RegisterFontFile(fontFile));
  EXPECT_TRUE(service.Load(25, "Orltst", 60, false));
  EXPECT_EQ(headless.registeredFontFiles(), std::vector<std::string>{fontFile});
  EXPECT_EQ(headless.registeredFontFamilies(), std::vector<std::string>{"Orltst Sans Mono"});
  // The slot reports the resolved family, not the short name it was loaded with; a slot never
  // loaded reports an empty one.
  EXPECT_EQ(headless.FontSlotFamily(25), "Orltst Sans Mono");
  EXPECT_EQ(headless.FontSlotFamily(24), "");
}

TEST_F(PlatformFontFile, RegistrationIsPrivateToOneFontService) {
  PictureStore store;
  SoftFonts registered, other;
  ASSERT_TRUE(registered.RegisterFontFile(fontFile));
  EXPECT_TRUE(registered.FamilyAvailable("Orltst Sans Mono"));
  // The tests that expect the family to be unknown at first depend on this when they share a
  // process with others that register it.
  EXPECT_FALSE(other.FamilyAvailable("Orltst Sans Mono"));
}

// The game's font is held in memory, not in a folder: fontconfig, pango and
// cairo read it by the path the holder gives, and it is gone with the holder.
TEST_F(PlatformFontFile, AFontHeldInMemoryRegistersAndDraws) {
  // Declared outside the block because the path is examined again once the holder is gone.
  std::string held;
  {
    std::ifstream in(fontFile, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(bytes.size(), 1000u);
    std::filesystem::remove(fontFile);  // the only copy is now the held one
    // Outlives the fonts and canvas of the inner block, so the path stays readable for as long as
    // they may use it.
    HeldFiles files;
    const HeldFile file = files.Hold("Orltst-Mono.ttf", bytes);
    held = file.path;
    ASSERT_FALSE(held.empty()) << file.failure;
    EXPECT_TRUE(file.failure.empty());
    // The path is a link to an anonymous memory file. Only the start of the target is compared,
    // since Linux adds " (deleted)" to it.
    EXPECT_EQ(std::filesystem::read_symlink(held).string().rfind("/memfd:Orltst-Mono.ttf", 0), 0u);
    EXPECT_EQ(std::filesystem::file_size(held), bytes.size());
    {
      PictureStore store;
      SoftSprites sprites(store);
      SoftFonts fonts;
      SoftCanvas canvas(store, fonts);
      ASSERT_TRUE(fonts.RegisterFontFile(held));
      EXPECT_TRUE(fonts.Load(0, "Orltst", 40, false));
      EXPECT_TRUE(LooksMonospaced(canvas, 0));
      ASSERT_TRUE(sprites.CreateEmpty(1, 400, 80, true));
      ASSERT_TRUE(canvas.StartDrawingSprite(1));
      canvas.SelectFont(0);
      canvas.DrawText(0, 0, "MMMM");
      canvas.StopDrawing();
      EXPECT_TRUE(InkOf(*store.Sprite(1)).any());
    }
  }
  // The descriptor went with the holder (and a later file may reuse its
  // number): whatever the path opens now is not the font.
  std::error_code error;
  // The error_code form is used because the link may well not exist any more, and the other form
  // would throw.
  const std::filesystem::path now = std::filesystem::read_symlink(held, error);
  EXPECT_TRUE(error || now.string().rfind("/memfd:Orltst-Mono.ttf", 0) != 0) << now;
}

TEST_F(PlatformFontFile, FilesThatAreNoFontsAreRefused) {
  SoftFonts fonts;
  const std::string text = folder + "/not-a-font.ttf";
  std::ofstream(text) << "hello";
  EXPECT_FALSE(fonts.RegisterFontFile(text));
  EXPECT_FALSE(fonts.RegisterFontFile(folder + "/missing.ttf"));
  // Neither refusal, for wrong contents or for a missing file, may leave an entry behind.
  EXPECT_TRUE(fonts.registeredFiles().empty());
}

}  // namespace
}  // namespace orl::platform::soft
