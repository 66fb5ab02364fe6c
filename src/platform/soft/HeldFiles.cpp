/*
 * Puts bytes into anonymous memory files and hands out paths under the descriptor folder. A path
 * works only while its descriptor is open, so held_ keeps the descriptors until the destructor
 * closes them.
 */
#include "platform/soft/HeldFiles.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace orl::platform::soft {

namespace {

// write may take only part of the bytes, so the span shrinks by what was written and the loop goes
// on. An interrupted call is repeated.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// Reads errno, so it has to run before another system call, such as the close in Hold, can change
// it.
std::string Failure(const std::string& what) {
  return what + ": " + std::generic_category().message(errno);
}

// Whether the file can be opened by its path, as the libraries will.
bool Reachable(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

HeldFiles::~HeldFiles() {
  for (int fd : held_) ::close(fd);
}

HeldFile HeldFiles::Hold(const std::string& name, std::span<const std::uint8_t> bytes) {
  const int fd = ::memfd_create(name.c_str(), MFD_CLOEXEC);
  if (fd < 0) return {{}, Failure("memfd_create")};
  const std::string path = descriptors_ + std::to_string(fd);
  HeldFile held;
  if (!WriteAll(fd, bytes))
    held.failure = Failure("writing " + name);
  else if (!Reachable(path))
    // Without /proc (a container, a chroot) there is no such name.
    held.failure = Failure(path);
  if (!held.failure.empty()) {
    ::close(fd);
    return held;
  }
  // Only a file that passed both checks is recorded; a failed one was closed above, so no
  // descriptor is closed twice.
  held_.push_back(fd);
  held.path = path;
  return held;
}

}  // namespace orl::platform::soft
