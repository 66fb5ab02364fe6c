// The INI-like text format of the preferences and language files.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "persist/TextFile.h"
#include "persist_TempFolder.h"

namespace orl {
namespace {

// Runs TextFile in both directions: text is parsed into entries and read back by group and key,
// and written entries are turned into bytes. Two tables send short texts through Parse,
// SelectGroup and one read; the single tests after them cover group selection, case folding, the
// byte order mark, walking, opening and writing. A read depends on the group selected last, or on
// none after a plain Parse. Writing has its own selection, made with SelectWriteGroup. The last
// tests join both directions by parsing what Bytes returned.
struct IntegerCase {
  // Added to the failure message, because googletest names the cases of a table by index only.
  const char* what;
  std::string file;
  std::int32_t expected;  // Music in group Settings, default 1
};

class TextFileIntegers : public testing::TestWithParam<IntegerCase> {};

TEST_P(TextFileIntegers, ReadsMusicOfSettings) {
  TextFile file;
  file.Parse(GetParam().file);
  file.SelectGroup("Settings");
  // The default 1 differs from the 0 that a value without digits gives, so "Music = abc" (0) can
  // be told from a missing key (1).
  EXPECT_EQ(file.ReadInteger("Music", 1), GetParam().expected) << GetParam().what;
}

// Two cases rest on the width of the result: 4294967297 is 2^32 + 1, so its low 32 bits are 1, and
// 2147483648 is 2^31, whose bits read as INT32_MIN. With duplicate groups the search ends in the
// first one even when the key stands only in the second, so that case gives the default.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFileIntegers,
    testing::Values(
        IntegerCase{"lower-case group and key, no blanks", "[settings]\nmusic=0", 0},
        IntegerCase{"letters read as 0, not the default", "[Settings]\nMusic = abc", 0},
        IntegerCase{"missing key gives the default", "[Settings]\nSounds = 0", 1},
        IntegerCase{"missing group gives the default", "[Other]\nMusic = 0", 1},
        IntegerCase{"key of another group is not found", "[Other]\nMusic = 0\n[Settings]\n", 1},
        IntegerCase{"key before the first group is not in the group", "Music = 0\n[Settings]\n", 1},
        IntegerCase{"first of two keys wins", "[Settings]\nMusic = 0\nMusic = 5", 0},
        IntegerCase{"first of two groups wins", "[Settings]\nMusic = 3\n[SETTINGS]\nMusic = 5", 3},
        IntegerCase{"first group is searched only", "[Settings]\n[Settings]\nMusic = 5", 1},
        IntegerCase{"CR LF line ends", "[Settings]\r\nMusic = 7\r\n", 7},
        IntegerCase{"CR line ends", "[Settings]\rMusic = 7\r", 7},
        IntegerCase{"empty lines between", "\n\n[Settings]\n\r\n\nMusic = 7\n\n", 7},
        IntegerCase{"leading blanks and tabs", "  \t[Settings]\n\t Music \t=\t 9 \t", 9},
        IntegerCase{"negative", "[Settings]\nMusic = -12", -12},
        IntegerCase{"plus sign", "[Settings]\nMusic = +12", 12},
        IntegerCase{"sign without digits", "[Settings]\nMusic = -", 0},
        IntegerCase{"stops at first non-digit", "[Settings]\nMusic = 12abc3", 12},
        IntegerCase{"empty value", "[Settings]\nMusic =", 0},
        IntegerCase{"blank before sign is skipped as value start", "[Settings]\nMusic =   -4", -4},
        IntegerCase{"keeps the low 32 bits", "[Settings]\nMusic = 4294967297", 1},
        IntegerCase{"wraps past the largest int", "[Settings]\nMusic = 2147483648", INT32_MIN},
        IntegerCase{"text after ] is ignored", "[Settings] junk\nMusic = 3", 3},
        IntegerCase{"group without ]", "[Settings\nMusic = 3", 3},
        IntegerCase{"comment lines are not keys", "[Settings]\n; Music = 0\n;Music=0\nMusic = 2", 2},
        IntegerCase{"a line without = is passed over", "[Settings]\nMusic\nMusic = 4", 4},
        IntegerCase{"empty file", "", 1}));

struct TextCase {
  const char* what;
  std::string file;
  std::string expected;  // key K in group G, default "none"
};

class TextFileTexts : public testing::TestWithParam<TextCase> {};

TEST_P(TextFileTexts, ReadsKOfG) {
  TextFile file;
  file.Parse(GetParam().file);
  file.SelectGroup("G");
  // "none" differs from the empty text, so a key with an empty value is distinguishable from a
  // missing key.
  EXPECT_EQ(file.ReadText("K", "none"), GetParam().expected) << GetParam().what;
}

// Without the mark each byte is one Latin-1 character: E7 becomes C3 A7, and the two bytes C3 A7
// become the four bytes C3 83 C2 A7. With the mark the bytes are taken as UTF-8 and come back
// unchanged, apart from invalid ones such as FF. The literals are split before "ais" and "b"
// because a hex escape takes in every hex digit that follows it, and a and b are such digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFileTexts,
    testing::Values(
        TextCase{"blanks around the value are removed", "[G]\nK =  de_DE  ", "de_DE"},
        TextCase{"tabs around the value are removed", "[G]\nK\t=\tde_DE\t", "de_DE"},
        TextCase{"value holds = and ;", "[G]\nK = a=b ; c", "a=b ; c"},
        TextCase{"key name ends before blanks", "[G]\nK   = x", "x"},
        TextCase{"ISO-8859-1 letters", "[G]\nK = Fran\xE7" "ais \xFC\xDF", "Fran\xC3\xA7" "ais \xC3\xBC\xC3\x9F"},
        TextCase{"UTF-8 without the mark reads as Latin-1", "[G]\nK = Fran\xC3\xA7" "ais",
                 "Fran\xC3\x83\xC2\xA7" "ais"},
        TextCase{"UTF-8 with the mark", "\xEF\xBB\xBF[G]\nK = Fran\xC3\xA7" "ais", "Fran\xC3\xA7" "ais"},
        TextCase{"mark then CR LF", "\xEF\xBB\xBF\r\n[G]\r\nK = \xE2\x82\xAC\r\n", "\xE2\x82\xAC"},
        TextCase{"invalid UTF-8 becomes U+FFFD", "\xEF\xBB\xBF[G]\nK = a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        TextCase{"missing key", "[G]\nL = 1", "none"},
        TextCase{"empty value is not the default", "[G]\nK =", ""}));

TEST(TextFile, KeysBeforeTheFirstGroupAreSeenOnlyWithoutGroup) {
  TextFile file;
  file.Parse("K = top\n[G]\nK = inside\n");
  EXPECT_EQ(file.ReadText("K", "none"), "top");
  file.SelectGroup("G");
  EXPECT_EQ(file.ReadText("K", "none"), "inside");
  // Selecting a group that does not exist must neither keep G selected nor fall back to the keys
  // at the top.
  file.SelectGroup("missing");
  EXPECT_EQ(file.ReadText("K", "none"), "none");
  file.SelectNoGroup();
  EXPECT_EQ(file.ReadText("K", "none"), "top");
}

TEST(TextFile, OnlyAsciiLettersFoldCase) {
  TextFile file;
  // The mark makes C3 84 one letter, a capital A with diaeresis. Its small form is C3 A4.
  file.Parse("\xEF\xBB\xBF[g\xC3\x84]\n\xC3\x84 = 1\n");
  // G finds g, while the accented letter matches because its bytes are equal.
  file.SelectGroup("G\xC3\x84");
  EXPECT_EQ(file.ReadText("\xC3\x84", "none"), "1");
  EXPECT_EQ(file.ReadText("\xC3\xA4", "none"), "none");
  // The small accented letter names another group, so even the key spelled as in the file is not
  // found.
  file.SelectGroup("G\xC3\xA4");
  EXPECT_EQ(file.ReadText("\xC3\x84", "none"), "none");
}

TEST(TextFile, MarkOfThreeBytesAloneIsAnEmptyFileButTwoBytesAreLatin1) {
  TextFile file;
  file.Parse("\xEF\xBB\xBF");
  EXPECT_TRUE(file.Entries().empty());
  file.Parse("\xEF\xBB");
  ASSERT_EQ(file.Entries().size(), 0u);  // "ï»" is a line without "="
  // EF BB is not the whole mark, so both bytes belong to the key name: EF becomes C3 AF and BB
  // becomes C2 BB.
  file.Parse("\xEF\xBB=1");
  ASSERT_EQ(file.Entries().size(), 1u);
  EXPECT_EQ(file.Entries()[0].name, "\xC3\xAF\xC2\xBB");
}

TEST(TextFile, WalkVisitsEveryKeyUnderAGroupInFileOrder) {
  TextFile file;
  // Lost stands before the first group, the note is a comment and [B] has no keys, so none of them
  // is visited. The second [A] is visited, although a lookup by key would stop at the first one.
  file.Parse("Lost = 0\n; note\n[A]\nOne = 1 \nTwo = x=y\n[B]\n[A]\nOne = again\n");
  std::vector<std::tuple<std::string, std::string, std::string>> seen;
  file.WalkKeys([&](const std::string& g, const std::string& k, const std::string& v) {
    seen.emplace_back(g, k, v);
  });
  const std::vector<std::tuple<std::string, std::string, std::string>> expected = {
      {"A", "One", "1"}, {"A", "Two", "x=y"}, {"A", "One", "again"}};
  EXPECT_EQ(seen, expected);
}

TEST(TextFile, OpenReadsAFileAndFailsForMissingOnesAndFolders) {
  test::TempFolder folder;
  test::WriteBytes(folder.File("a.prefs"), "[G]\r\nK = 1\r\n");
  TextFile file;
  ASSERT_TRUE(file.Open(folder.File("a.prefs")));
  // Group and key are given in the other case on purpose: folding holds for opened files as for
  // parsed text.
  file.SelectGroup("g");
  EXPECT_EQ(file.ReadInteger("k", 0), 1);
  EXPECT_FALSE(file.Open(folder.File("missing.prefs")));
  EXPECT_FALSE(file.Open(folder.Dir()));
}

TEST(TextFile, WritesMarkLineFeedAndEntriesExactly) {
  TextFile file;
  file.AddComment("Orlimen Preferences");
  file.SelectWriteGroup("Settings");
  file.WriteText("Language", "de_DE");
  file.WriteInteger("Music", 1);
  file.WriteInteger("Volume", -5);
  file.SelectWriteGroup("Other");
  file.WriteText("Empty", "");
  // Finds the group written as [Settings], whose first spelling stays in the output.
  file.SelectWriteGroup("settings");
  file.WriteInteger("Sounds", 0);    // joins the existing group, after its keys
  file.WriteInteger("Music", 0);     // replaces the value in place
  // The mark has a line feed of its own, so the first line looks empty. An empty value still
  // leaves the blank after the equals sign.
  EXPECT_EQ(file.Bytes(),
            "\xEF\xBB\xBF\n"
            "; Orlimen Preferences\n"
            "[Settings]\n"
            "Language = de_DE\n"
            "Music = 0\n"
            "Volume = -5\n"
            "Sounds = 0\n"
            "[Other]\n"
            "Empty = \n");
}

TEST(TextFile, WrittenTextsCannotBreakIntoNewLines) {
  TextFile file;
  file.SelectWriteGroup("G");
  // Written unchanged, this value would end its line and start a group [X] with a key L.
  file.WriteText("K", "a\r\n[X]\nL = 1");
  const std::string bytes = file.Bytes();
  // Only CR is searched for, since LF ends each regular line.
  EXPECT_EQ(bytes.find('\r'), std::string::npos);
  TextFile back;
  back.Parse(bytes);
  back.SelectGroup("X");
  // Reading back is the real proof: no line of the output may be taken for the group X.
  EXPECT_EQ(back.ReadText("L", "none"), "none");
}

TEST(TextFile, WrittenFileReadsBackTheSameValues) {
  // Each value could be cut or changed on the way: "a = b" must split at its first equals sign
  // only, and a semicolon opens a comment only at the start of a line. The accented text needs the
  // mark that Bytes puts in front.
  const std::vector<std::pair<std::string, std::string>> values = {
      {"Plain", "abc"}, {"Accents", "Fran\xC3\xA7" "ais \xE2\x82\xAC"}, {"Equals", "a = b"},
      {"Semicolon", "x; y"}, {"Empty", ""}, {"Number", "-2147483648"}};
  TextFile out;
  out.AddComment("c");
  out.SelectWriteGroup("G");
  for (const auto& [key, value] : values) out.WriteText(key, value);
  TextFile in;
  in.Parse(out.Bytes());
  in.SelectGroup("G");
  for (const auto& [key, value] : values) EXPECT_EQ(in.ReadText(key, "none"), value) << key;
  // The smallest int was written as text and must be read without overflow.
  EXPECT_EQ(in.ReadInteger("Number", 0), INT32_MIN);
}

}  // namespace
}  // namespace orl
