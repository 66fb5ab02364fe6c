/*
 * Works out the folders the shell saves to, creates them one level at a time, and fills dates into
 * name masks.
 */
#include "shell/Paths.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "shell/Game.h"

namespace orl {

// A HOME of "/home/u" and a relative of "a/b" give "/home/u/.a/b/"; a HOME of just "/" gets no
// second slash.
std::string UserDataPath(Game& game, const std::string& relative) {
  std::string home = game.platform.system.Environment("HOME").value_or("");
  if (home.size() > 1 && home.back() != '/') home += '/';
  return home + "." + relative + "/";
}

// Parents are tried before their children; a failure is remembered in the result and the walk
// still goes on.
int CreatePath(const std::string& path) {
  std::string full = path;
  if (full.empty() || full.back() != '/') full += '/';
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(full, ec))) return 1;

  int result = 1;
  std::string prefix;
  std::size_t start = 0;
  bool first = true;
  while (start < full.size()) {
    // The slash added above closes the last field too, so find succeeds on every pass.
    const std::size_t slash = full.find('/', start);
    const std::string field = full.substr(start, slash - start);
    // The flag keeps a relative path relative: "a/b/" gives "a" then "a/b", while "/a/" gives ""
    // then "/a".
    prefix = first ? field : prefix + "/" + field;
    first = false;
    start = slash + 1;
    if (std::filesystem::exists(std::filesystem::symlink_status(prefix, ec))) continue;
    // The empty first field of an absolute path counts as a failed creation.
    if (prefix.empty() || !std::filesystem::create_directory(prefix, ec)) result = 0;
  }
  return result;
}

// Without a slash the result is empty.
std::string DirectoryPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FormatDateTime(const platform::LocalTime& time, const std::string& mask) {
  struct Field {
    const char* token;
    int value;
    int digits;
  };
  const Field fields[] = {{"%yyyy", time.year, 4}, {"%mm", time.month, 2}, {"%dd", time.day, 2},
                          {"%hh", time.hour, 2},   {"%ii", time.minute, 2}, {"%ss", time.second, 2}};
  std::string out;
  std::size_t i = 0;
  while (i < mask.size()) {
    bool replaced = false;
    for (const Field& f : fields) {
      const std::string token = f.token;
      // compare clips at the mask's end, so a token cut short there is copied as plain text.
      if (mask.compare(i, token.size(), token) == 0) {
        char buffer[16];
        // Pads with zeros: month 3 becomes "03".
        std::snprintf(buffer, sizeof buffer, "%0*d", f.digits, f.value);
        out += buffer;
        i += token.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += mask[i++];
  }
  return out;
}

}  // namespace orl
