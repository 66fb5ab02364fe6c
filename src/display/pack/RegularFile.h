// A regular file opened for reading. A FIFO, a device or a folder in its
// place is refused as unreadable: opening never waits for a writer, and the
// kind is checked on the opened file itself, so it cannot change between the
// check and the reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orl {

class RegularFile {
 public:
  RegularFile() = default;
  ~RegularFile() { Close(); }
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  // False when path cannot be opened or is not a regular file.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }
  std::int64_t Size() const;  // now; 0 when closed

  // Reads count bytes from offset; false unless all of them could be read.
  bool ReadAt(std::int64_t offset, void* into, std::size_t count);

 private:
  int fd_ = -1;
};

}  // namespace orl
