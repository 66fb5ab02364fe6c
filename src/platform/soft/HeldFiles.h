// Files that exist only as long as the process holds them: in memory,
// without a name in any folder, so that no way the process ends (a lost
// display, a kill, a crash) leaves one behind. Libraries that want a path
// open them through the process's own descriptor folder.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace orl::platform::soft {

class HeldFiles {
 public:
  // `descriptors` is the folder where the process's open files have names.
  explicit HeldFiles(std::string descriptors = "/proc/self/fd/")
      : descriptors_(std::move(descriptors)) {}
  ~HeldFiles();
  HeldFiles(const HeldFiles&) = delete;
  HeldFiles& operator=(const HeldFiles&) = delete;

  // A new file of these bytes, held until this object goes, and the path it
  // can be opened by. name is a label only (it shows in the process's file
  // list).
  HeldFile Hold(const std::string& name, std::span<const std::uint8_t> bytes);

 private:
  std::string descriptors_;
  std::vector<int> held_;
};

}  // namespace orl::platform::soft
