// Reading and writing the game's small data files. A file is replaced only
// once its new content is entirely on disk, so a crash, a full disk or a
// write error never leaves a half-written preferences or scores file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orl {

// The whole content of a regular file; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes bytes to a new file beside path, syncs it and renames it over path.
// On any failure the new file is removed, path keeps its old content and the
// result is false.
bool WriteFileSafely(const std::string& path, std::string_view bytes);

}  // namespace orl
