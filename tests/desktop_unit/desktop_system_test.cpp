// The machine's description from kernel texts, and the frame limiter's
// schedule.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <vector>

#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/FrameLimiter.h"
#include "platform/desktop/SystemProbe.h"

namespace orl::platform::desktop {
namespace {

TEST(SystemProbeTest, OperatingSystemCodeFromTheKernelRelease) {
  struct Case {
    std::optional<std::string_view> release;
    std::int64_t code;
  };
  // The first two numbers decide, compared as whole numbers: 2.4 gives 1100, 2.6 gives 1200 and
  // other releases that begin with a number give 2000. "2.40.1" guards against a prefix match,
  // which would take it for 2.4. Text without a leading number, empty text and no text at all give
  // 1000.
  const Case cases[] = {
      {"2.4.37.11", 1100}, {"2.6.32-5-amd64", 1200}, {"2.6", 1200},  {"6.1.0-18-amd64", 2000},
      {"3.10.0", 2000},    {"2.40.1", 2000},         {"2", 2000},    {"5", 2000},
      {"", 1000},          {"Linux", 1000},          {std::nullopt, 1000},
  };
  for (const Case& c : cases) {
    // The release may be absent, so the message tests it before reading it.
    EXPECT_EQ(OsCodeForRelease(c.release), c.code) << (c.release ? *c.release : "(none)");
  }
}

TEST(SystemProbeTest, CpuNameIsTheFirstModelNameWithoutLeadingBlanks) {
  // The "model" line stands before "model name", so a search for the shorter key would return 85.
  // The second processor's name must not replace the first.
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
  // The kB figure counts units of 1024 bytes. The product, 24455380992, does not fit in 32 bits,
  // hence the 64-bit operand.
  EXPECT_EQ(MemAvailableFromMeminfo(meminfo), std::int64_t{23882208} * 1024);
  // MemFree does not stand in for a missing MemAvailable; the result is then empty, not 0.
  EXPECT_EQ(MemAvailableFromMeminfo("MemTotal: 1 kB\nMemFree: 1 kB\n"), std::nullopt);
}

TEST(DesktopSystemTest, ParametersComeWithoutTheProgramName) {
  // Writable arrays, because argv holds char* and a string literal does not convert to that.
  char program[] = "/opt/orlimen/Orlimen", log[] = "/LOG", other[] = "--x";
  char* argv[] = {program, log, other, nullptr};
  DesktopSystem system(3, argv);
  EXPECT_EQ(system.Parameters(), (std::vector<std::string>{"/LOG", "--x"}));
  EXPECT_EQ(system.TempDir(), "/tmp/");
}

TEST(DesktopSystemTest, ProgramPathIsTheRunningExecutable) {
  char program[] = "whatever";
  char* argv[] = {program, nullptr};
  DesktopSystem system(1, argv);
  const std::string path = system.ProgramPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  // Compares the files themselves, not the spelling of their paths. The argv above names no real
  // program, so the path cannot have come from there.
  EXPECT_TRUE(std::filesystem::equivalent(path, "/proc/self/exe"));
}

TEST(DesktopSystemTest, EnvironmentVariablesAndTheirAbsence) {
  char program[] = "x";
  char* argv[] = {program, nullptr};
  DesktopSystem system(1, argv);
  setenv("ORLIMEN_TEST_VALUE", "de_DE.UTF-8", 1);
  EXPECT_EQ(system.Environment("ORLIMEN_TEST_VALUE"), "de_DE.UTF-8");
  // A variable set to nothing is still present: it yields an empty string, while an unset one
  // yields nullopt.
  setenv("ORLIMEN_TEST_VALUE", "", 1);
  EXPECT_EQ(system.Environment("ORLIMEN_TEST_VALUE"), "");
  unsetenv("ORLIMEN_TEST_VALUE");
  EXPECT_EQ(system.Environment("ORLIMEN_TEST_VALUE"), std::nullopt);
}

TEST(DesktopSystemTest, MachineDescriptionIsPlausible) {
  char program[] = "x";
  char* argv[] = {program, nullptr};
  const SystemInfo info = DesktopSystem(1, argv).Info();
  EXPECT_GE(info.configuredCores, 1);
  EXPECT_GE(info.onlineCores, 1);
  EXPECT_LE(info.onlineCores, info.configuredCores);
  EXPECT_GT(info.totalMemory, 0);
  EXPECT_GT(info.freeMemory, 0);
  EXPECT_LE(info.freeMemory, info.totalMemory);
  // 1000, the code for a release without a number, is not accepted from a running kernel.
  EXPECT_TRUE(info.osCode == 1100 || info.osCode == 1200 || info.osCode == 2000) << info.osCode;
  EXPECT_TRUE(info.cpuName.empty() || info.cpuName.front() != ' ');
}

TEST(DesktopRandomTest, ShuffleIsAPermutationAndDiffersBetweenRuns) {
  // Both start in the same order, so only the generators can make the results differ.
  std::vector<std::int64_t> first(40), second(40);
  std::iota(first.begin(), first.end(), 0);
  std::iota(second.begin(), second.end(), 0);
  DesktopRandom a, b;
  a.Shuffle(first);
  b.Shuffle(second);
  // Two runs dealing the same 40 tiles alike: 1 in 40! when seeded apart.
  EXPECT_NE(first, second);
  // Sorting must give back 0 to 39 exactly, which fails if a value was lost or doubled.
  std::vector<std::int64_t> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  for (std::int64_t i = 0; i < 40; ++i) ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i);
}

TEST(DesktopRandomTest, EveryPositionIsReachedEvenly) {
  // Where the first of three values lands, over many shuffles.
  DesktopRandom random;
  int counts[3] = {};
  for (int i = 0; i < 30000; ++i) {
    // Filled anew each round, so that every shuffle starts from the same order.
    std::int64_t values[3] = {0, 1, 2};
    random.Shuffle(values);
    ++counts[std::find(values, values + 3, 0) - values];
  }
  // 30000 shuffles over 3 places give 10000 each. The standard deviation is about 82, so a fair
  // shuffle practically never strays by 500.
  for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

TEST(DesktopClockTest, LocalTimeIsAValidDate) {
  const LocalTime now = DesktopClock().Now();
  EXPECT_GE(now.year, 2024);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12);
  EXPECT_TRUE(now.day >= 1 && now.day <= 31);
  EXPECT_TRUE(now.hour >= 0 && now.hour <= 23);
  EXPECT_TRUE(now.minute >= 0 && now.minute <= 59);
  // 60 allows for a leap second.
  EXPECT_TRUE(now.second >= 0 && now.second <= 60);
}

using std::chrono::milliseconds;
using Clock = FrameLimiter::Clock;

TEST(FrameLimiterTest, WaitsOutTheRestOfEachFrame) {
  FrameLimiter limiter;
  limiter.SetRate(50);  // 20 ms a frame
  // Times are passed in, so the test never sleeps and any starting point will do.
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
  // Due at 20 ms and asked at 25, the frame goes at once but the schedule stays: the next is due
  // at 40, 10 ms after 30.
  EXPECT_EQ(limiter.WaitBeforeFrame(start + milliseconds(25)), Clock::duration::zero());
  EXPECT_EQ(limiter.WaitBeforeFrame(start + milliseconds(30)), milliseconds(10));
}

TEST(FrameLimiterTest, AFrameLateByMoreThanAFrameStartsANewSchedule) {
  FrameLimiter limiter;
  limiter.SetRate(50);
  const Clock::time_point start{};
  limiter.WaitBeforeFrame(start);
  // 480 ms late is more than one 20 ms frame, so the schedule restarts at 500 and the next frame
  // is due at 520.
  EXPECT_EQ(limiter.WaitBeforeFrame(start + milliseconds(500)), Clock::duration::zero());
  // No hurrying: the following frame waits a whole frame again.
  EXPECT_EQ(limiter.WaitBeforeFrame(start + milliseconds(501)), milliseconds(19));
}

TEST(FrameLimiterTest, NoRateNeverWaits) {
  FrameLimiter limiter;
  // Rate 0 switches the limit off: at 50 frames a second the second call below would get 19 ms.
  limiter.SetRate(0);
  const Clock::time_point start{};
  EXPECT_EQ(limiter.WaitBeforeFrame(start), Clock::duration::zero());
  EXPECT_EQ(limiter.WaitBeforeFrame(start + milliseconds(1)), Clock::duration::zero());
}

}  // namespace
}  // namespace orl::platform::desktop
