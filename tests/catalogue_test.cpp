// The built Orlimen.data against the asset catalogue: every entry under its
// exact name, within its load buffer, and decodable at the size the layout
// assumes. Skipped until the pack has been built.
#include <gtest/gtest.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "display/pack/DataPack.h"

namespace orl {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The three limits are 15 MiB, 4 MiB and 200 KiB. Take allocates exactly this much for an entry
// and never grows it, so raising a limit here loosens the test for every entry that uses it.
constexpr std::size_t kSoundBuffer = 15728640;   // font file and each sound
constexpr std::size_t kScreenBuffer = 4194304;   // each screen-sized picture
constexpr std::size_t kPictureBuffer = 204800;   // every other picture and tile

enum class Kind { Font, Sound, Picture };

// One expected entry of the pack. Width and height are checked independently, so a picture may fix
// one and leave the other open: menu_template.png must be 1030 wide but may have any height.
struct CatalogueEntry {
  std::string name;
  Kind kind;
  std::size_t buffer;
  std::int64_t width;   // 0: any
  std::int64_t height;  // 0: any
};

struct ScreenRatio {
  const char* suffix;
  // The height is 1920 times the ratio's second number over its first, rounded to the nearest
  // pixel: 21x9 gives 1920 * 9 / 21 = 822.86, so 823, and 17x9 gives 1016.47, so 1016.
  std::int64_t height;  // at 1920 wide
};

constexpr ScreenRatio kScreenRatios[] = {
    {"3x2", 1280}, {"4x3", 1440}, {"5x4", 1536}, {"16x9", 1080}, {"16x10", 1200}, {"17x9", 1016}, {"21x9", 823},
};

// Builds the expected list afresh on each call. The font has to stay the first entry, because the
// font test takes front() instead of searching by name.
std::vector<CatalogueEntry> Catalogue() {
  std::vector<CatalogueEntry> entries = {
      {"Baloo-Regular.ttf", Kind::Font, kSoundBuffer, 0, 0},
      {"music1.ogg", Kind::Sound, kSoundBuffer, 0, 0},
      {"music2.ogg", Kind::Sound, kSoundBuffer, 0, 0},
      {"music3.ogg", Kind::Sound, kSoundBuffer, 0, 0},
      {"points_ticker_bonus_score_reward_jingle_01.ogg", Kind::Sound, kSoundBuffer, 0, 0},
      {"collect_item_14.ogg", Kind::Sound, kSoundBuffer, 0, 0},
      {"shadow.png", Kind::Picture, kPictureBuffer, 0, 0},
      {"star_4.png", Kind::Picture, kPictureBuffer, 192, 192},
      {"star_3.png", Kind::Picture, kPictureBuffer, 192, 192},
      {"star_2.png", Kind::Picture, kPictureBuffer, 192, 192},
      {"star_1.png", Kind::Picture, kPictureBuffer, 192, 192},
      {"table.png", Kind::Picture, kPictureBuffer, 192, 192},
      {"lock.png", Kind::Picture, kPictureBuffer, 192, 192},
      {"star_1_big.png", Kind::Picture, kPictureBuffer, 0, 0},
      {"star_2_big.png", Kind::Picture, kPictureBuffer, 0, 0},
      {"star_3_big.png", Kind::Picture, kPictureBuffer, 0, 0},
      {"star_4_big.png", Kind::Picture, kPictureBuffer, 0, 0},
      {"pointer.png", Kind::Picture, kPictureBuffer, 0, 0},
      {"logo.png", Kind::Picture, kPictureBuffer, 0, 0},
      {"gui_menu.png", Kind::Picture, kPictureBuffer, 0, 0},
      {"gui_level.png", Kind::Picture, kPictureBuffer, 0, 0},
      {"gui_prize_1.png", Kind::Picture, kPictureBuffer, 0, 0},
      {"gui_prize_2.png", Kind::Picture, kPictureBuffer, 0, 0},
      {"gui_prize_3.png", Kind::Picture, kPictureBuffer, 0, 0},
      {"gui_prize_4.png", Kind::Picture, kPictureBuffer, 0, 0},
      {"credits.png", Kind::Picture, kPictureBuffer, 1272, 1601},
      {"help.png", Kind::Picture, kPictureBuffer, 1800, 1601},
      {"levelselect.png", Kind::Picture, kPictureBuffer, 1272, 1601},
      {"quit.png", Kind::Picture, kPictureBuffer, 1030, 1118},
      {"mainmenu.png", Kind::Picture, kPictureBuffer, 1030, 1404},
      {"ingamemenu.png", Kind::Picture, kPictureBuffer, 1030, 1118},
      {"quickgame.png", Kind::Picture, kPictureBuffer, 1030, 1118},
      {"settings.png", Kind::Picture, kPictureBuffer, 1262, 1120},
      {"gamecomplete.png", Kind::Picture, kPictureBuffer, 1263, 1120},
      {"getready.png", Kind::Picture, kPictureBuffer, 0, 0},
      {"selected.png", Kind::Picture, kPictureBuffer, 0, 0},
      {"menu_template.png", Kind::Picture, kPictureBuffer, 1030, 0},
      {"settings_template.png", Kind::Picture, kPictureBuffer, 1262, 0},
      {"focus_1.png", Kind::Picture, kPictureBuffer, 96, 96},
      {"focus_2.png", Kind::Picture, kPictureBuffer, 96, 96},
      {"focus_3.png", Kind::Picture, kPictureBuffer, 96, 96},
      {"focus_4.png", Kind::Picture, kPictureBuffer, 96, 96},
  };
  for (int i = 1; i <= 40; ++i) {
    // Single digits get a leading zero, so the names run from tile01.png through tile09.png and
    // tile10.png to tile40.png.
    const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
    entries.push_back({"tile" + number + ".png", Kind::Picture, kPictureBuffer, 0, 0});
  }
  // Three screens in seven ratios make 21 names. "title_" with "21x9" becomes title_21x9.png and
  // is expected at 1920 by 823.
  for (const char* screen : {"title_", "vesk_", "01_"}) {
    for (const ScreenRatio& ratio : kScreenRatios) {
      entries.push_back({std::string(screen) + ratio.suffix + ".png", Kind::Picture, kScreenBuffer, 1920, ratio.height});
    }
  }
  return entries;
}

// The fields are signed 64-bit like those of CatalogueEntry, so the tests compare the two without
// mixing signed and unsigned values.
struct PngSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// Decodes the whole picture; nothing when libpng refuses it.
std::optional<PngSize> DecodePng(const Bytes& bytes) {
  png_image image;
  // libpng's simplified interface needs the structure zeroed and its version set before the first
  // call; otherwise it refuses to read.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // This step reads only the header and fills in width and height. Damaged pixel data comes to
  // light in png_image_finish_read, which is why a correct size alone does not count as decoded.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // The format has to be set before PNG_IMAGE_SIZE, which works out the buffer from it. RGBA takes
  // 4 bytes a pixel, so a 1920 by 1080 picture needs 8294400 bytes.
  image.format = PNG_FORMAT_RGBA;
  Bytes pixels(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows packed without gaps, matching the buffer's size. No background
  // colour is needed because the format keeps alpha, and no colour map because the pixels are
  // direct colour.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return PngSize{image.width, image.height};
}

// A read position over bytes owned by the caller, which must outlive the decoding. pos never
// passes the end, so the subtraction in MemoryRead cannot wrap around.
struct MemoryFile {
  const Bytes* bytes;
  std::size_t pos = 0;
};

// Has the shape of fread, as vorbisfile expects: it returns whole items, not bytes. At the end of
// the data it copies nothing and returns 0, which vorbisfile takes as the end of the file.
std::size_t MemoryRead(void* into, std::size_t size, std::size_t count, void* source) {
  auto* file = static_cast<MemoryFile*>(source);
  const std::size_t wanted = size * count;
  const std::size_t n = std::min(wanted, file->bytes->size() - file->pos);
  std::memcpy(into, file->bytes->data() + file->pos, n);
  file->pos += n;
  return size == 0 ? 0 : n / size;
}

struct SoundInfo {
  long rate = 0;
  int channels = 0;
  // One frame is one sample for each channel, so the count divided by the rate is the length in
  // seconds whatever the number of channels.
  std::int64_t frames = 0;
};

// Decodes the whole sound; nothing when vorbisfile refuses it or a read fails.
std::optional<SoundInfo> DecodeOgg(const Bytes& bytes) {
  MemoryFile file{&bytes};
  // Without a seek callback vorbisfile treats the source as a plain stream and reads it once from
  // front to back. There is no close callback because the bytes belong to the caller.
  const ov_callbacks callbacks = {MemoryRead, nullptr, nullptr, nullptr};
  OggVorbis_File vf;
  if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) return std::nullopt;
  const vorbis_info* info = ov_info(&vf, -1);
  // Rate and channels are copied out here because ov_clear frees the structure that info points
  // to.
  SoundInfo result{info->rate, info->channels, 0};
  char pcm[16384];
  int section = 0;
  for (;;) {
    // Asks for little-endian, 2-byte, signed samples. A call may return far less than the buffer
    // holds, so only 0 marks the end.
    const long got = ov_read(&vf, pcm, sizeof pcm, 0, 2, 1, &section);
    if (got == 0) break;
    // Negative results include gaps in the data that a player could skip over; here they make the
    // whole sound fail.
    if (got < 0) {
      ov_clear(&vf);
      return std::nullopt;
    }
    // got is in bytes and a sample takes 2, so 4096 bytes of stereo are 4096 / (2 * 2) = 1024
    // frames.
    result.frames += got / (2 * info->channels);
  }
  ov_clear(&vf);
  return result;
}

// The family name (name 1, Windows Unicode) of a TrueType file.
std::string FontFamily(const Bytes& font) {
  // Font numbers are big-endian. A read past the end gives 0 instead of touching memory outside
  // the file, so a cut-off font leads to a missing or wrong name and a failed comparison.
  auto u16 = [&](std::size_t at) -> unsigned { return at + 2 <= font.size() ? font[at] << 8 | font[at + 1] : 0; };
  auto u32 = [&](std::size_t at) -> std::size_t { return static_cast<std::size_t>(u16(at)) << 16 | u16(at + 2); };
  const unsigned tables = u16(4);
  for (unsigned t = 0; t < tables; ++t) {
    // The table directory starts after the 12-byte header and has 16 bytes a record; the table's
    // offset in the file is 8 bytes into its record.
    const std::size_t record = 12 + 16 * static_cast<std::size_t>(t);
    if (record + 16 > font.size() || std::memcmp(font.data() + record, "name", 4) != 0) continue;
    const std::size_t table = u32(record + 8);
    const unsigned count = u16(table + 2);
    // Name records locate their text relative to this storage area, not to the table or the file.
    const std::size_t strings = table + u16(table + 4);
    for (unsigned i = 0; i < count; ++i) {
      const std::size_t at = table + 6 + 12 * static_cast<std::size_t>(i);
      // The first record that fits is used; its encoding and language are not looked at.
      if (u16(at) != 3 || u16(at + 6) != 1) continue;
      std::string family;
      const std::size_t start = strings + u16(at + 10);
      // The text has two bytes a character and only the low byte of each is kept, which is enough
      // for plain Latin names: the 10 bytes of "Baloo" give 5 characters.
      for (std::size_t c = 0; c + 1 < u16(at + 8); c += 2) family.push_back(static_cast<char>(u16(start + c)));
      return family;
    }
  }
  return {};
}

class CatalogueTest : public ::testing::Test {
 protected:
  // Runs before each test, so every test opens the pack for itself. A skip or a failed assertion
  // here keeps the test's body from running.
  void SetUp() override {
    path_ = std::string(ORL_BIN_DIR) + "/Orlimen.data";
    if (!std::filesystem::exists(path_)) {
      GTEST_SKIP() << path_ << " has not been built (target gamedata)";
    }
    ASSERT_TRUE(pack_.Open(path_)) << path_ << " is not a data pack";
  }

  // The entry unpacked into a buffer of its load buffer's size.
  std::optional<Bytes> Take(const CatalogueEntry& entry) {
    Bytes buffer(entry.buffer);
    const std::optional<std::size_t> produced = pack_.Unpack(entry.name, buffer.data(), buffer.size());
    if (!produced) return std::nullopt;
    // Cut down to the bytes really produced, so the decoders and the size check do not see the
    // unused rest of the buffer.
    buffer.resize(*produced);
    return buffer;
  }

  std::string path_;
  DataPack pack_;
};

TEST_F(CatalogueTest, EveryEntryIsThereUnderItsExactNameWithinItsLoadBuffer) {
  for (const CatalogueEntry& entry : Catalogue()) {
    const PackEntryInfo* info = pack_.Find(entry.name);
    // An assertion rather than an expectation, since info is dereferenced next; a missing entry
    // therefore ends the test at the first one found.
    ASSERT_NE(info, nullptr) << entry.name << " is missing";
    EXPECT_GT(info->unpackedSize, 0) << entry.name;
    EXPECT_LE(info->unpackedSize, static_cast<std::int64_t>(entry.buffer)) << entry.name << " is too large";
    const std::optional<Bytes> bytes = Take(entry);
    ASSERT_TRUE(bytes) << entry.name << " does not unpack into its buffer";
    // Compares what the index promises with what unpacking delivers, so an index with a wrong size
    // fails even if the data fits.
    EXPECT_EQ(static_cast<std::int64_t>(bytes->size()), info->unpackedSize) << entry.name;
  }
}

TEST_F(CatalogueTest, PicturesDecodeAtTheSizesTheLayoutAssumes) {
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.kind != Kind::Picture) continue;
    const std::optional<Bytes> bytes = Take(entry);
    ASSERT_TRUE(bytes) << entry.name;
    const std::optional<PngSize> size = DecodePng(*bytes);
    ASSERT_TRUE(size) << entry.name << " does not decode";
    if (entry.width != 0) {
      EXPECT_EQ(size->width, entry.width) << entry.name;
    }
    if (entry.height != 0) {
      EXPECT_EQ(size->height, entry.height) << entry.name;
    }
  }
}

TEST_F(CatalogueTest, SoundsDecodeAs44100HzStereo) {
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.kind != Kind::Sound) continue;
    const std::optional<Bytes> bytes = Take(entry);
    ASSERT_TRUE(bytes) << entry.name;
    const std::optional<SoundInfo> sound = DecodeOgg(*bytes);
    ASSERT_TRUE(sound) << entry.name << " does not decode";
    EXPECT_EQ(sound->rate, 44100) << entry.name;
    EXPECT_EQ(sound->channels, 2) << entry.name;
    // At 44100 Hz, 4410 frames last exactly a tenth of a second, and the sound has to be longer
    // than that.
    EXPECT_GT(sound->frames, 4410) << entry.name << " is shorter than a tenth of a second";
  }
}

TEST_F(CatalogueTest, FontIsTrueTypeOfFamilyBaloo) {
  const std::optional<Bytes> font = Take(Catalogue().front());
  ASSERT_TRUE(font);
  // Guarantees the 12 header bytes, so the comparison of the first four below stays inside the
  // data.
  ASSERT_GE(font->size(), 12u);
  // The version number that opens a font with TrueType outlines; an OpenType font with CFF
  // outlines starts with "OTTO" and would fail.
  const Bytes trueType = {0x00, 0x01, 0x00, 0x00};
  EXPECT_TRUE(std::equal(trueType.begin(), trueType.end(), font->begin()));
  // The game asks the text service for the family by this name.
  EXPECT_EQ(FontFamily(*font), "Baloo");
}

}  // namespace
}  // namespace orl
