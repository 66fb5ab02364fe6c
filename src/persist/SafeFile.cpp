#include "persist/SafeFile.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orl {

namespace {

// The game's data files are a few kilobytes; anything far larger is not one.
constexpr off_t kLargestReadableFile = 64 * 1024 * 1024;
constexpr int kTemporaryNameAttempts = 100;
// As many links in a row as the kernel itself follows.
constexpr int kLinkHops = 40;

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TemporaryStem(const std::string& path) { return path + ".new-"; }

// The file a path finally names: a linked preferences or scores file stays a
// link, and the file it leads to gets the new content (and its folder the
// new file and the rename). Nothing for a chain of links that never ends.
std::optional<std::string> FollowLinks(std::string path) {
  for (int hop = 0; hop <= kLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) return std::nullopt;
    path = target.is_absolute() ? target.string() : FolderOf(path) + "/" + target.string();
  }
  return std::nullopt;
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A new file next to path that no one else has opened: created exclusively.
int CreateTemporary(const std::string& path, std::string& name) {
  const std::string stem = TemporaryStem(path) + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    name = stem + std::to_string(attempt);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The rename itself reaches the disk only with its folder.
void SyncFolder(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool ReplaceWithTemporary(int fd, const std::string& temporary, const std::string& path,
                          std::string_view bytes) {
  // A replaced file keeps the permissions the player gave it.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(path);
  return true;
}

// From the file's start, then cut to the new length: the blocks the file
// already has are reused, so a nearly full disk rarely gets in the way.
bool OverwriteWith(int fd, std::string_view bytes) {
  return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
         ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// The folder refuses new files but the file itself may be writable (an
// install prepared by an administrator): it is rewritten where it is. This
// cannot be all or nothing, so a failed rewrite puts the old bytes back.
bool RewriteInPlace(const std::string& path, std::string_view bytes) {
  const std::optional<std::string> old = ReadWholeFile(path);
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  bool ok = regular && OverwriteWith(fd, bytes);
  if (!ok && regular && old) OverwriteWith(fd, *old);
  ok = (::close(fd) == 0) && ok;
  return ok;
}

// The process id in a leftover's name: stem, decimal id, "-", decimal number.
std::optional<std::int64_t> LeftoverProcess(std::string_view name, std::string_view stem) {
  if (name.size() <= stem.size() || name.substr(0, stem.size()) != stem) return std::nullopt;
  name.remove_prefix(stem.size());
  const char* const end = name.data() + name.size();
  std::uint32_t pid = 0;
  const auto [dash, pidError] = std::from_chars(name.data(), end, pid);
  if (pidError != std::errc() || pid == 0 || dash == end || *dash != '-') return std::nullopt;
  std::uint32_t attempt = 0;
  const auto [last, attemptError] = std::from_chars(dash + 1, end, attempt);
  if (attemptError != std::errc() || last != end) return std::nullopt;
  return static_cast<std::int64_t>(pid);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  // Non-blocking so that a FIFO in place of the file cannot stall the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLargestReadableFile) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 || bytes.size() + static_cast<std::size_t>(got) >
                       static_cast<std::size_t>(kLargestReadableFile)) {
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

SaveOutcome WriteFileSafely(const std::string& path, std::string_view bytes) {
  const std::optional<std::string> target = FollowLinks(path);
  if (!target) return {};
  std::string temporary;
  const int fd = CreateTemporary(*target, temporary);
  if (fd >= 0) return {ReplaceWithTemporary(fd, temporary, *target, bytes), false};
  if (!IsRegularFile(*target)) return {};
  return {RewriteInPlace(*target, bytes), true};
}

void RemoveSaveLeftovers(const std::string& path,
                         const std::function<bool(std::int64_t)>& processAlive) {
  std::vector<std::string> places = {path};
  if (const std::optional<std::string> target = FollowLinks(path); target && *target != path)
    places.push_back(*target);
  std::vector<std::string> leftovers;
  for (const std::string& place : places) {
    const std::string folder = FolderOf(place);
    const std::string stem = TemporaryStem(NameOf(place));
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      const std::string name = it->path().filename().string();
      const std::optional<std::int64_t> pid = LeftoverProcess(name, stem);
      if (!pid || *pid == ::getpid() || processAlive(*pid)) continue;
      const std::string leftover = folder + "/" + name;
      if (IsRegularFile(leftover)) leftovers.push_back(leftover);
    }
  }
  for (const std::string& leftover : leftovers) ::unlink(leftover.c_str());
}

}  // namespace orl
