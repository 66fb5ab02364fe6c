// Reads the files at the root of a zip archive into memory. Nothing is ever
// extracted to disk, so an entry's name cannot make the game touch a file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orl {

// For every regular file entry whose name has no "/" and that wanted(name)
// accepts, reads it into memory and calls visit(name, bytes); visit returns
// false to stop. Entries that cannot be read whole are skipped. False when
// the archive cannot be opened or is not a regular file.
bool ReadZipEntries(const std::string& path, const std::function<bool(const std::string&)>& wanted,
                    const std::function<bool(const std::string&, std::string_view)>& visit);

}  // namespace orl
