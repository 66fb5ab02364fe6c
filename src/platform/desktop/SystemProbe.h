// Reading the machine's description for the log from the texts the kernel
// gives (/proc files, uname), kept apart from the reading itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orl::platform::desktop {

// 1100 for a 2.4 kernel, 1200 for a 2.6 kernel, 2000 for any other, 1000
// when the release cannot be read (nothing, or no leading version number).
std::int64_t OsCodeForRelease(std::optional<std::string_view> release);

// The first "model name" of /proc/cpuinfo, leading blanks removed; empty
// when there is none.
std::string CpuNameFromCpuinfo(std::string_view cpuinfo);

// MemAvailable of /proc/meminfo in bytes, when the line is there.
std::optional<std::int64_t> MemAvailableFromMeminfo(std::string_view meminfo);

}  // namespace orl::platform::desktop
