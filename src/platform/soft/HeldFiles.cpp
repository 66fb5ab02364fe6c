#include "platform/soft/HeldFiles.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace orl::platform::soft {

namespace {

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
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
  for (int fd : descriptors_) ::close(fd);
}

std::string HeldFiles::Hold(const std::string& name, std::span<const std::uint8_t> bytes) {
  const int fd = ::memfd_create(name.c_str(), MFD_CLOEXEC);
  if (fd < 0) return {};
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  if (!WriteAll(fd, bytes) || !Reachable(path)) {
    ::close(fd);
    return {};
  }
  descriptors_.push_back(fd);
  return path;
}

}  // namespace orl::platform::soft
