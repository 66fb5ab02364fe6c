#include "platform/desktop/DesktopSystem.h"

#include <signal.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include "platform/desktop/SystemProbe.h"

namespace orl::platform::desktop {

namespace {

std::string ReadWholeFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

DesktopSystem::DesktopSystem(int argc, char** argv) {
  if (argc > 0 && argv[0] != nullptr) argv0_ = argv[0];
  for (int i = 1; i < argc; ++i) parameters_.emplace_back(argv[i]);
}

std::string DesktopSystem::ProgramPath() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) return std::string(path, static_cast<std::size_t>(length));
  // Without /proc: the path the program was started by, made absolute.
  if (realpath(argv0_.c_str(), path) != nullptr) return path;
  return argv0_;
}

std::vector<std::string> DesktopSystem::Parameters() { return parameters_; }

std::optional<std::string> DesktopSystem::Environment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

bool DesktopSystem::ProcessAlive(std::int64_t pid) {
  // Signal 0 only asks; a process of another user answers "not permitted".
  // Ids that are no single process (0, negatives, past pid_t) count as alive.
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

SystemInfo DesktopSystem::Info() {
  SystemInfo info;
  info.cpuName = CpuNameFromCpuinfo(ReadWholeFile("/proc/cpuinfo"));
  info.configuredCores = std::max<long>(1, sysconf(_SC_NPROCESSORS_CONF));
  info.onlineCores = std::max<long>(1, sysconf(_SC_NPROCESSORS_ONLN));

  struct sysinfo memory {};
  if (sysinfo(&memory) == 0) {
    info.totalMemory = static_cast<std::int64_t>(memory.totalram) * memory.mem_unit;
    info.freeMemory = static_cast<std::int64_t>(memory.freeram) * memory.mem_unit;
  }
  // Available memory counts the caches the kernel gives back on demand.
  if (auto available = MemAvailableFromMeminfo(ReadWholeFile("/proc/meminfo"))) {
    info.freeMemory = *available;
  }

  struct utsname names {};
  if (uname(&names) == 0) {
    info.osCode = OsCodeForRelease(std::string_view(names.release));
  } else {
    info.osCode = OsCodeForRelease(std::nullopt);
  }
  return info;
}

LocalTime DesktopClock::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                   local.tm_hour,        local.tm_min,     local.tm_sec};
}

void DesktopClock::SleepMs(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

DesktopRandom::DesktopRandom() {
  // The device's entropy, mixed with the clock in case the device gives a
  // fixed value (some sandboxes do).
  std::random_device device;
  const auto ticks = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq seed{static_cast<std::uint32_t>(device()), static_cast<std::uint32_t>(device()),
                     static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
  engine_.seed(seed);
}

void DesktopRandom::Shuffle(std::span<std::int64_t> values) {
  // Fisher-Yates from the end: every permutation equally likely.
  for (std::size_t i = values.size(); i > 1; --i) {
    std::uniform_int_distribution<std::size_t> pick(0, i - 1);
    std::swap(values[i - 1], values[pick(engine_)]);
  }
}

}  // namespace orl::platform::desktop
