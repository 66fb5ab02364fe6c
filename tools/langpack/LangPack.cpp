// Packs language files into a zip archive at its root, by file name. The
// archive is the same byte for byte whenever the files are: entries are
// sorted and carry fixed times, owners and permissions.
#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// 2000-01-01 00:00:00 UTC: zip times cannot go before 1980.
constexpr time_t kFixedTime = 946684800;

struct Input {
  std::string name;  // entry name: the file's own name
  std::string path;
};

bool ReadFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool AddEntry(archive* zip, const Input& input) {
  std::string bytes;
  if (!ReadFile(input.path, bytes)) {
    std::fprintf(stderr, "orlimen-langpack: cannot read %s\n", input.path.c_str());
    return false;
  }
  archive_entry* entry = archive_entry_new();
  archive_entry_set_pathname(entry, input.name.c_str());
  archive_entry_set_filetype(entry, AE_IFREG);
  archive_entry_set_perm(entry, 0644);
  archive_entry_set_uid(entry, 0);
  archive_entry_set_gid(entry, 0);
  archive_entry_set_mtime(entry, kFixedTime, 0);
  archive_entry_set_atime(entry, kFixedTime, 0);
  archive_entry_set_ctime(entry, kFixedTime, 0);
  archive_entry_set_size(entry, static_cast<la_int64_t>(bytes.size()));
  bool ok = archive_write_header(zip, entry) == ARCHIVE_OK &&
            archive_write_data(zip, bytes.data(), bytes.size()) ==
                static_cast<la_ssize_t>(bytes.size());
  archive_entry_free(entry);
  if (!ok) std::fprintf(stderr, "orlimen-langpack: %s\n", archive_error_string(zip));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: orlimen-langpack OUT.zip FILE...\n");
    return 2;
  }
  // Zip times are local times: fix the zone too, or the bytes would depend on
  // where the archive is built.
  setenv("TZ", "UTC", 1);
  tzset();

  const std::string out = argv[1];
  std::vector<Input> inputs;
  for (int i = 2; i < argc; ++i)
    inputs.push_back({std::filesystem::path(argv[i]).filename().string(), argv[i]});
  std::sort(inputs.begin(), inputs.end(),
            [](const Input& a, const Input& b) { return a.name < b.name; });
  for (std::size_t i = 1; i < inputs.size(); ++i) {
    if (inputs[i].name == inputs[i - 1].name) {
      std::fprintf(stderr, "orlimen-langpack: %s given twice\n", inputs[i].name.c_str());
      return 1;
    }
  }

  // Written beside the target and renamed at the end, so a failed run never
  // leaves a broken archive in the program folder.
  const std::string partial = out + ".partial";
  archive* zip = archive_write_new();
  archive_write_set_format_zip(zip);
  archive_write_set_options(zip, "zip:compression=deflate");
  bool ok = archive_write_open_filename(zip, partial.c_str()) == ARCHIVE_OK;
  for (const Input& input : inputs) ok = ok && AddEntry(zip, input);
  ok = archive_write_close(zip) == ARCHIVE_OK && ok;
  archive_write_free(zip);

  std::error_code error;
  if (ok) std::filesystem::rename(partial, out, error);
  if (!ok || error) {
    std::filesystem::remove(partial, error);
    std::fprintf(stderr, "orlimen-langpack: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
