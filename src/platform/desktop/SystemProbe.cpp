/*
 * Picks single facts out of kernel text that the caller has already read: a code for the release,
 * the processor's name and the available memory. The two /proc parsers share one line walker and
 * stop at the first line with their key, while the release is parsed directly.
 */
#include "platform/desktop/SystemProbe.h"

#include <cctype>
#include <charconv>

namespace orl::platform::desktop {

namespace {

// The casts matter: isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Calls `visit(key, value)` for every "key : value" line until it returns true.
template <typename Visit>
void ForEachField(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Splits at the first colon only, so a value may contain more of them. Lines without one are
    // skipped.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    if (visit(Trim(line.substr(0, colon)), line.substr(colon + 1))) return;
  }
}

}  // namespace

std::int64_t OsCodeForRelease(std::optional<std::string_view> release) {
  if (!release) return 1000;
  const char* begin = release->data();
  const char* end = begin + release->size();
  // A minor of -1 means none was read, so a bare "2" gives 2000.
  int major = 0, minor = -1;
  auto [afterMajor, majorError] = std::from_chars(begin, end, major);
  // Reached for an empty text, a leading letter or a number too large for int.
  if (majorError != std::errc()) return 1000;
  if (afterMajor != end && *afterMajor == '.') {
    std::from_chars(afterMajor + 1, end, minor);
  }
  // "2.6.32" gives major 2 and minor 6, hence 1200; "6.1.0" gives 2000.
  if (major == 2 && minor == 4) return 1100;
  if (major == 2 && minor == 6) return 1200;
  return 2000;
}

std::string CpuNameFromCpuinfo(std::string_view cpuinfo) {
  std::string name;
  ForEachField(cpuinfo, [&](std::string_view key, std::string_view value) {
    if (key != "model name") return false;
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
      value.remove_prefix(1);
    }
    name = std::string(value);
    return true;
  });
  return name;
}

std::optional<std::int64_t> MemAvailableFromMeminfo(std::string_view meminfo) {
  std::optional<std::int64_t> bytes;
  ForEachField(meminfo, [&](std::string_view key, std::string_view value) {
    if (key != "MemAvailable") return false;
    // from_chars does not skip blanks, so they go first. It stops at the first non-digit, which
    // leaves the unit unread: "2048 kB" gives 2048, or 2097152 bytes.
    value = Trim(value);
    std::int64_t kib = 0;
    auto [after, error] = std::from_chars(value.data(), value.data() + value.size(), kib);
    if (error == std::errc() && kib >= 0) bytes = kib * 1024;
    return true;
  });
  return bytes;
}

}  // namespace orl::platform::desktop
