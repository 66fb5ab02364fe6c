#include "persist/ZipEntries.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

#include "display/pack/RegularFile.h"

namespace orl {

namespace {

// A language file is a few kilobytes; an entry that unpacks to more than
// this is not one, and stopping early keeps a hostile archive from filling
// the memory.
constexpr std::size_t kLargestEntry = 4 * 1024 * 1024;

struct ArchiveCloser {
  void operator()(archive* a) const { archive_read_free(a); }
};

// Reads the current entry; false on a read error or when it is too large.
bool ReadEntry(archive* a, std::string& bytes) {
  char buffer[16384];
  for (;;) {
    const la_ssize_t got = archive_read_data(a, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0 || bytes.size() + static_cast<std::size_t>(got) > kLargestEntry) return false;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

bool ReadZipEntries(const std::string& path, const std::function<bool(const std::string&)>& wanted,
                    const std::function<bool(const std::string&, std::string_view)>& visit) {
  // Only a regular file can be an archive; anything else is unreadable.
  RegularFile file;
  if (!file.Open(path)) return false;
  std::unique_ptr<archive, ArchiveCloser> a(archive_read_new());
  if (!a) return false;
  archive_read_support_format_zip(a.get());
  if (archive_read_open_fd(a.get(), file.Descriptor(), 16384) != ARCHIVE_OK) return false;

  archive_entry* entry = nullptr;
  for (;;) {
    const int status = archive_read_next_header(a.get(), &entry);
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN) break;
    if (archive_entry_filetype(entry) != AE_IFREG) continue;
    const char* pathname = archive_entry_pathname(entry);
    if (!pathname) continue;
    const std::string name(pathname);
    if (name.empty() || name.find('/') != std::string::npos || !wanted(name)) continue;
    std::string bytes;
    if (!ReadEntry(a.get(), bytes)) continue;
    if (!visit(name, bytes)) break;
  }
  return true;
}

}  // namespace orl
