// orlimen-pack as a program: round trips through create, list and extract,
// packs built by hand, and clean failures.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "pack_test_bytes.h"

namespace {

using orl::packtest::BlockBuilder;
using orl::packtest::Bytes;
using orl::packtest::PackBytes;
using orl::packtest::Stored;
using orl::packtest::StreamBytes;
using orl::packtest::Streamed;
using orl::packtest::Text;

// Runs the built tool as a separate process through the shell and judges it by exit status,
// standard output and standard error. The fixture gives each test a temporary folder, where File
// places inputs and Run captures both streams before returning them in a Result. The tests compare
// round trips with the original bytes, read packs assembled byte by byte, and check that bad input
// ends in an orderly failure.
struct Result {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

class PackToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep tests that run at the same time out of each
    // other's folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("orl-packtool-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Returns the full path, so the result can go straight into an argument list.
  std::string File(const std::string& name, const Bytes& bytes) const {
    orl::packtest::WriteBytes(Path(name), bytes);
    return Path(name);
  }

  // Makes one shell word of any text. A single quote cannot stand inside single quotes, so it
  // closes them, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
  static std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
  }

  // Each call overwrites the captured "stdout" and "stderr" files in the test folder, so tests
  // must not use those names for their own files.
  Result Run(const std::vector<std::string>& args) const {
    std::string command = Quote(ORL_PACK_TOOL);
    for (const std::string& arg : args) command += " " + Quote(arg);
    command += " >" + Quote(Path("stdout")) + " 2>" + Quote(Path("stderr"));
    const int raw = std::system(command.c_str());
    Result result;
    // The exit status has meaning only after a normal exit; otherwise the -1 stays and fails the
    // checks on status.
    if (raw != -1 && WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
    const Bytes out = orl::packtest::ReadBytes(Path("stdout"));
    const Bytes err = orl::packtest::ReadBytes(Path("stderr"));
    result.out.assign(out.begin(), out.end());
    result.err.assign(err.begin(), err.end());
    return result;
  }

  // Every failure: a normal exit with a non-zero status and a message.
  void ExpectCleanFailure(const std::vector<std::string>& args) const {
    std::string shown;
    for (const std::string& arg : args) shown += arg + " ";
    const Result r = Run(args);
    // Greater than zero rules out both success and the -1 of an abnormal end.
    EXPECT_GT(r.status, 0) << shown;
    // The shell itself returns 127 with a message when it cannot find the command, which would
    // otherwise pass as a clean failure.
    EXPECT_NE(r.status, 127) << "tool not found: " << ORL_PACK_TOOL;
    EXPECT_FALSE(r.err.empty()) << shown;
  }

  std::filesystem::path dir_;
};

// Gives the same bytes on every run, since the standard fixes the sequence of mt19937 for a seed.
// Without noise the seed has no effect: the index steps by 3 through 12 letters, so "brre"
// repeats, and every 50 bytes the start shifts by one letter.
Bytes Sample(std::size_t size, bool noisy, std::uint32_t seed) {
  std::mt19937 random(seed);
  Bytes out(size);
  for (std::size_t i = 0; i < size; ++i) {
    out[i] = noisy ? static_cast<std::uint8_t>(random()) : static_cast<std::uint8_t>("board rises "[(i * 3 + i / 50) % 12]);
  }
  return out;
}

// Packs the same four entries under each set of options, then checks the list and extracts every
// entry. The inputs are a repetitive text, noise, one long run and an empty file.
TEST_F(PackToolTest, CreateListExtractRoundTrips) {
  const Bytes text = Sample(50001, false, 1);
  const Bytes noise = Sample(3001, true, 2);
  const Bytes run(10007, 'z');
  const std::string textFile = File("words.txt", text);
  const std::string noiseFile = File("noise.bin", noise);
  const std::string runFile = File("run", run);
  const std::string emptyFile = File("empty", {});
  struct Variant {
    std::vector<std::string> options;
    bool runShrinks;  // blocks of 1 byte never shrink, so they are stored
  };
  // Block sizes range from one byte to more than any input. At 4096 the run of 10007 bytes takes
  // two full blocks and one of 1815; at 1000000000 each input fits in a single block.
  const Variant variants[] = {
      {{}, true},
      {{"--format", "1"}, true},
      {{"--format", "2", "--block-size", "1"}, false},
      {{"--format", "1", "--block-size", "7"}, true},
      {{"--block-size", "4096"}, true},
      {{"--block-size", "1000000000"}, true},
      {{"--store"}, false},
      {{"--format", "1", "--store"}, false},
  };
  for (const Variant& v : variants) {
    std::string shown;
    for (const std::string& option : v.options) shown += option + " ";
    std::vector<std::string> args = {"create", Path("out.data")};
    args.insert(args.end(), v.options.begin(), v.options.end());
    // Mixes explicit names with bare paths, which are listed by file name. The run goes last
    // because the size check after the loop reads the last line.
    args.insert(args.end(), {"Words=" + textFile, noiseFile, "nothing=" + emptyFile, runFile});
    const Result created = Run(args);
    ASSERT_EQ(created.status, 0) << created.err;

    const Result listed = Run({"list", Path("out.data")});
    ASSERT_EQ(listed.status, 0) << listed.err;
    std::istringstream lines(listed.out);
    std::string name;
    long long unpacked = 0;
    long long stored = 0;
    const std::pair<const char*, long long> expected[] = {{"Words", 50001}, {"noise.bin", 3001}, {"nothing", 0}, {"run", 10007}};
    for (const auto& [expectedName, expectedSize] : expected) {
      // Reading by white space works because none of these names contains any.
      ASSERT_TRUE(lines >> name >> unpacked >> stored) << shown;
      EXPECT_EQ(name, expectedName);
      EXPECT_EQ(unpacked, expectedSize);
      // Even noise must not take more room in the pack than it does unpacked.
      EXPECT_LE(stored, unpacked);
    }
    // One more name would mean an extra line in the list.
    EXPECT_FALSE(lines >> name);
    // The last line is the run.
    if (v.runShrinks) {
      // For 10007 bytes the bound is 6671 in whole numbers.
      EXPECT_LT(stored, unpacked * 2 / 3) << shown;
    } else {
      EXPECT_EQ(stored, unpacked) << shown;
    }

    const Result toStdout = Run({"extract", Path("out.data"), "Words"});
    ASSERT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_EQ(Bytes(toStdout.out.begin(), toStdout.out.end()), text) << shown;
    const Result runOut = Run({"extract", Path("out.data"), "run"});
    EXPECT_EQ(Bytes(runOut.out.begin(), runOut.out.end()), run) << shown;
    ASSERT_EQ(Run({"extract", Path("out.data"), "noise.bin", "-o", Path("back.bin")}).status, 0);
    EXPECT_EQ(orl::packtest::ReadBytes(Path("back.bin")), noise);
    const Result empty = Run({"extract", Path("out.data"), "nothing"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_TRUE(empty.out.empty());
  }
}

TEST_F(PackToolTest, ReadsHandBuiltPacksOfBothFormats) {
  // Blocks of 6 bytes, the last one shorter.
  const Bytes stream = StreamBytes(14, 6,
                                   {BlockBuilder('s').Literals("tars!").Get(),
                                    BlockBuilder('a').Literal('b').Match(4, 2).Get(), BlockBuilder('?').Literal('?').Get()});
  for (int format : {1, 2}) {
    const std::string pack =
        File("hand.data", PackBytes(format, {Stored("plain.txt", Text("just bytes")), Streamed("coded", 14, stream)}));
    const Result listed = Run({"list", pack});
    ASSERT_EQ(listed.status, 0) << listed.err;
    // The last column counts the whole stream as stored, not just the letters in its blocks.
    EXPECT_EQ(listed.out, "plain.txt\t10\t10\ncoded\t14\t" + std::to_string(stream.size()) + "\n");
    EXPECT_EQ(Run({"extract", pack, "plain.txt"}).out, "just bytes");
    const Result coded = Run({"extract", pack, "coded"});
    EXPECT_EQ(coded.status, 0) << coded.err;
    EXPECT_EQ(coded.out, "stars!ababab??") << format;
  }
}

TEST_F(PackToolTest, EveryErrorEndsWithAMessageAndNoCrash) {
  const std::string text = File("a.txt", Text("some text to pack"));
  const std::string notPack = File("not.data", Text("PK\x03\x04 not a pack at all"));
  // Eight bytes in blocks of 4 need two blocks, but there is only one, and its match of 30 runs
  // far past the block's end.
  Bytes damaged = PackBytes(2, {Streamed("x", 8, StreamBytes(8, 4, {BlockBuilder('a').Match(30, 1).Get()}))});
  const std::string damagedPack = File("damaged.data", damaged);
  // Declares the largest 64-bit size over four stored bytes; the tool must report it rather than
  // try to allocate that much.
  const std::string huge = File("huge.data", PackBytes(2, {{"x", INT64_MAX, 4, Text("abcd")}}));
  const std::string good = Path("good.data");
  // Must succeed, or the extract cases below would fail for want of a pack and prove nothing.
  ASSERT_EQ(Run({"create", good, text}).status, 0);

  ExpectCleanFailure({});
  ExpectCleanFailure({"explode"});
  ExpectCleanFailure({"create"});
  ExpectCleanFailure({"create", Path("o.data"), Path("missing.txt")});
  ExpectCleanFailure({"create", Path("o.data"), dir_.string()});
  ExpectCleanFailure({"create", Path("o.data"), "--format", "3", text});
  ExpectCleanFailure({"create", Path("o.data"), "--format"});
  ExpectCleanFailure({"create", Path("o.data"), "--block-size", "0", text});
  ExpectCleanFailure({"create", Path("o.data"), "--block-size", "-5", text});
  // Twenty digits, over the eighteen that the number parser accepts.
  ExpectCleanFailure({"create", Path("o.data"), "--block-size", "99999999999999999999", text});
  ExpectCleanFailure({"create", Path("o.data"), "--fast", text});
  ExpectCleanFailure({"create", Path("o.data"), "=" + text});
  ExpectCleanFailure({"create", Path("o.data"), "name="});
  // The bare path is already named "a.txt", so the explicit name repeats it.
  ExpectCleanFailure({"create", Path("o.data"), text, "a.txt=" + text});
  ExpectCleanFailure({"create", Path("no-dir/o.data"), text});
  ExpectCleanFailure({"list"});
  ExpectCleanFailure({"list", Path("missing.data")});
  ExpectCleanFailure({"list", notPack});
  ExpectCleanFailure({"extract", good});
  // Differs from the stored name only in case, so names must match exactly.
  ExpectCleanFailure({"extract", good, "A.TXT"});
  ExpectCleanFailure({"extract", good, "a.txt", "-o"});
  ExpectCleanFailure({"extract", notPack, "a.txt"});
  ExpectCleanFailure({"extract", damagedPack, "x"});
  ExpectCleanFailure({"extract", huge, "x"});
  ExpectCleanFailure({"extract", good, "a.txt", "-o", Path("no-dir/out")});
  // One check covers all the failed creates aimed at this path: none may leave a pack behind.
  EXPECT_FALSE(std::filesystem::exists(Path("o.data")));
}

}  // namespace
