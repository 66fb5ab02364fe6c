// The program, its environment and the machine; the local clock; the
// shuffle, seeded once at start.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/soft/HeldFiles.h"

namespace orl::platform::desktop {

// Answers questions about the process and machine from /proc, the C library and the arguments
// copied at construction. The clock and the shuffler beside it share no state with it.
class DesktopSystem final : public System {
 public:
  DesktopSystem(int argc, char** argv);

  std::string ProgramPath() override;
  std::vector<std::string> Parameters() override;
  std::optional<std::string> Environment(const std::string& name) override;
  SystemInfo Info() override;
  std::string TempDir() override { return "/tmp/"; }
  bool ProcessAlive(std::int64_t pid) override;
  HeldFile HoldFile(const std::string& name, std::span<const std::uint8_t> bytes) override {
    return heldFiles_.Hold(name, bytes);
  }

 private:
  soft::HeldFiles heldFiles_;
  // ProgramPath falls back on this when /proc/self/exe can't be read.
  std::string argv0_;
  std::vector<std::string> parameters_;
};

class DesktopClock final : public Clock {
 public:
  LocalTime Now() override;
  // Zero or a negative time returns at once.
  void SleepMs(int milliseconds) override;
};

class DesktopRandom final : public Random {
 public:
  DesktopRandom();
  void Shuffle(std::span<std::int64_t> values) override;

 private:
  // Successive shuffles continue one random sequence, since nothing reseeds it after construction.
  std::mt19937_64 engine_;
};

}  // namespace orl::platform::desktop
