// Files that exist only as long as the process holds them: in memory,
// without a name in any folder, so that no way the process ends (a lost
// display, a kill, a crash) leaves one behind. Libraries that want a path
// open them through the process's own descriptor folder.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orl::platform::soft {

class HeldFiles {
 public:
  HeldFiles() = default;
  ~HeldFiles();
  HeldFiles(const HeldFiles&) = delete;
  HeldFiles& operator=(const HeldFiles&) = delete;

  // A new file of these bytes, held until this object goes; the path it can
  // be opened by, or empty when it could not be made or written. name is a
  // label only (it shows in the process's file list).
  std::string Hold(const std::string& name, std::span<const std::uint8_t> bytes);

 private:
  std::vector<int> descriptors_;
};

}  // namespace orl::platform::soft
