// Language sources on arbitrary bytes: a folder holding one language file,
// or a zip archive "Orlimen.languages". The first byte chooses which. Reading
// must never write a file, wherever an archive's entry names point.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <stdlib.h>

#include "persist/Languages.h"

namespace fs = std::filesystem;

namespace {

// Each input becomes one language source on disk, which is scanned, loaded and removed again. The
// archive and the folder go through the same calls in Exercise, and Count then checks that exactly
// one file lies below the root. One Sandbox serves every input of the process, so a run has to
// leave only the empty folder behind, or the next count is wrong.
struct Sandbox {
  Sandbox() {
    std::string pattern = (fs::temp_directory_path() / "orlimen-fuzz-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so root is taken from the string only
    // afterwards.
    if (!::mkdtemp(pattern.data())) std::abort();
    root = pattern;
    fs::create_directory(root / "folder");
  }
  ~Sandbox() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  fs::path root;
};

void Write(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::size_t Count(const fs::path& folder) {
  std::size_t count = 0;
  // Only non-directories count, so the empty "folder" does not add to an archive's total.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) count += !entry.is_directory();
  return count;
}

void Exercise(const std::string& source, const std::string& id) {
  orl::Languages languages;
  orl::ScanLanguages(languages, source);
  for (const orl::LanguageListEntry& entry : languages.LanguageList)
    orl::LoadLanguage(languages, source, entry.Id);
  // The id is also loaded directly, as the scan of arbitrary bytes need not list it.
  orl::LoadLanguage(languages, source, id);
  orl::LanguageIndex(languages, id);
  languages.Text("tMenuQUIT");
  languages.Text("tLangFileNAME");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Sandbox sandbox;
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  // The lowest bit decides: 3 gives an archive, 2 a folder.
  if (data[0] & 1) {
    const fs::path archive = sandbox.root / "Orlimen.languages";
    Write(archive, bytes);
    Exercise(archive.string(), "en_GB");
    if (Count(sandbox.root) != 1) std::abort();  // only the archive itself
    fs::remove(archive);
  } else {
    const fs::path folder = sandbox.root / "folder";
    Write(folder / "en_GB.language", bytes);
    Exercise(folder.string(), "en_GB");
    if (Count(sandbox.root) != 1) std::abort();
    fs::remove(folder / "en_GB.language");
  }
  return 0;
}
