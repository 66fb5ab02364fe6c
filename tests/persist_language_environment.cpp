// The language a first start takes from the desktop's environment, as
// desktop programs read it: the locale variables, the GNU LANGUAGE list,
// another region of the same language, and nothing that is not a language.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "persist/DesktopLanguages.h"

namespace orl {
namespace {

using Environment = std::map<std::string, std::string>;

std::vector<LanguageListEntry> Available(std::initializer_list<const char*> ids) {
  std::vector<LanguageListEntry> list;
  for (const char* id : ids) list.push_back({id, std::string("name of ") + id});
  return list;
}

// The eight languages the game first shipped, without European Portuguese.
const std::vector<LanguageListEntry> kFirstEight = Available(
    {"en_GB", "de_DE", "es_ES", "fr_FR", "it_IT", "nl_NL", "pl_PL", "pt_BR"});
const std::vector<LanguageListEntry> kWithMore = Available(
    {"en_GB", "de_DE", "pt_BR", "pt_PT", "nb_NO", "sv_SE", "fr_FR", "ca_ES"});

std::vector<std::string> Wishes(const Environment& environment) {
  return DesktopLanguages([&environment](const std::string& name) -> std::optional<std::string> {
    const auto it = environment.find(name);
    if (it == environment.end()) return std::nullopt;
    return it->second;
  });
}

// The id a first start loads: the served wish, else English.
std::string Loaded(const std::vector<LanguageListEntry>& available, const Environment& environment) {
  const std::string served = LanguageForWishes(available, Wishes(environment));
  return served.empty() ? "en_GB" : served;
}

struct Case {
  Environment environment;
  const char* loaded;
};

TEST(DesktopLanguage, EnvironmentsAndTheLanguageLoaded) {
  const Case cases[] = {
      // The exact language, then another region of it, then a bare language.
      {{{"LANG", "de_DE.UTF-8"}}, "de_DE"},
      {{{"LANG", "de_AT.UTF-8"}}, "de_DE"},
      {{{"LANG", "de_CH.utf8@euro"}}, "de_DE"},
      {{{"LANG", "fr_CA.UTF-8"}}, "fr_FR"},
      {{{"LANG", "es_MX.UTF-8"}}, "es_ES"},
      {{{"LANG", "es_419.UTF-8"}}, "es_ES"},
      {{{"LANG", "nl_BE.UTF-8"}}, "nl_NL"},
      {{{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
      {{{"LANG", "en_US.UTF-8"}}, "en_GB"},
      {{{"LANG", "de"}}, "de_DE"},
      {{{"LANG", "it"}}, "it_IT"},
      // The first non-empty of LC_ALL, LC_MESSAGES and LANG decides.
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr_FR"},
      {{{"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "it_IT"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "pl_PL.UTF-8"}}, "pl_PL"},
      {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "en_GB"},
      // LANGUAGE comes first, entry by entry, each with its regions; unless
      // the locale is C.
      {{{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, "fr_FR"},
      {{{"LANGUAGE", "sv:nl_BE:de"}, {"LANG", "en_GB.UTF-8"}}, "nl_NL"},
      {{{"LANGUAGE", "de_AT:fr"}, {"LANG", "fr_FR.UTF-8"}}, "de_DE"},
      {{{"LANGUAGE", "sv:fi"}, {"LANG", "es_AR.UTF-8"}}, "es_ES"},
      {{{"LANGUAGE", ":de_AT:"}, {"LANG", "en_US.UTF-8"}}, "de_DE"},
      {{{"LANGUAGE", "pt-br"}, {"LANG", "en_US.UTF-8"}}, "pt_BR"},
      {{{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, "en_GB"},
      {{{"LANGUAGE", "de"}, {"LANG", "POSIX"}}, "en_GB"},
      {{{"LANGUAGE", "de"}}, "en_GB"},
      {{{"LANGUAGE", ""}, {"LANG", "nl_NL.UTF-8"}}, "nl_NL"},
      // Nothing, C, and what is no language at all.
      {{}, "en_GB"},
      {{{"LANG", ""}}, "en_GB"},
      {{{"LANG", "C"}}, "en_GB"},
      {{{"LANG", "sv_SE.UTF-8"}}, "en_GB"},
      {{{"LANG", "../../x"}}, "en_GB"},
      {{{"LANG", "de_DE/../../x"}}, "en_GB"},
      {{{"LANG", "de_DE "}}, "en_GB"},
      {{{"LANG", "deutsch"}}, "en_GB"},
      {{{"LANGUAGE", "../../fr_FR:de"}, {"LANG", "en_GB.UTF-8"}}, "de_DE"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=\"" + value + "\" ";
    EXPECT_EQ(Loaded(kFirstEight, c.environment), c.loaded) << shown;
  }
}

TEST(DesktopLanguage, RegionsGoToTheLanguagesHomeRegionFirst) {
  const Case cases[] = {
      {{{"LANG", "pt_PT.UTF-8"}}, "pt_PT"},
      {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
      {{{"LANG", "pt_AO.UTF-8"}}, "pt_PT"},
      {{{"LANG", "pt"}}, "pt_PT"},
      {{{"LANG", "no_NO.UTF-8"}}, "nb_NO"},
      {{{"LANG", "sv_FI.UTF-8"}}, "sv_SE"},
      {{{"LANG", "ca_AD.UTF-8"}}, "ca_ES"},
      {{{"LANG", "fr_BE.UTF-8"}}, "fr_FR"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Loaded(kWithMore, c.environment), c.loaded) << c.environment.begin()->second;
}

// A wish is only ever a plain language id, so it can never name a path.
TEST(DesktopLanguage, WishesArePlainLanguageIds) {
  const Environment environment = {
      {"LANGUAGE", "../../x:de_DE/..:/etc/passwd:de_AT:fr\nx:ca_ES@valencia:en:..:pt-PT.UTF-8"},
      {"LANG", "sv_SE.ISO-8859-1"}};
  const std::vector<std::string> wishes = Wishes(environment);
  EXPECT_EQ(wishes, (std::vector<std::string>{"de_AT", "ca_ES", "en", "pt_PT", "sv_SE"}));
  const std::regex plain("[a-z]{2,3}(_([A-Z]{2}|[0-9]{3}))?");
  for (const std::string& wish : wishes) EXPECT_TRUE(std::regex_match(wish, plain)) << wish;
  EXPECT_TRUE(Wishes({{"LANG", "../../de_DE"}}).empty());
}

}  // namespace
}  // namespace orl
