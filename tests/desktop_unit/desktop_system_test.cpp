// The machine's description from kernel texts, and the frame limiter's
// schedule.
#include <gtest/gtest.h>

#include "platform/desktop/FrameLimiter.h"
#include "platform/desktop/SystemProbe.h"

namespace orl::platform::desktop {
namespace {

TEST(SystemProbeTest, OperatingSystemCodeFromTheKernelRelease) {
  struct Case {
    std::optional<std::string_view> release;
    std::int64_t code;
  };
  const Case cases[] = {
      {"2.4.37.11", 1100}, {"2.6.32-5-amd64", 1200}, {"2.6", 1200},  {"6.1.0-18-amd64", 2000},
      {"3.10.0", 2000},    {"2.40.1", 2000},         {"2", 2000},    {"5", 2000},
      {"", 1000},          {"Linux", 1000},          {std::nullopt, 1000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OsCodeForRelease(c.release), c.code) << (c.release ? *c.release : "(none)");
  }
}

TEST(SystemProbeTest, CpuNameIsTheFirstModelNameWithoutLeadingBlanks) {
  const char* cpuinfo =
      "processor\t: 0\n"
      "vendor_id\t: GenuineIntel\n"
      "model\t\t: 85\n"
      "model name\t:    Intel(R) Xeon(R) CPU @ 2.20GHz\n"
      "processor\t: 1\n"
      "model name\t: Other\n";
  EXPECT_EQ(CpuNameFromCpuinfo(cpuinfo), "Intel(R) Xeon(R) CPU @ 2.20GHz");
  EXPECT_EQ(CpuNameFromCpuinfo("processor\t: 0\nmodel\t\t: 85\n"), "");
  EXPECT_EQ(CpuNameFromCpuinfo(""), "");
}

TEST(SystemProbeTest, AvailableMemoryFromMeminfoInBytes) {
  const char* meminfo =
      "MemTotal:       24683584 kB\n"
      "MemFree:        23683584 kB\n"
      "MemAvailable:   23882208 kB\n";
  EXPECT_EQ(MemAvailableFromMeminfo(meminfo), std::int64_t{23882208} * 1024);
  EXPECT_EQ(MemAvailableFromMeminfo("MemTotal: 1 kB\nMemFree: 1 kB\n"), std::nullopt);
}

using std::chrono::milliseconds;
using Clock = FrameLimiter::Clock;

TEST(FrameLimiterTest, WaitsOutTheRestOfEachFrame) {
  FrameLimiter limiter;
  limiter.SetRate(50);  // 20 ms a frame
  const Clock::time_point start{};
  EXPECT_EQ(limiter.WaitBeforeFrame(start), Clock::duration::zero());
  EXPECT_EQ(limiter.WaitBeforeFrame(start + milliseconds(5)), milliseconds(15));
  // The next frame is due at 40 ms, however long the last one waited.
  EXPECT_EQ(limiter.WaitBeforeFrame(start + milliseconds(30)), milliseconds(10));
}

TEST(FrameLimiterTest, ASlightlyLateFrameIsMadeUpByTheNext) {
  FrameLimiter limiter;
  limiter.SetRate(50);
  const Clock::time_point start{};
  limiter.WaitBeforeFrame(start);
  EXPECT_EQ(limiter.WaitBeforeFrame(start + milliseconds(25)), Clock::duration::zero());
  EXPECT_EQ(limiter.WaitBeforeFrame(start + milliseconds(30)), milliseconds(10));
}

TEST(FrameLimiterTest, AFrameLateByMoreThanAFrameStartsANewSchedule) {
  FrameLimiter limiter;
  limiter.SetRate(50);
  const Clock::time_point start{};
  limiter.WaitBeforeFrame(start);
  EXPECT_EQ(limiter.WaitBeforeFrame(start + milliseconds(500)), Clock::duration::zero());
  // No hurrying: the following frame waits a whole frame again.
  EXPECT_EQ(limiter.WaitBeforeFrame(start + milliseconds(501)), milliseconds(19));
}

TEST(FrameLimiterTest, NoRateNeverWaits) {
  FrameLimiter limiter;
  limiter.SetRate(0);
  const Clock::time_point start{};
  EXPECT_EQ(limiter.WaitBeforeFrame(start), Clock::duration::zero());
  EXPECT_EQ(limiter.WaitBeforeFrame(start + milliseconds(1)), Clock::duration::zero());
}

}  // namespace
}  // namespace orl::platform::desktop
