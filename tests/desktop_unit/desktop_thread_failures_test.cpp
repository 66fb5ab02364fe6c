// What goes wrong on the platform's threads, or in starting them, reaches
// the main thread as an exception there (where the game's last-resort
// handler turns it into the error box and status 0) instead of ending the
// process from the side.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/desktop/GlWarmUp.h"
#include "platform/soft/WorkQueue.h"

namespace orl::platform::desktop {
namespace {

// No new thread can get its stack from now on: the address space is
// limited to what the process already has, and a little. Only in a fresh
// process (the death tests' "threadsafe" style starts one), where no stack
// of an ended thread waits to be reused.
void NoRoomForThreads() {
  long pages = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  const rlim_t used = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
  const rlimit limit{used + (1u << 20), used + (1u << 20)};
  setrlimit(RLIMIT_AS, &limit);
}

TEST(GlWarmUpFailure, ReachesTheMainThreadOnce) {
  struct Case {
    const char* label;
    bool chooseFirst;  // fails after the visual was chosen
  };
  for (const Case c : {Case{"before the visual", false}, Case{"after the visual", true}}) {
    char standIn = 0;  // the work never touches the display
    GlWarmUp warmUp([&](::Display*, int, const std::function<void(unsigned long)>& chosen)
                        -> GLXContext {
      if (c.chooseFirst) chosen(33);
      throw std::runtime_error("driver");
    });
    warmUp.Start(reinterpret_cast<::Display*>(&standIn), 0);
    int thrown = 0;
    bool visualThrew = false;
    try {
      EXPECT_EQ(warmUp.Visual(), 33u) << c.label;
    } catch (const std::runtime_error&) {
      ++thrown;
      visualThrew = true;
    }
    for (int i = 0; i < 2; ++i) {
      try {
        warmUp.Finish();
      } catch (const std::runtime_error&) {
        ++thrown;
      }
    }
    EXPECT_EQ(thrown, 1) << c.label;
    if (!c.chooseFirst) EXPECT_TRUE(visualThrew) << c.label;
    EXPECT_EQ(warmUp.TakeContext(), nullptr) << c.label;
  }
}

TEST(GlWarmUpFailure, AThreadThatCannotStartIsReportedByTheMainThread) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        NoRoomForThreads();
        char standIn = 0;
        GlWarmUp warmUp([](::Display*, int, const std::function<void(unsigned long)>& chosen)
                            -> GLXContext {
          chosen(1);
          return nullptr;
        });
        warmUp.Start(reinterpret_cast<::Display*>(&standIn), 0);  // must not end the process
        try {
          warmUp.Visual();
        } catch (const std::system_error&) {
          std::_Exit(0);
        }
        std::_Exit(1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(WorkQueueFailure, WorkersThatCannotStartAreReportedByTheFirstJob) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        NoRoomForThreads();
        soft::WorkQueue workers(2);
        workers.Start();  // before the game runs: must not end the process
        try {
          workers.Submit([] { return 1; });
        } catch (const std::system_error&) {
          std::_Exit(0);
        }
        std::_Exit(1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace orl::platform::desktop
