// Language files in a folder or a zip archive, the list of languages in the
// maps' walk order, and the key-to-text map.
#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "persist/BucketMap.h"
#include "persist/Languages.h"
#include "persist_TempFolder.h"
#include "support/FifoGuard.h"

namespace orl {
namespace {

namespace fs = std::filesystem;

// Builds language sources, reads them with ScanLanguages and LoadLanguage, and checks what a
// Languages object then holds. A source is either a folder of .language files or a zip written
// with libarchive. Scanning shows in LanguageList, which DisplayNames and Ids turn into plain
// string vectors, and loading shows in Text. LanguageFile gives the usual file bytes: a UTF-8 byte
// order mark, the header group with name and version, then the given texts. The Languages object
// keeps its state from call to call, so the order of calls within a test matters.
std::string LanguageFile(const std::string& displayName, const std::string& texts = "") {
  return "\xEF\xBB\xBF[LANGUAGE FILE]\ntLangFileNAME = " + displayName +
         "\ntLangFileVERSION = 1\n[TEXTS]\n" + texts;
}

// For a regular file, bytes is the content; for a symbolic link it is the link's target, and for a
// folder it goes unused. The default type lets ordinary files be written as just a name and bytes.
struct ZipEntry {
  std::string name;
  std::string bytes;
  unsigned type = AE_IFREG;
};

// Writes the entries in the given order, replacing an archive already at path. The return type has
// to be void, because ASSERT_EQ leaves the function with a plain return; the calling test then
// runs on.
void WriteZip(const std::string& path, const std::vector<ZipEntry>& entries) {
  archive* a = archive_write_new();
  archive_write_set_format_zip(a);
  ASSERT_EQ(archive_write_open_filename(a, path.c_str()), ARCHIVE_OK);
  for (const ZipEntry& e : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, e.name.c_str());
    archive_entry_set_filetype(entry, e.type);
    archive_entry_set_perm(entry, 0644);
    if (e.type == AE_IFLNK) archive_entry_set_symlink(entry, e.bytes.c_str());
    // Links and folders have no data after their header, so their size is 0, even though a link
    // has a target in bytes.
    archive_entry_set_size(entry, e.type == AE_IFREG ? static_cast<la_int64_t>(e.bytes.size()) : 0);
    archive_write_header(a, entry);
    if (e.type == AE_IFREG) archive_write_data(a, e.bytes.data(), e.bytes.size());
    archive_entry_free(entry);
  }
  // Closing writes the zip's central directory, so the file is a complete archive only after this
  // call.
  archive_write_close(a);
  archive_write_free(a);
}

std::vector<std::string> DisplayNames(const Languages& languages) {
  std::vector<std::string> names;
  for (const LanguageListEntry& entry : languages.LanguageList) names.push_back(entry.DisplayName);
  return names;
}

// Keeps the order of the list, so a test can check the order itself; where order is not the point,
// the caller sorts the result.
std::vector<std::string> Ids(const Languages& languages) {
  std::vector<std::string> ids;
  for (const LanguageListEntry& entry : languages.LanguageList) ids.push_back(entry.Id);
  return ids;
}

TEST(LanguageHash, SumsUtf16CodeUnits) {
  EXPECT_EQ(HashKey(""), 0u);
  EXPECT_EQ(HashKey("tMenuQUIT"), 2815566050u);
  // The two bytes C3 A7 are one UTF-16 code unit. The literal is split because the "a" of "ais"
  // would otherwise be read as one more digit of the hex escape.
  EXPECT_EQ(HashKey("Fran\xC3\xA7" "ais"), 3089748349u);
  // The last four bytes are U+1F600, which counts as the two code units D83D and DE00, so this
  // text has six units in all.
  EXPECT_EQ(HashKey("\xC3\x9Cn\xC3\xAF \xF0\x9F\x98\x80"), 2512800774u);  // surrogate pair
}

// The list runs by rising bucket: 381, 472, 472, 507. "Deutsch" and "Bbx" share bucket 472, where
// the one read later comes first, so c stands before b. This expects the files to be read in the
// order of their names.
TEST(Languages, FolderListsLanguagesInBucketOrderNewestFirst) {
  test::TempFolder folder;
  const std::string source = folder.File("Orlimen.languages");
  fs::create_directory(source);
  // Buckets: "English (UK)" 507, "Deutsch" 472, "Bbx" 472, "Français" 381.
  test::WriteBytes(source + "/a.language", LanguageFile("English (UK)"));
  test::WriteBytes(source + "/b.language", LanguageFile("Deutsch"));
  test::WriteBytes(source + "/c.language", LanguageFile("Bbx"));
  // This file has no byte order mark and writes the ç as the single ISO-8859-1 byte E7. The list
  // must still hold it as UTF-8, C3 A7.
  test::WriteBytes(source + "/d.language", "[LANGUAGE FILE]\ntLangFileNAME = Fran\xE7" "ais\n");
  // The next three must stay out of the list: the extension is matched in lower case only, another
  // extension does not count, and a folder is no language file whatever its name.
  test::WriteBytes(source + "/e.LANGUAGE", LanguageFile("Capitals"));
  test::WriteBytes(source + "/notes.txt", LanguageFile("Notes"));
  fs::create_directory(source + "/f.language");

  Languages languages;
  ASSERT_EQ(ScanLanguages(languages, source), 1);
  EXPECT_EQ(DisplayNames(languages),
            (std::vector<std::string>{"Fran\xC3\xA7" "ais", "Bbx", "Deutsch", "English (UK)"}));
  EXPECT_EQ(Ids(languages), (std::vector<std::string>{"d", "c", "b", "a"}));
  // Positions count from 0, so in d, c, b, a the id b is at 2 and a at 3. An id that is not listed
  // also gives 0, the position of the first entry, so 0 alone does not tell a hit from a miss.
  EXPECT_EQ(LanguageIndex(languages, "b"), 2);
  EXPECT_EQ(LanguageIndex(languages, "a"), 3);
  EXPECT_EQ(LanguageIndex(languages, "e"), 0);
  EXPECT_EQ(LanguageIndex(languages, "A"), 0);
}

// The display name is the key of the list: x and y both say "Same" and share one entry, which
// takes the id of y, the later one. Three files thus give two entries.
TEST(Languages, SameDisplayNameTwiceKeepsTheIdReadLast) {
  test::TempFolder folder;
  const std::string source = folder.File("Orlimen.languages");
  fs::create_directory(source);
  test::WriteBytes(source + "/x.language", LanguageFile("Same"));
  test::WriteBytes(source + "/y.language", LanguageFile("Same"));
  // Without a name the file is still listed, under an empty display name.
  test::WriteBytes(source + "/z.language", "[TEXTS]\ntMenuQUIT = Q\n");  // no header group
  Languages languages;
  ASSERT_EQ(ScanLanguages(languages, source), 1);
  ASSERT_EQ(languages.LanguageList.size(), 2u);
  EXPECT_EQ(languages.LanguageList[0].DisplayName, "");  // bucket 0
  EXPECT_EQ(languages.LanguageList[0].Id, "z");
  EXPECT_EQ(languages.LanguageList[1].DisplayName, "Same");
  EXPECT_EQ(languages.LanguageList[1].Id, "y");
}

TEST(Languages, MissingOrEmptySourceListsNothing) {
  test::TempFolder folder;
  Languages languages;
  // The same object goes through a missing source, an empty file and a file that is no archive.
  // Each gives 0, and the list is still empty at the end.
  EXPECT_EQ(ScanLanguages(languages, folder.File("Orlimen.languages")), 0);
  test::WriteBytes(folder.File("Orlimen.languages"), "");
  EXPECT_EQ(ScanLanguages(languages, folder.File("Orlimen.languages")), 0);
  EXPECT_EQ(LoadLanguage(languages, folder.File("Orlimen.languages"), "en_GB"), 0);
  test::WriteBytes(folder.File("Orlimen.languages"), "this is not a zip archive");
  EXPECT_EQ(ScanLanguages(languages, folder.File("Orlimen.languages")), 0);
  EXPECT_EQ(LoadLanguage(languages, folder.File("Orlimen.languages"), "en_GB"), 0);
  EXPECT_TRUE(languages.LanguageList.empty());
  EXPECT_EQ(LanguageIndex(languages, "en_GB"), 0);
}

// A source that is neither a folder nor a regular file is unreadable, and a
// FIFO is never waited for: as the source itself, or as a language file.
TEST(Languages, AFifoIsUnreadableAndNeverWaitedFor) {
  test::TempFolder folder;
  const std::string source = folder.File("Orlimen.languages");
  ASSERT_TRUE(test::MakeFifo(source));
  Languages languages;
  // Opening a FIFO for reading normally blocks until something opens it for writing. The call
  // therefore goes through ReadWithoutWriter, whose result carries a waited flag beside the return
  // value.
  auto scanned = test::ReadWithoutWriter(source, [&] { return ScanLanguages(languages, source); });
  EXPECT_FALSE(scanned.waited);
  EXPECT_EQ(scanned.result, 0);
  auto loaded = test::ReadWithoutWriter(source, [&] { return LoadLanguage(languages, source, "en_GB"); });
  EXPECT_FALSE(loaded.waited);
  EXPECT_EQ(loaded.result, 0);
  EXPECT_TRUE(languages.LanguageList.empty());

  // The same path now becomes a folder, so the FIFO has to go first.
  fs::remove(source);
  fs::create_directory(source);
  test::WriteBytes(source + "/en_GB.language", LanguageFile("English", "tMenuQUIT = QUIT\n"));
  ASSERT_TRUE(test::MakeFifo(source + "/de_DE.language"));
  scanned = test::ReadWithoutWriter(source + "/de_DE.language",
                                    [&] { return ScanLanguages(languages, source); });
  EXPECT_FALSE(scanned.waited);
  // One unreadable file does not end the scan; the regular file beside it is still listed.
  EXPECT_EQ(Ids(languages), (std::vector<std::string>{"en_GB"}));
  loaded = test::ReadWithoutWriter(source + "/de_DE.language",
                                   [&] { return LoadLanguage(languages, source, "de_DE"); });
  EXPECT_FALSE(loaded.waited);
  EXPECT_EQ(loaded.result, 0);
  // The scan has read en_GB.language, but only for the list: its QUIT must not reach the text map,
  // and the failed load adds nothing either.
  EXPECT_EQ(languages.Text("tMenuQUIT"), "");
}

TEST(Languages, LoadingFillsTheMapFromEveryGroup) {
  test::TempFolder folder;
  const std::string source = folder.File("Orlimen.languages");
  fs::create_directory(source);
  // The byte order mark must be the very first bytes of the file, so substr(3) cuts off the one
  // LanguageFile adds and a new one goes before the line that precedes any group.
  test::WriteBytes(source + "/en_GB.language",
                   "\xEF\xBB\xBFtMenuHELP = before any group\n" +
                       LanguageFile("English", "tMenuQUIT = QUIT\ntMenuSTART = first\n"
                                               "tmenuhelp = lower case\n[MORE]\n"
                                               "tMenuSTART = second\ntGetReadyLEVEL =  a = b  \n")
                           .substr(3));
  Languages languages;
  ASSERT_EQ(LoadLanguage(languages, source, "en_GB"), 1);
  EXPECT_EQ(languages.Text("tMenuQUIT"), "QUIT");
  // Groups do not keep their keys apart: the value in [MORE] replaces the one in [TEXTS], as the
  // later one wins.
  EXPECT_EQ(languages.Text("tMenuSTART"), "second");
  // Only the first "=" divides key from value. Blanks around the value go, those inside stay.
  EXPECT_EQ(languages.Text("tGetReadyLEVEL"), "a = b");
  EXPECT_EQ(languages.Text("tMenuHELP"), "");  // only written in lower case or before a group
  EXPECT_EQ(languages.Text("tmenuhelp"), "lower case");
  EXPECT_EQ(languages.Text("tLangFileNAME"), "English");
  EXPECT_EQ(languages.Text("tLangFileVERSION"), "1");
  EXPECT_EQ(languages.Text("tNoSuchKey"), "");
  EXPECT_EQ(LoadLanguage(languages, source, "de_DE"), 0);
  // This path leads back to the en_GB file that was just loaded, so the 0 comes from refusing the
  // id and not from a file that is missing.
  EXPECT_EQ(LoadLanguage(languages, source, "../Orlimen.languages/en_GB"), 0);
}

TEST(Languages, SecondLanguageKeepsTextsItLacks) {
  test::TempFolder folder;
  const std::string source = folder.File("Orlimen.languages");
  fs::create_directory(source);
  test::WriteBytes(source + "/en_GB.language", LanguageFile("English", "tMenuQUIT = QUIT\ntMenuHELP = HELP\n"));
  test::WriteBytes(source + "/de_DE.language", LanguageFile("Deutsch", "tMenuHELP = HILFE\n"));

  // An object of its own shows that de_DE has no tMenuQUIT, so the QUIT found further down can
  // only stem from en_GB, loaded before it.
  Languages fresh;
  ASSERT_EQ(LoadLanguage(fresh, source, "de_DE"), 1);
  EXPECT_EQ(fresh.Text("tMenuQUIT"), "");

  Languages languages;
  ASSERT_EQ(LoadLanguage(languages, source, "en_GB"), 1);
  ASSERT_EQ(LoadLanguage(languages, source, "de_DE"), 1);
  EXPECT_EQ(languages.Text("tMenuQUIT"), "QUIT");
  EXPECT_EQ(languages.Text("tMenuHELP"), "HILFE");
}

// A caller may hold on to the reference that Text returns. After 5000 more keys it must still be
// the same string at the same address, which rules out storage that moves its values as it grows.
TEST(Languages, TextsStayValidWhileTheMapGrows) {
  Languages languages;
  const std::string& first = languages.Text("tFirst");
  for (int i = 0; i < 5000; ++i) languages.Text("tKey" + std::to_string(i));
  EXPECT_EQ(first, "");
  EXPECT_EQ(&first, &languages.Text("tFirst"));
}

// Puts the archive one level down, in game/, so that an entry named "../evil.language" would land
// in the test's own folder if it were ever unpacked, where ExpectNoFileWritten can notice it.
class LanguageArchive : public testing::Test {
 protected:
  void SetUp() override {
    game_ = folder_.Dir() + "game/";
    fs::create_directory(game_);
    source_ = game_ + "Orlimen.languages";
    // Only the first and the last entry are languages to be listed. The eight between them are
    // refused, and de_DE is found only if reading goes on past them.
    WriteZip(source_, {
                          {"en_GB.language", LanguageFile("English", "tMenuQUIT = QUIT\n")},
                          {"../evil.language", LanguageFile("Evil", "tMenuQUIT = EVIL\n")},
                          {"../../evil.language", LanguageFile("Evil2")},
                          {"sub/x.language", LanguageFile("Sub")},
                          {"/abs.language", LanguageFile("Absolute")},
                          {"CAPS.LANGUAGE", LanguageFile("Capitals")},
                          {"link.language", "en_GB.language", AE_IFLNK},
                          {"folder.language/", "", AE_IFDIR},
                          {"readme.txt", LanguageFile("Readme")},
                          {"de_DE.language", LanguageFile("Deutsch", "tMenuQUIT = BEENDEN\n")},
                      });
  }

  // Nothing may appear anywhere an entry's name could point to.
  void ExpectNoFileWritten() {
    // The test's folder holds just game/, and game/ just the archive. An unpacked
    // "../evil.language" would raise the first count to 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Dir()), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(game_), fs::directory_iterator()), 1);
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "evil.language"));
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "sub" / "x.language"));
    EXPECT_FALSE(fs::exists("/abs.language"));
  }

  test::TempFolder folder_;
  std::string game_;
  std::string source_;
};

TEST_F(LanguageArchive, ListsOnlyLanguageFilesAtTheRoot) {
  Languages languages;
  ASSERT_EQ(ScanLanguages(languages, source_), 1);
  std::vector<std::string> ids = Ids(languages);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"de_DE", "en_GB"}));
  ExpectNoFileWritten();
}

TEST_F(LanguageArchive, LoadsOneEntryAndNothingElse) {
  Languages languages;
  ASSERT_EQ(LoadLanguage(languages, source_, "de_DE"), 1);
  EXPECT_EQ(languages.Text("tMenuQUIT"), "BEENDEN");
  // Each of these ids points at an entry the archive really has, so 0 means that the entry or id
  // was refused, not that nothing was there.
  EXPECT_EQ(LoadLanguage(languages, source_, "../evil"), 0);
  EXPECT_EQ(LoadLanguage(languages, source_, "sub/x"), 0);
  EXPECT_EQ(LoadLanguage(languages, source_, "CAPS"), 0);
  EXPECT_EQ(LoadLanguage(languages, source_, "link"), 0);
  // Neither EVIL nor the English text behind the link has replaced what the successful load put
  // in.
  EXPECT_EQ(languages.Text("tMenuQUIT"), "BEENDEN");
  ExpectNoFileWritten();
}

TEST_F(LanguageArchive, OversizedEntryIsSkipped) {
  // Replaces the fixture's archive. The big entry has 5 MiB of blanks as its texts and comes
  // first, so the scan must pass over it to reach en_GB.
  WriteZip(source_, {{"big.language", LanguageFile("Big", std::string(5 * 1024 * 1024, ' '))},
                     {"en_GB.language", LanguageFile("English")}});
  Languages languages;
  ASSERT_EQ(ScanLanguages(languages, source_), 1);
  EXPECT_EQ(Ids(languages), (std::vector<std::string>{"en_GB"}));
  EXPECT_EQ(LoadLanguage(languages, source_, "big"), 0);
}

}  // namespace
}  // namespace orl
