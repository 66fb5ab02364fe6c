// Program, environment, machine facts and time, all from the options. The
// temporary folder is private to one platform and removed with it.
#pragma once

#include "platform/headless/HeadlessPlatform.h"
#include "platform/soft/HeldFiles.h"

namespace orl::platform::headless {

class HeadlessSystem final : public System {
 public:
  explicit HeadlessSystem(const HeadlessOptions& options);
  ~HeadlessSystem() override;
  HeadlessSystem(const HeadlessSystem&) = delete;
  HeadlessSystem& operator=(const HeadlessSystem&) = delete;

  std::string ProgramPath() override { return options_.programPath; }
  std::vector<std::string> Parameters() override { return options_.parameters; }
  std::optional<std::string> Environment(const std::string& name) override;
  SystemInfo Info() override;
  std::string TempDir() override { return tempDir_; }
  bool ProcessAlive(std::int64_t pid) override;
  HeldFile HoldFile(const std::string& name, std::span<const std::uint8_t> bytes) override {
    return heldFiles_.Hold(name, bytes);
  }

 private:
  soft::HeldFiles heldFiles_;
  const HeadlessOptions& options_;
  std::string tempDir_;  // ends with "/"
};

// Time stands still; sleeping only adds up.
class HeadlessClock final : public Clock {
 public:
  explicit HeadlessClock(LocalTime now) : now_(now) {}
  LocalTime Now() override { return now_; }
  void SleepMs(int milliseconds) override {
    if (milliseconds > 0) slept_ += milliseconds;
  }
  std::int64_t sleptMs() const { return slept_; }

 private:
  LocalTime now_;
  std::int64_t slept_ = 0;
};

}  // namespace orl::platform::headless
