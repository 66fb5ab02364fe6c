// The data pack reader on hand-built packs, and the writer's round trips.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "display/pack/DataPack.h"
#include "pack_test_bytes.h"
#include "support/FifoGuard.h"

namespace orl {
namespace {

using packtest::BlockBuilder;
using packtest::Bytes;
using packtest::PackBytes;
using packtest::RawEntry;
using packtest::Stored;
using packtest::StreamBytes;
using packtest::Streamed;
using packtest::Text;

// Gives each test its own temporary folder and the helpers to write a pack there and read an entry
// back.
class DataPackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time in separate processes
    // out of each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("orl-pack-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // With the default name each call replaces the pack written before it, so tests that need
  // several files at once pass their own names.
  std::string Write(const Bytes& bytes, const std::string& name = "test.data") {
    const std::string path = (dir_ / name).string();
    packtest::WriteBytes(path, bytes);
    return path;
  }

  // Opens a pack of the given bytes and unpacks one entry into a buffer of
  // bufferSize bytes; the produced bytes, or nothing.
  std::optional<Bytes> UnpackFrom(const Bytes& pack, const std::string& name, std::size_t bufferSize) {
    DataPack reader;
    // Goes through test.data in the test's folder, so a reader the test already has open on that
    // name sees its file rewritten.
    EXPECT_TRUE(reader.Open(Write(pack)));
    // One byte more than the reader is told about; it must still hold 0xEE afterwards.
    Bytes buffer(bufferSize + 1, 0xEE);
    const std::optional<std::size_t> produced = reader.Unpack(name, buffer.data(), bufferSize);
    EXPECT_EQ(buffer[bufferSize], 0xEE) << "wrote past the buffer";
    // A refusal becomes nullopt, which stays distinct from an empty entry's zero bytes.
    if (!produced) return std::nullopt;
    EXPECT_LE(*produced, bufferSize);
    // Cut to the reported size, so comparing with the expected bytes checks the length as well.
    buffer.resize(*produced);
    return buffer;
  }

  std::filesystem::path dir_;
};

// Thirteen bytes, used wherever the content itself doesn't matter.
const Bytes kHello = Text("Hello, tiles!");

TEST_F(DataPackTest, StoredEntryComesBackByteForByteInBothFormats) {
  Bytes binary(300);
  // 37 is odd, so the first 256 bytes take each value once, zero and the high ones included.
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<std::uint8_t>(i * 37);
  for (int format : {1, 2}) {
    const Bytes pack = PackBytes(format, {Stored("a.png", kHello), Stored("b.bin", binary), Stored("empty", {})});
    EXPECT_EQ(UnpackFrom(pack, "a.png", 100), kHello) << format;
    EXPECT_EQ(UnpackFrom(pack, "b.bin", 300), binary) << format;
    // An empty entry succeeds with a buffer of no bytes at all.
    EXPECT_EQ(UnpackFrom(pack, "empty", 0), Bytes{}) << format;
  }
}

// Only a regular file (or a link to one) is a pack. A FIFO, a folder or a
// device in its place is unreadable, and a FIFO is never waited for.
TEST_F(DataPackTest, OnlyARegularFileOpensAndNothingWaitsForAWriter) {
  const std::string pack = Write(PackBytes(2, {Stored("a.png", kHello)}));
  const std::string link = (dir_ / "link.data").string();
  std::filesystem::create_symlink(pack, link);
  const std::string fifo = (dir_ / "fifo.data").string();
  ASSERT_TRUE(test::MakeFifo(fifo));
  const std::string folder = (dir_ / "folder.data").string();
  std::filesystem::create_directory(folder);

  struct Case {
    std::string path;
    bool opens;
  };
  // The link opens because what counts is the file it leads to. /dev/zero could be read without
  // end, so it has to be refused by its kind.
  const Case cases[] = {{pack, true}, {link, true}, {fifo, false}, {folder, false}, {"/dev/zero", false}};
  for (const Case& c : cases) {
    DataPack reader;
    // The open runs under the guard for each path, so a call that waits on the FIFO is reported
    // instead of hanging the test.
    const auto opened = test::ReadWithoutWriter(fifo, [&] { return reader.Open(c.path); });
    EXPECT_FALSE(opened.waited) << c.path;
    EXPECT_EQ(opened.result, c.opens) << c.path;
    // A refused file must also leave the reader closed.
    EXPECT_EQ(reader.IsOpen(), c.opens) << c.path;
    if (c.opens) {
      Bytes buffer(100);
      EXPECT_EQ(reader.Unpack("a.png", buffer.data(), buffer.size()), kHello.size()) << c.path;
    }
  }
}

TEST_F(DataPackTest, BlockStreamWithShorterLastBlock) {
  // 10 bytes in blocks of 4: 4 + 4 + 2.
  const Bytes stream = StreamBytes(10, 4,
                                   {BlockBuilder('t').Literals("ile").Get(), BlockBuilder('s').Literals("tar").Get(),
                                    BlockBuilder('!').Literal('?').Get()});
  for (int format : {1, 2}) {
    const Bytes pack = PackBytes(format, {Streamed("words", 10, stream)});
    EXPECT_EQ(UnpackFrom(pack, "words", 10), Text("tilestar!?")) << format;
    // A larger buffer doesn't change the result: 10 bytes come back, not 4096.
    EXPECT_EQ(UnpackFrom(pack, "words", 4096), Text("tilestar!?")) << format;
  }
}

TEST_F(DataPackTest, BlockStreamWithOverlappingMatch) {
  // The block size is far above the entry's 12 bytes, so the only block is also the short last
  // one. It holds two literals and a match of 10.
  const Bytes stream = StreamBytes(12, 1 << 20, {BlockBuilder('a').Literal('b').Match(10, 2).Get()});
  EXPECT_EQ(UnpackFrom(PackBytes(2, {Streamed("abab", 12, stream)}), "abab", 12), Text("abababababab"));
}

TEST_F(DataPackTest, NamesMatchExactlyAndTheFirstOneWins) {
  // Two names differ only in case and one appears twice, so the lookups below show both the exact
  // comparison and which duplicate is found.
  const Bytes pack = PackBytes(2, {Stored("Logo.png", Text("first")), Stored("logo.png", Text("second")),
                                   Stored("logo.png", Text("third"))});
  EXPECT_EQ(UnpackFrom(pack, "Logo.png", 64), Text("first"));
  EXPECT_EQ(UnpackFrom(pack, "logo.png", 64), Text("second"));
  EXPECT_EQ(UnpackFrom(pack, "LOGO.PNG", 64), std::nullopt);
  EXPECT_EQ(UnpackFrom(pack, "logo.png ", 64), std::nullopt);
  EXPECT_EQ(UnpackFrom(pack, "logo", 64), std::nullopt);
  // An empty name is simply not found.
  EXPECT_EQ(UnpackFrom(pack, "", 64), std::nullopt);
}

TEST_F(DataPackTest, BufferOneByteTooSmallFails) {
  const Bytes stream = StreamBytes(12, 64, {BlockBuilder('a').Literal('b').Match(10, 2).Get()});
  const Bytes pack = PackBytes(2, {Stored("plain", kHello), Streamed("coded", 12, stream)});
  // The size is checked for stored and coded entries alike. Each is tried one byte short and then
  // at its exact size, which must work.
  EXPECT_EQ(UnpackFrom(pack, "plain", kHello.size() - 1), std::nullopt);
  EXPECT_EQ(UnpackFrom(pack, "plain", kHello.size()), kHello);
  EXPECT_EQ(UnpackFrom(pack, "coded", 11), std::nullopt);
  EXPECT_EQ(UnpackFrom(pack, "coded", 12), Text("abababababab"));
}

TEST_F(DataPackTest, CutShortOrDamagedEntriesFail) {
  // Decodes to exactly 4 bytes, so the streams built on it below are wrong only in the part each
  // case names.
  const Bytes goodBlock = BlockBuilder('a').Literals("bcd").Get();
  struct Case {
    const char* what;
    Bytes pack;
  };
  // Removes the last byte of stored data while the entry's head still promises all thirteen.
  Bytes truncated = PackBytes(2, {Stored("x", kHello)});
  truncated.pop_back();
  Bytes cutStream = PackBytes(2, {Streamed("x", 4, StreamBytes(4, 4, {goodBlock}))});
  cutStream.pop_back();
  // The heads and streams contradict themselves or the buffer. "blocks missing" promises 8 bytes
  // in blocks of 4 but has one block; "damaged block" holds a literal and a match of 4, which is 5
  // bytes for a block of 4.
  const Case cases[] = {
      {"stored data cut short", truncated},
      {"block stream cut short", cutStream},
      {"wrong block stream magic", PackBytes(2, {Streamed("x", 4, StreamBytes(4, 4, {goodBlock}, "1zlc"))})},
      {"stream head cut short", PackBytes(2, {Streamed("x", 4, Text("1zlb...."))})},
      {"stream larger than the buffer", PackBytes(2, {Streamed("x", 4, StreamBytes(5000, 4, {goodBlock}))})},
      {"negative stream size", PackBytes(2, {Streamed("x", 4, StreamBytes(-4, 4, {goodBlock}))})},
      {"zero block size", PackBytes(2, {Streamed("x", 4, StreamBytes(4, 0, {goodBlock}))})},
      {"negative block size", PackBytes(2, {Streamed("x", 4, StreamBytes(4, -1, {goodBlock}))})},
      {"blocks missing", PackBytes(2, {Streamed("x", 8, StreamBytes(8, 4, {goodBlock}))})},
      {"damaged block", PackBytes(2, {Streamed("x", 4, StreamBytes(4, 4, {BlockBuilder('a').Match(4, 1).Get()}))})},
      {"negative unpacked size", PackBytes(2, {RawEntry{"x", -1, 4, Text("abcd")}})},
      {"entry larger than the buffer", PackBytes(2, {RawEntry{"x", INT64_MAX, 4, Text("abcd")}})},
  };
  for (const Case& c : cases) {
    // The buffer of 1000 is ample for the small entries, so they fail through their damage; only
    // the sizes of 5000 and INT64_MAX fail to fit.
    EXPECT_EQ(UnpackFrom(c.pack, "x", 1000), std::nullopt) << c.what;
  }
}

TEST_F(DataPackTest, OpenNeedsAReadableFileWithAPackMagic) {
  // One reader serves all the attempts, so a failed Open must not prevent a later one from
  // working.
  DataPack reader;
  EXPECT_FALSE(reader.Open((dir_ / "missing.data").string()));
  EXPECT_FALSE(reader.Open(Write(Text("3zlp"))));
  EXPECT_FALSE(reader.Open(Write(Text("2zl"))));
  // This is the magic of a block stream, not of a pack.
  EXPECT_FALSE(reader.Open(Write(Text("1zlb........"))));
  EXPECT_FALSE(reader.Open(dir_.string()));
  // The magic alone is a valid pack with no entries.
  EXPECT_TRUE(reader.Open(Write(Text("2zlp"))));
  EXPECT_TRUE(reader.Entries().empty());
  // Opens a second pack without closing the first.
  EXPECT_TRUE(reader.Open(Write(Text("1zlp"))));
  reader.Close();
  EXPECT_FALSE(reader.IsOpen());
  Bytes buffer(4);
  // After Close a lookup gives nothing rather than the old entries.
  EXPECT_EQ(reader.Unpack("x", buffer.data(), buffer.size()), std::nullopt);
}

TEST_F(DataPackTest, EntryWalkStopsAtAHeadThatCannotBeReadInFull) {
  for (int format : {1, 2}) {
    Bytes pack = PackBytes(format, {Stored("one", Text("1")), Stored("two", Text("22"))});
    // In format 2 the fixed part of a head is two 8-byte sizes and a 2-byte name length, 18 bytes,
    // so 17 fall one short.
    const Bytes partialHead(format == 2 ? 17 : 23, 0x01);
    pack.insert(pack.end(), partialHead.begin(), partialHead.end());
    DataPack reader;
    ASSERT_TRUE(reader.Open(Write(pack)));
    // The leftover bytes end the walk but don't spoil the entries before them.
    ASSERT_EQ(reader.Entries().size(), 2u) << format;
    EXPECT_EQ(reader.Entries()[1].name, "two");
    EXPECT_EQ(reader.Entries()[1].unpackedSize, 2);
    EXPECT_EQ(UnpackFrom(pack, "two", 2), Text("22"));
  }
}

TEST_F(DataPackTest, HostileHeadsEndTheListWithoutLooping) {
  struct Case {
    const char* what;
    RawEntry bad;
  };
  // The walk uses the stored size to reach the next head. A step of -30 would take it backwards,
  // and INT64_MAX would overflow if simply added to a position.
  const Case cases[] = {
      {"negative stored size", RawEntry{"bad", 4, -30, {}}},
      {"stored size past the end", RawEntry{"bad", 4, INT64_MAX, Text("abcd")}},
      {"minimum stored size", RawEntry{"bad", 4, INT64_MIN, {}}},
  };
  for (const Case& c : cases) {
    // The bad entry sits between two good ones, so the test shows both that the first survives and
    // that the walk doesn't run on.
    const Bytes pack = PackBytes(2, {Stored("good", kHello), c.bad, Stored("after", kHello)});
    DataPack reader;
    ASSERT_TRUE(reader.Open(Write(pack)));
    // The bad head may or may not be listed itself, hence at most two rather than an exact count.
    EXPECT_LE(reader.Entries().size(), 2u) << c.what;
    EXPECT_EQ(UnpackFrom(pack, "good", 64), kHello) << c.what;
    EXPECT_EQ(UnpackFrom(pack, "bad", 64), std::nullopt) << c.what;
  }
  // A negative name length.
  Bytes pack = PackBytes(2, {Stored("good", kHello)});
  // Builds a head by hand: both sizes are 1, then a name length of 0xFFFF, which is -1 as a signed
  // 16-bit number.
  packtest::PutInt(pack, 1, 8);
  packtest::PutInt(pack, 1, 8);
  packtest::PutInt(pack, 0xFFFF, 2);
  pack.push_back('z');
  DataPack reader;
  ASSERT_TRUE(reader.Open(Write(pack)));
  EXPECT_EQ(reader.Entries().size(), 1u);
}

TEST_F(DataPackTest, EntryListIsReadOnTheFirstLookup) {
  // The path is kept because the file is rewritten twice while the reader is open on it.
  const std::string path = Write(PackBytes(2, {Stored("a", kHello)}));
  DataPack reader;
  ASSERT_TRUE(reader.Open(path));
  // Entries added after opening but before the first lookup are seen...
  packtest::WriteBytes(path, PackBytes(2, {Stored("a", kHello), Stored("b", kHello)}));
  Bytes buffer(64);
  EXPECT_TRUE(reader.Unpack("b", buffer.data(), buffer.size()));
  // ...and the list is not read again afterwards.
  packtest::WriteBytes(path, PackBytes(2, {Stored("a", kHello), Stored("b", kHello), Stored("c", kHello)}));
  EXPECT_FALSE(reader.Unpack("c", buffer.data(), buffer.size()));
}

// ---------------------------------------------------------------- writer

Bytes Sample(std::size_t size, int kind, std::uint32_t seed) {
  std::mt19937 random(seed);
  Bytes out(size);
  for (std::size_t i = 0; i < size; ++i) {
    // Kind 0 is noise. Other kinds repeat ten characters but skip one after every 97 bytes: index
    // 96 gives character 6 and index 97 gives character 8. So the text shrinks well without being
    // one endless run.
    out[i] = kind == 0 ? static_cast<std::uint8_t>(random()) : static_cast<std::uint8_t>("tile star "[(i + i / 97) % 10]);
  }
  return out;
}

TEST_F(DataPackTest, WrittenPacksRoundTripInBothFormatsAndBlockSizes) {
  // Covers an empty entry, very short ones, and two names that differ only in case.
  const std::vector<PackSource> sources = {
      {"noise.bin", Sample(5000, 0, 1)},  {"text.txt", Sample(100003, 1, 2)}, {"one", Sample(1, 1, 3)},
      {"none", {}},                       {"two.txt", Sample(2, 1, 4)},       {"Noise.bin", Sample(777, 0, 5)},
  };
  for (int format : {1, 2}) {
    // Block size 1 makes every byte a block of its own, while 1 << 20 puts each of these entries
    // into a single block.
    for (std::int64_t blockSize : {1, 3, 4096, 65536, 1 << 20}) {
      PackOptions options;
      options.format = format;
      options.blockSize = blockSize;
      const std::string path = (dir_ / "written.data").string();
      std::string error;
      ASSERT_TRUE(WritePack(path, sources, options, error)) << error;
      const Bytes bytes = packtest::ReadBytes(path);
      ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 4), format == 2 ? "2zlp" : "1zlp");

      DataPack reader;
      ASSERT_TRUE(reader.Open(path));
      // The empty entry is listed too.
      ASSERT_EQ(reader.Entries().size(), sources.size());
      for (const PackSource& source : sources) {
        const PackEntryInfo* entry = reader.Find(source.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->unpackedSize, static_cast<std::int64_t>(source.data.size()));
        // Coding that doesn't shrink an entry is dropped in favour of the plain bytes, so the
        // stored size never exceeds the original.
        EXPECT_LE(entry->storedSize, entry->unpackedSize) << source.name;
        Bytes buffer(source.data.size());
        EXPECT_EQ(reader.Unpack(source.name, buffer.data(), buffer.size()), source.data.size());
        EXPECT_EQ(buffer, source.data) << source.name << " format " << format << " block " << blockSize;
      }
      // Noise does not shrink and is stored; text shrinks a lot with blocks of some size.
      EXPECT_EQ(reader.Find("noise.bin")->storedSize, 5000);
      // With tiny blocks the cost per block eats the gain, so a strong reduction is only expected
      // from 4096 up.
      if (blockSize >= 4096) {
        EXPECT_LT(reader.Find("text.txt")->storedSize, 100003 / 4);
      }
    }
  }
}

TEST_F(DataPackTest, BlockStreamsOfTinyAndUnevenBlocksRoundTrip) {
  // Packs store such streams only when they shrink, so they are checked here directly.
  for (std::int64_t blockSize : {1, 2, 3, 7, 1000}) {
    // Most pairs leave an uneven end: 1001 bytes in blocks of 3 are 333 full blocks and one of 2
    // bytes.
    for (const Bytes& data : {Sample(1, 1, 1), Sample(2, 0, 2), Sample(1001, 1, 3), Bytes(5000, 9)}) {
      const Bytes stream = PackBlockStream(data, blockSize);
      Bytes out(data.size());
      EXPECT_EQ(UnpackBlockStream(stream.data(), stream.size(), out.data(), out.size()), data.size());
      EXPECT_EQ(out, data) << "block " << blockSize << " size " << data.size();
    }
  }
}

TEST_F(DataPackTest, StoreOnlyStoresEveryEntryAndOutputIsDeterministic) {
  const std::vector<PackSource> sources = {{"text.txt", Sample(20000, 1, 2)}};
  PackOptions options;
  options.storeOnly = true;
  std::string error;
  const std::string path = (dir_ / "stored.data").string();
  ASSERT_TRUE(WritePack(path, sources, options, error));
  DataPack reader;
  ASSERT_TRUE(reader.Open(path));
  // This text would shrink if coded, so an unchanged 20000 shows the option was followed.
  EXPECT_EQ(reader.Find("text.txt")->storedSize, 20000);

  options.storeOnly = false;
  const std::string first = (dir_ / "first.data").string();
  const std::string second = (dir_ / "second.data").string();
  ASSERT_TRUE(WritePack(first, sources, options, error));
  ASSERT_TRUE(WritePack(second, sources, options, error));
  // Equal files mean nothing that varies between calls, such as a time, gets into the pack.
  EXPECT_EQ(packtest::ReadBytes(first), packtest::ReadBytes(second));
}

TEST_F(DataPackTest, WriterRefusesBadOptionsAndNames) {
  std::string error;
  const std::string path = (dir_ / "bad.data").string();
  PackOptions options;
  options.format = 3;
  EXPECT_FALSE(WritePack(path, {{"a", Text("a")}}, options, error));
  // Back to the defaults, so that each attempt has a single fault.
  options = {};
  options.blockSize = 0;
  EXPECT_FALSE(WritePack(path, {{"a", Text("a")}}, options, error));
  options = {};
  EXPECT_FALSE(WritePack(path, {{"", Text("a")}}, options, error));
  // A name length is a signed 16-bit number, at most 32767, so 40000 can't be written.
  EXPECT_FALSE(WritePack(path, {{std::string(40000, 'n'), Text("a")}}, options, error));
  EXPECT_FALSE(error.empty());
  // None of the refusals may leave a file behind, not even a partial one.
  EXPECT_FALSE(std::filesystem::exists(path));
  // A missing folder is an error; the writer doesn't create it.
  EXPECT_FALSE(WritePack((dir_ / "no-such-dir" / "x.data").string(), {{"a", Text("a")}}, options, error));
}

}  // namespace
}  // namespace orl
