// Reading and writing the game's small data files. A file is replaced only
// once its new content is entirely on disk, so a crash, a full disk or a
// write error never leaves a half-written preferences or scores file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orl {

// The whole content of a regular file; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// How a save went. inPlace: no new file could be made beside the old one
// (a read-only folder), so the old file itself was rewritten.
struct SaveOutcome {
  bool written = false;
  bool inPlace = false;
  operator bool() const { return written; }  // NOLINT: a save is tested as a yes or no
};

// Writes bytes to a new file beside path, syncs it and renames it over path.
// On any failure the new file is removed, path keeps its old content and the
// result is false. A symbolic link stays a link: the file it leads to is the
// one replaced. When the new file cannot be created but path is a writable
// file, path is rewritten in place and synced; should that fail, its old
// bytes are put back as far as the disk allows.
SaveOutcome WriteFileSafely(const std::string& path, std::string_view bytes);

// Removes the new files that saves of ended processes left beside path
// (path + ".new-" + process id + "-" + number), and beside the file a linked
// path leads to. Files of this process and of every process for which
// processAlive holds are kept.
void RemoveSaveLeftovers(const std::string& path,
                         const std::function<bool(std::int64_t)>& processAlive);

}  // namespace orl
