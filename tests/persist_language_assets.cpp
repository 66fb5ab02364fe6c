// The game's own language files, every one of them: every key English has
// is there with its placeholders, every character is drawn by the game's
// own font, capitals are written as the language writes them, the labels
// stay short and each language keeps its typography.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "persist/Languages.h"
#include "persist/TextFile.h"
#include "persist_TempFolder.h"
#include "platform/soft/SoftFonts.h"
#include "screens/UpperCase.h"
#include "support/TestGame.h"

namespace orl {
namespace {

const std::string kFolder = test::LanguageFolder();
const std::string kFont = std::string(ORL_SOURCE_DIR) + "/third_party/fonts/Baloo-Regular.ttf";

const std::vector<std::string> kKeys = {
    "tErrorERROR", "tErrorSUBSYSTEM", "tErrorSCREEN", "tErrorASSET", "tErrorFONT",
    "tMenuTITLE", "tMenuSTART", "tMenuQUICKGAME", "tMenuSETTINGS", "tMenuHELP", "tMenuCREDITS",
    "tMenuQUIT", "tLevelSelectTITLE",
    "tQuickGameTITLE", "tQuickGameEASY", "tQuickGameMEDIUM", "tQuickGameHARD", "tQuickGameINSANE",
    "tSettingsTITLE", "tSettingsMUSIC", "tSettingsSOUNDFX", "tSettingsSCREENMODE",
    "tSettingsRESOLUTION", "tSettingsLANGUAGE", "tSettingsON", "tSettingsOFF",
    "tSettingsFULLSCREEN", "tSettingsWINDOWED", "tSettingsBORDERLESS",
    "tHelpTITLE", "tHelpTEXT01", "tHelpTEXT02", "tHelpTEXT03", "tHelpTEXT04", "tHelpTEXT05",
    "tCreditsTITLE", "tCreditsCODEDESIGN", "tCreditsGFX", "tCreditsMUSIC", "tCreditsSOUNDFX",
    "tCreditsFONT", "tCreditsGAMEDESIGN", "tCreditsPROGRAMMING", "tCreditsQA", "tCreditsTHANKS",
    "tCreditsTRANSLATION", "tQuitTITLE", "tQuitQUESTION",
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

// Each language under a name of its own: two files with one name would be
// one entry of the settings screen.
TEST(LanguageAssets, FolderListsEveryLanguageByItsOwnName) {
  Languages languages;
  ASSERT_EQ(ScanLanguages(languages, kFolder), 1);
  std::set<std::string> ids, names;
  for (const LanguageListEntry& entry : languages.LanguageList) {
    ids.insert(entry.Id);
    names.insert(entry.DisplayName);
  }
  const std::vector<std::string> shipped = test::ShippedLanguages();
  EXPECT_EQ(ids, std::set<std::string>(shipped.begin(), shipped.end()));
  EXPECT_EQ(names.size(), shipped.size());
  EXPECT_TRUE(names.count("English (UK)"));
  EXPECT_TRUE(names.count("Deutsch"));
}

// Every text of a language file by key, the header's too.
std::map<std::string, std::string> TextsOf(const std::string& id) {
  std::map<std::string, std::string> texts;
  TextFile file;
  if (!file.Open(kFolder + "/" + id + ".language")) return texts;
  file.WalkKeys([&texts](const std::string&, const std::string& key, const std::string& value) {
    texts[key] = value;
  });
  return texts;
}

// UTF-8 to code points (the files are checked to be valid UTF-8).
std::u32string CodePoints(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + k < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out += c;
    i += length;
  }
  return out;
}

std::string Hex(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// The keys English writes in capitals (titles, buttons, rows, results).
std::set<std::string> CapitalKeys() {
  std::set<std::string> keys;
  for (const auto& [key, text] : TextsOf("en_GB")) {
    const bool hasLetter = std::any_of(text.begin(), text.end(),
                                       [](char c) { return (c >= 'A' && c <= 'Z'); });
    if (hasLetter && UpperCase(text, "en_GB") == text) keys.insert(key);
  }
  return keys;
}

std::string PathOf(const std::string& id) { return kFolder + "/" + id + ".language"; }

// Runs a check once for every language file there is; a failure names it.
void ForEachLanguage(const std::function<void(const std::string&)>& check) {
  const std::vector<std::string> ids = test::ShippedLanguages();
  ASSERT_FALSE(ids.empty());
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    check(id);
  }
}

TEST(LanguageAsset, IsUtf8WithTheMarkAndLineFeeds) {
  ForEachLanguage([](const std::string& id) {
    const std::string bytes = test::ReadBytes(PathOf(id));
    ASSERT_GT(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_EQ(ValidUtf8(bytes.substr(3)), bytes.substr(3));  // no invalid sequence
    TextFile file;
    ASSERT_TRUE(file.Open(PathOf(id)));
    file.SelectGroup("LANGUAGE FILE");
    EXPECT_EQ(file.ReadText("tLangFileLANGID", ""), id);
  });
}

TEST(LanguageAsset, DefinesEveryKeyWithItsPlaceholders) {
  ForEachLanguage([](const std::string& id) {
    Languages languages;
    ASSERT_EQ(LoadLanguage(languages, kFolder, id), 1);
    for (const std::string& key : kKeys) EXPECT_FALSE(languages.Text(key).empty()) << key;
    for (const char* key : {"tGetReadyLEVEL", "tFinishedTILES", "tGcSTARS"})
      EXPECT_NE(languages.Text(key).find('#'), std::string::npos) << key;
    // The error title follows "Orlimen::" with a (no-break) space.
    EXPECT_EQ(languages.Text("tErrorERROR").substr(0, 2), "\xC2\xA0");
  });
}

// Every key English has, and no other: a language that lacks one shows the
// text of the language chosen before it, or nothing.
TEST(LanguageAsset, HasExactlyTheKeysEnglishHas) {
  ForEachLanguage([](const std::string& id) {
    std::set<std::string> english, own;
    for (const auto& [key, text] : TextsOf("en_GB")) english.insert(key);
    for (const auto& [key, text] : TextsOf(id)) {
      own.insert(key);
      EXPECT_FALSE(text.empty()) << key;
    }
    ASSERT_FALSE(english.empty());
    for (const std::string& key : english) EXPECT_TRUE(own.count(key)) << "missing " << key;
    for (const std::string& key : own) EXPECT_TRUE(english.count(key)) << "unknown " << key;
  });
}

// No fallback font and no empty box: the game's font draws every character
// of every text, the language's name in capitals on the settings screen too.
TEST(LanguageAsset, EveryCharacterIsInTheGamesFont) {
  const std::set<char32_t> font = platform::soft::FontFileCharacters(kFont);
  if (font.empty()) GTEST_SKIP() << kFont << " has not been fetched";
  ForEachLanguage([&font](const std::string& id) {
    auto texts = TextsOf(id);
    ASSERT_FALSE(texts.empty());
    texts["the name in capitals"] = UpperCase(texts["tLangFileNAME"], id);
    for (const auto& [key, text] : texts)
      for (char32_t c : CodePoints(text))
        EXPECT_TRUE(font.count(c)) << key << ": " << Hex(c) << " is not in the font, in \"" << text
                                   << "\"";
  });
}

// What English writes in capitals the language writes in its own capitals:
// Turkish İ, German SS, Romanian Ș, Vietnamese letters with all their marks.
TEST(LanguageAsset, CapitalsAreTheLanguagesOwn) {
  ForEachLanguage([](const std::string& id) {
    const auto texts = TextsOf(id);
    const std::set<std::string> capitals = CapitalKeys();
    ASSERT_GT(capitals.size(), 40u);
    for (const std::string& key : capitals) {
      const auto it = texts.find(key);
      if (it == texts.end()) continue;  // reported by the key check
      EXPECT_EQ(UpperCase(it->second, id), it->second) << key;
    }
  });
}

// Typographic apostrophes and quotes, no blank before punctuation (French
// takes a no-break space, checked on its own), no doubled blanks.
TEST(LanguageAsset, KeepsItsTypography) {
  ForEachLanguage([](const std::string& id) {
    for (const auto& [key, text] : TextsOf(id)) {
      EXPECT_EQ(text.find_first_of("'\"`"), std::string::npos) << key << ": " << text;
      EXPECT_EQ(text.find("  "), std::string::npos) << key << ": " << text;
      for (const char* blankFirst : {" !", " ?", " :", " ;", " ,", " ."})
        EXPECT_EQ(text.find(blankFirst), std::string::npos) << key << ": " << text;
    }
  });
}

// A count stands after a colon at the end of its line ("Tiles collected:
// 297"), which reads right for every number in every language; the star
// total names its stars.
TEST(LanguageAsset, TheTileCountIsALabel) {
  ForEachLanguage([](const std::string& id) {
    const std::string tiles = TextsOf(id)["tFinishedTILES"];
    ASSERT_GE(tiles.size(), 3u);
    EXPECT_EQ(tiles.back(), '#') << tiles;
    EXPECT_NE(tiles.find(':'), std::string::npos) << tiles;
    EXPECT_EQ(tiles.find('#'), tiles.size() - 1) << tiles;
  });
}

TEST(LanguageAsset, DefinesNoKeyTwiceAndNoUnknownKey) {
  ForEachLanguage([](const std::string& id) {
    TextFile file;
    ASSERT_TRUE(file.Open(PathOf(id)));
    const std::set<std::string> known(kKeys.begin(), kKeys.end());
    std::set<std::string> seen;
    file.WalkKeys([&](const std::string& group, const std::string& key, const std::string&) {
      EXPECT_TRUE(seen.insert(key).second) << key << " twice";
      if (group != "LANGUAGE FILE") {
        EXPECT_TRUE(known.count(key)) << key;
      }
    });
  });
}

TEST(LanguageAsset, ButtonLabelsAreShortCapitals) {
  ForEachLanguage([](const std::string& id) {
    Languages languages;
    ASSERT_EQ(LoadLanguage(languages, kFolder, id), 1);
    for (const std::string& key : kButtons) {
      const std::string& label = languages.Text(key);
      EXPECT_LE(Characters(label), 14u) << key << ": " << label;
      EXPECT_FALSE(HasAsciiLowerCase(label)) << key << ": " << label;
    }
  });
}

// The star total reads like the other counts: the number and a word for
// the stars, not a bare fraction.
TEST(LanguageAsset, StarTotalNamesTheStars) {
  ForEachLanguage([](const std::string& id) {
    Languages languages;
    ASSERT_EQ(LoadLanguage(languages, kFolder, id), 1);
    const std::string& total = languages.Text("tGcSTARS");
    std::size_t letters = 0;
    for (unsigned char c : total) letters += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
    EXPECT_GE(letters, 5u) << total;
    EXPECT_EQ(total.find('/'), std::string::npos) << total;
  });
}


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

TEST(LanguageAssets, EuropeanPortugueseUsesEuropeanWords) {
  const std::string texts = AllTexts("pt_PT");
  ASSERT_FALSE(texts.empty());
  // Brazilian where Portugal says recolher, ecrã, ficheiro, guardar, tu.
  for (const char* brazilian : {"colet", "tela", "arquivo", "salv", "você", "Clique"})
    EXPECT_EQ(texts.find(brazilian), std::string::npos) << brazilian;
}

// Romanian ș and ț take a comma below, never the Turkish cedilla.
TEST(LanguageAssets, RomanianWritesTheCommaBelow) {
  const std::string texts = AllTexts("ro_RO");
  ASSERT_FALSE(texts.empty());
  for (const char* cedilla : {"\xC5\x9E", "\xC5\x9F", "\xC5\xA2", "\xC5\xA3"})  // Ş ş Ţ ţ
    EXPECT_EQ(texts.find(cedilla), std::string::npos) << cedilla;
  EXPECT_NE(texts.find("\xC8\x99"), std::string::npos);  // ș
}

// Catalan l·l takes the middle dot, not a full stop.
TEST(LanguageAssets, CatalanWritesTheMiddleDot) {
  const std::string texts = AllTexts("ca_ES");
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.find("l.l"), std::string::npos);
  EXPECT_NE(texts.find("l\xC2\xB7l"), std::string::npos);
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
