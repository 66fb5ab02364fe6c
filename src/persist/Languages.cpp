/*
 * Reads language files from a folder or a zip archive into two bucket maps. ScanLanguages takes
 * only the header of each file into LanguageInfo, then copies that map in walk order to the public
 * LanguageList, which LanguageIndex searches. LoadLanguage puts the texts of one file into
 * LanguageMap, where Text looks them up.
 */
#include "persist/Languages.h"

#include <algorithm>
#include <filesystem>

#include "persist/BucketMap.h"
#include "persist/TextFile.h"
#include "persist/ZipEntries.h"

namespace orl {

namespace {

constexpr std::string_view kExtension = ".language";

struct LanguageHeader {
  std::string DisplayName;
  std::string Id;
};

enum class SourceKind { Folder, EmptyFile, Other };

SourceKind KindOf(const std::string& source) {
  std::error_code error;
  const auto status = std::filesystem::status(source, error);
  if (std::filesystem::is_directory(status)) return SourceKind::Folder;
  if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(source, error) == 0 &&
      !error)
    return SourceKind::EmptyFile;
  // A path that does not exist ends up here too and is then tried as an archive.
  return SourceKind::Other;
}

bool HasLanguageExtension(std::string_view name) {
  // The size test must come first: for a shorter name the subtraction would wrap and substr would
  // throw.
  return name.size() >= kExtension.size() &&
         name.substr(name.size() - kExtension.size()) == kExtension;
}

// The name must already have passed HasLanguageExtension, or the subtraction could wrap.
// "en_GB.language" has 14 characters, less 9 leaves "en_GB".
std::string IdOf(std::string_view fileName) {
  return std::string(fileName.substr(0, fileName.size() - kExtension.size()));
}

// Files of a folder matching "*.language", by name so that the scan does not
// depend on the order the file system lists them in.
std::vector<std::string> LanguageFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    // A separate error code, so that one entry of unreadable kind is skipped without ending the
    // loop.
    std::error_code kindError;
    if (HasLanguageExtension(name) && it->is_regular_file(kindError)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// An id names a file in the folder itself, never one elsewhere.
bool IsPlainId(const std::string& id) {
  return id.find('/') == std::string::npos && id.find('\0') == std::string::npos;
}

}  // namespace

struct Languages::Impl {
  BucketMap<std::string> LanguageMap;
  BucketMap<LanguageHeader> LanguageInfo;

  void AddHeader(TextFile& file, const std::string& id) {
    file.SelectGroup("LANGUAGE FILE");
    const std::string displayName = file.ReadText("tLangFileNAME", "");
    // The display name is the key, not the id: of two files with the same name the later one
    // replaces the id, and the list shows one entry.
    LanguageHeader& header = LanguageInfo[displayName];
    header.DisplayName = displayName;
    header.Id = id;
  }

  // Groups are ignored, so a key repeated in another group overwrites the earlier text. Nothing is
  // removed first: keys the new file lacks keep the text of a language loaded before.
  void AddTexts(const TextFile& file) {
    file.WalkKeys([this](const std::string&, const std::string& key, const std::string& value) {
      LanguageMap[key] = value;
    });
  }
};

Languages::Languages() : impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr can delete Impl only where the type is complete.
Languages::~Languages() = default;

// The reference stays valid as the map grows, but a later LoadLanguage can change the text behind
// it.
const std::string& Languages::Text(const std::string& key) { return impl->LanguageMap[key]; }

// A folder gives 1 even when it holds no language file. On 0 the existing LanguageList is left
// alone.
int ScanLanguages(Languages& languages, const std::string& source) {
  const SourceKind kind = KindOf(source);
  if (kind == SourceKind::Folder) {
    for (const std::string& name : LanguageFilesIn(source)) {
      TextFile file;
      if (file.Open(source + "/" + name)) languages.impl->AddHeader(file, IdOf(name));
    }
  } else {
    if (kind == SourceKind::EmptyFile) return 0;
    const bool opened = ReadZipEntries(
        source, [](const std::string& name) { return HasLanguageExtension(name); },
        [&languages](const std::string& name, std::string_view bytes) {
          TextFile file;
          file.Parse(bytes);
          languages.impl->AddHeader(file, IdOf(name));
          return true;
        });
    if (!opened) return 0;
  }
  RebuildLanguageList(languages);
  return 1;
}

// Each failure returns before AddTexts, so the texts already loaded survive it.
int LoadLanguage(Languages& languages, const std::string& source, const std::string& id) {
  if (!IsPlainId(id)) return 0;
  const std::string fileName = id + std::string(kExtension);
  TextFile file;
  const SourceKind kind = KindOf(source);
  if (kind == SourceKind::Folder) {
    if (!file.Open(source + "/" + fileName)) return 0;
  } else {
    if (kind == SourceKind::EmptyFile) return 0;
    bool found = false;
    ReadZipEntries(
        source, [&fileName](const std::string& name) { return name == fileName; },
        [&](const std::string&, std::string_view bytes) {
          file.Parse(bytes);
          found = true;
          return false;
        });
    // The flag decides, since an archive may open and still lack the file.
    if (!found) return 0;
  }
  languages.impl->AddTexts(file);
  return 1;
}

void RebuildLanguageList(Languages& languages) {
  languages.LanguageList.clear();
  languages.impl->LanguageInfo.Walk([&languages](const std::string&, const LanguageHeader& header) {
    languages.LanguageList.push_back({header.Id, header.DisplayName});
  });
}

// An unknown id gives 0, just like the first entry; with an empty list 0 is not a valid position.
std::int64_t LanguageIndex(const Languages& languages, const std::string& id) {
  const auto& list = languages.LanguageList;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].Id == id) return static_cast<std::int64_t>(i);
  return 0;
}

std::string LanguageVersion() { return "2.0"; }

}  // namespace orl
