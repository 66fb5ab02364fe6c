// The key-to-text map of the current language and the list of languages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orl {

struct LanguageListEntry {
  std::string Id;           // "en_GB"
  std::string DisplayName;  // the language's own name for itself
};

// The three language collections. LanguageMap and LanguageInfo are hash maps
// of 512 buckets whose walk order is part of the game (it orders the language
// list); the implementation keeps that order.
struct Languages {
  // Text of a key; a key that no file defines is added with the empty text.
  const std::string& Text(const std::string& key);

  std::vector<LanguageListEntry> LanguageList;

  // Implementation details of the maps follow (language module).
  struct Impl;
  Languages();
  ~Languages();
  Languages(const Languages&) = delete;
  Languages& operator=(const Languages&) = delete;
  std::unique_ptr<Impl> impl;
};

// source is GameDir + "Orlimen.languages" (a folder or a zip archive).
int ScanLanguages(Languages& languages, const std::string& source);
int LoadLanguage(Languages& languages, const std::string& source, const std::string& id);
void RebuildLanguageList(Languages& languages);
std::int64_t LanguageIndex(const Languages& languages, const std::string& id);
std::string LanguageVersion();

}  // namespace orl
