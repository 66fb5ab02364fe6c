#include "persist/DesktopLanguages.h"

#include <algorithm>
#include <string_view>

namespace orl {

namespace {

bool AllOf(std::string_view text, bool (*test)(char)) {
  return std::all_of(text.begin(), text.end(), test);
}
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A locale name or a LANGUAGE entry as a language id: "de_AT.UTF-8@euro"
// is de_AT, "pt-br" pt_BR; nothing when it is not a language (C, POSIX,
// an empty entry, a path).
std::optional<std::string> LanguageId(std::string_view value) {
  value = value.substr(0, value.find_first_of(".@"));
  const std::size_t separator = value.find_first_of("_-");
  const std::string_view language = value.substr(0, separator);
  const std::string_view region =
      separator == std::string_view::npos ? std::string_view() : value.substr(separator + 1);
  if (language.size() < 2 || language.size() > 3 || !AllOf(language, IsLetter)) return {};
  const bool regionValid = (region.size() == 2 && AllOf(region, IsLetter)) ||
                           (region.size() == 3 && AllOf(region, IsDigit));
  if (separator != std::string_view::npos && !regionValid) return {};

  std::string id;
  for (char c : language) id += Lower(c);
  if (id == "no") id = "nb";  // the old name of Norwegian Bokmål
  if (!region.empty()) {
    id += '_';
    for (char c : region) id += Upper(c);
  }
  return id;
}

std::string LanguageOf(const std::string& id) { return id.substr(0, id.find('_')); }

std::string HomeRegionOf(const std::string& language) {
  std::string id = language + '_';
  for (char c : language) id += Upper(c);
  return id;
}

// The available language of the wish's language: its home region, else the
// first by id, so that the choice does not depend on the list's order.
std::string SameLanguage(const std::vector<LanguageListEntry>& available,
                         const std::string& wish) {
  const std::string language = LanguageOf(wish);
  const std::string home = HomeRegionOf(language);
  std::string best;
  for (const LanguageListEntry& entry : available) {
    if (LanguageOf(entry.Id) != language) continue;
    if (entry.Id == home) return home;
    if (best.empty() || entry.Id < best) best = entry.Id;
  }
  return best;
}

}  // namespace

std::vector<std::string> DesktopLanguages(const EnvironmentLookup& environment) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment(name).value_or("");
    if (!locale.empty()) break;
  }
  const std::optional<std::string> own = LanguageId(locale);
  if (!own) return {};

  std::vector<std::string> wishes;
  const std::string list = environment("LANGUAGE").value_or("");
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    if (const auto id = LanguageId(std::string_view(list).substr(start, end - start)))
      wishes.push_back(*id);
    start = end + 1;
  }
  wishes.push_back(*own);
  return wishes;
}

std::string LanguageForWishes(const std::vector<LanguageListEntry>& available,
                              const std::vector<std::string>& wishes) {
  for (const std::string& wish : wishes) {
    for (const LanguageListEntry& entry : available)
      if (entry.Id == wish) return wish;
    std::string same = SameLanguage(available, wish);
    if (!same.empty()) return same;
  }
  return {};
}

}  // namespace orl
