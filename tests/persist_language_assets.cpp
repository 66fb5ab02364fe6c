// The game's own language files: every key the game looks up is there, in
// every language, with its placeholders, and the labels stay short.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "persist/Languages.h"
#include "persist/TextFile.h"
#include "persist_TempFolder.h"

namespace orl {
namespace {

const std::string kFolder = std::string(ORL_SOURCE_DIR) + "/assets/languages";

const std::vector<std::string> kLanguages = {"de_DE", "en_GB", "es_ES", "fr_FR",
                                             "it_IT", "nl_NL", "pl_PL", "pt_BR"};

const std::vector<std::string> kKeys = {
    "tErrorERROR", "tErrorSUBSYSTEM", "tErrorSCREEN", "tErrorASSET",
    "tMenuTITLE", "tMenuSTART", "tMenuQUICKGAME", "tMenuSETTINGS", "tMenuHELP", "tMenuCREDITS",
    "tMenuQUIT", "tLevelSelectTITLE",
    "tQuickGameTITLE", "tQuickGameEASY", "tQuickGameMEDIUM", "tQuickGameHARD", "tQuickGameINSANE",
    "tSettingsTITLE", "tSettingsMUSIC", "tSettingsSOUNDFX", "tSettingsSCREENMODE",
    "tSettingsRESOLUTION", "tSettingsLANGUAGE", "tSettingsON", "tSettingsOFF",
    "tSettingsFULLSCREEN", "tSettingsWINDOWED", "tSettingsBORDERLESS",
    "tHelpTITLE", "tHelpTEXT01", "tHelpTEXT02", "tHelpTEXT03", "tHelpTEXT04", "tHelpTEXT05",
    "tCreditsTITLE", "tCreditsCODEDESIGN", "tCreditsGFX", "tCreditsMUSIC", "tCreditsSOUNDFX",
    "tCreditsFONT", "tQuitTITLE", "tQuitQUESTION",
    "tInGameTITLE", "tInGameRESUME", "tInGameRESTART", "tInGameQUIT",
    "tGetReadyTITLE", "tGetReadyLEVEL", "tGetReadyEASY", "tGetReadyMEDIUM", "tGetReadyHARD",
    "tGetReadyINSANE", "tGuiLevelEASY", "tGuiLevelMEDIUM", "tGuiLevelHARD", "tGuiLevelINSANE",
    "tFinishedSUCCESS", "tFinishedGOODJOB", "tFinishedNOTBAD", "tFinishedTHEEND", "tFinishedTILES",
    "tFinishedNEXT", "tFinishedRETRY", "tFinishedMENU",
    "tGcCONGRATULATIONS", "tGcGAMECOMPLETE", "tGcSTARSCOLLECTED", "tGcSTARS",
    "tGcCONTINUEPALYING", "tGcGETALL", "tLangFileNAME"};

// Labels drawn on the 1030-unit menu buttons at 60 points.
const std::vector<std::string> kButtons = {
    "tMenuSTART", "tMenuQUICKGAME", "tMenuSETTINGS", "tMenuHELP", "tMenuCREDITS", "tMenuQUIT",
    "tQuickGameEASY", "tQuickGameMEDIUM", "tQuickGameHARD", "tQuickGameINSANE",
    "tInGameRESUME", "tInGameRESTART", "tInGameQUIT", "tFinishedNEXT", "tFinishedRETRY",
    "tFinishedMENU"};

std::size_t Characters(const std::string& utf8) {
  std::size_t count = 0;
  for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

bool HasAsciiLowerCase(const std::string& text) {
  for (char c : text)
    if (c >= 'a' && c <= 'z') return true;
  return false;
}

TEST(LanguageAssets, FolderListsEveryLanguageByItsOwnName) {
  Languages languages;
  ASSERT_EQ(ScanLanguages(languages, kFolder), 1);
  std::set<std::string> ids, names;
  for (const LanguageListEntry& entry : languages.LanguageList) {
    ids.insert(entry.Id);
    names.insert(entry.DisplayName);
  }
  EXPECT_EQ(ids, std::set<std::string>(kLanguages.begin(), kLanguages.end()));
  EXPECT_EQ(names.size(), kLanguages.size());
  EXPECT_TRUE(names.count("English (UK)"));
  EXPECT_TRUE(names.count("Deutsch"));
}

class LanguageAsset : public testing::TestWithParam<std::string> {
 protected:
  std::string Path() const { return kFolder + "/" + GetParam() + ".language"; }
};

TEST_P(LanguageAsset, IsUtf8WithTheMarkAndLineFeeds) {
  const std::string bytes = test::ReadBytes(Path());
  ASSERT_GT(bytes.size(), 3u);
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(bytes.find('\r'), std::string::npos);
  EXPECT_EQ(ValidUtf8(bytes.substr(3)), bytes.substr(3));  // no invalid sequence
  TextFile file;
  ASSERT_TRUE(file.Open(Path()));
  file.SelectGroup("LANGUAGE FILE");
  EXPECT_EQ(file.ReadText("tLangFileLANGID", ""), GetParam());
}

TEST_P(LanguageAsset, DefinesEveryKeyWithItsPlaceholders) {
  Languages languages;
  ASSERT_EQ(LoadLanguage(languages, kFolder, GetParam()), 1);
  for (const std::string& key : kKeys) EXPECT_FALSE(languages.Text(key).empty()) << key;
  for (const char* key : {"tGetReadyLEVEL", "tFinishedTILES", "tGcSTARS"})
    EXPECT_NE(languages.Text(key).find('#'), std::string::npos) << key;
  // The error title follows "Orlimen::" with a (no-break) space.
  EXPECT_EQ(languages.Text("tErrorERROR").substr(0, 2), "\xC2\xA0");
}

TEST_P(LanguageAsset, DefinesNoKeyTwiceAndNoUnknownKey) {
  TextFile file;
  ASSERT_TRUE(file.Open(Path()));
  const std::set<std::string> known(kKeys.begin(), kKeys.end());
  std::set<std::string> seen;
  file.WalkKeys([&](const std::string& group, const std::string& key, const std::string&) {
    EXPECT_TRUE(seen.insert(key).second) << key << " twice";
    if (group != "LANGUAGE FILE") {
      EXPECT_TRUE(known.count(key)) << key;
    }
  });
}

TEST_P(LanguageAsset, ButtonLabelsAreShortCapitals) {
  Languages languages;
  ASSERT_EQ(LoadLanguage(languages, kFolder, GetParam()), 1);
  for (const std::string& key : kButtons) {
    const std::string& label = languages.Text(key);
    EXPECT_LE(Characters(label), 14u) << key << ": " << label;
    EXPECT_FALSE(HasAsciiLowerCase(label)) << key << ": " << label;
  }
}

// The star total reads like the other counts: the number and a word for
// the stars, not a bare fraction.
TEST_P(LanguageAsset, StarTotalNamesTheStars) {
  Languages languages;
  ASSERT_EQ(LoadLanguage(languages, kFolder, GetParam()), 1);
  const std::string& total = languages.Text("tGcSTARS");
  std::size_t letters = 0;
  for (unsigned char c : total) letters += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
  EXPECT_GE(letters, 5u) << total;
  EXPECT_EQ(total.find('/'), std::string::npos) << total;
}

INSTANTIATE_TEST_SUITE_P(All, LanguageAsset, testing::ValuesIn(kLanguages));

// Every text of a language file in one string, one text a line.
std::string AllTexts(const std::string& id) {
  TextFile file;
  std::string texts;
  if (!file.Open(kFolder + "/" + id + ".language")) return texts;
  file.WalkKeys([&](const std::string&, const std::string&, const std::string& value) {
    texts += value + "\n";
  });
  return texts;
}

TEST(LanguageAssets, BrazilianPortugueseUsesBrazilianWords) {
  const std::string texts = AllTexts("pt_BR");
  ASSERT_FALSE(texts.empty());
  // European Portuguese where Brazil says coletar, tela, arquivo, usuário, salvar.
  for (const char* european : {"recolh", "ecrã", "ficheiro", "utilizador", "guardar"})
    EXPECT_EQ(texts.find(european), std::string::npos) << european;
}

TEST(LanguageAssets, FrenchPutsANoBreakSpaceBeforeTallPunctuation) {
  const std::string texts = AllTexts("fr_FR");
  ASSERT_FALSE(texts.empty());
  const std::string noBreakSpace = "\xC2\xA0";
  for (std::size_t at = texts.find_first_of("!?:;"); at != std::string::npos;
       at = texts.find_first_of("!?:;", at + 1)) {
    SCOPED_TRACE(texts.substr(at >= 20 ? at - 20 : 0, 24));
    ASSERT_GE(at, 2u);
    EXPECT_EQ(texts.substr(at - 2, 2), noBreakSpace);
  }
}

TEST(LanguageAssets, BuiltArchiveHoldsTheSameLanguages) {
  const std::string archive = std::string(ORL_BIN_DIR) + "/Orlimen.languages";
  if (!std::filesystem::is_regular_file(archive)) GTEST_SKIP() << "Orlimen.languages not built";
  Languages fromFolder, fromArchive;
  ASSERT_EQ(ScanLanguages(fromFolder, kFolder), 1);
  ASSERT_EQ(ScanLanguages(fromArchive, archive), 1);
  ASSERT_EQ(fromArchive.LanguageList.size(), fromFolder.LanguageList.size());
  for (std::size_t i = 0; i < fromFolder.LanguageList.size(); ++i) {
    EXPECT_EQ(fromArchive.LanguageList[i].Id, fromFolder.LanguageList[i].Id);
    EXPECT_EQ(fromArchive.LanguageList[i].DisplayName, fromFolder.LanguageList[i].DisplayName);
  }
  ASSERT_EQ(LoadLanguage(fromArchive, archive, "de_DE"), 1);
  EXPECT_EQ(fromArchive.Text("tMenuHELP"), "HILFE");
}

}  // namespace
}  // namespace orl
