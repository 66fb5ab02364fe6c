// The language taken from LANG on a first start.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "persist/Languages.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/Game.h"

namespace orl {
namespace {

std::string FromLang(std::optional<std::string> lang) {
  platform::headless::HeadlessOptions options;
  if (lang) options.environment["LANG"] = *lang;
  platform::headless::HeadlessPlatform host(options);
  Game game(host.platform());
  return LanguageFromEnvironment(game);
}

TEST(LanguageFromEnvironment, TakesLangUpToItsFirstDot) {
  EXPECT_EQ(FromLang("de_DE.UTF-8"), "de_DE");
  EXPECT_EQ(FromLang("fr_FR"), "fr_FR");
  EXPECT_EQ(FromLang("C"), "C");
  EXPECT_EQ(FromLang("en_GB.UTF-8@euro.x"), "en_GB");
  EXPECT_EQ(FromLang(".UTF-8"), "");
  EXPECT_EQ(FromLang(""), "");
  EXPECT_EQ(FromLang(std::nullopt), "");
}

}  // namespace
}  // namespace orl
