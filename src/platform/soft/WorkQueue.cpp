#include "platform/soft/WorkQueue.h"

#include <sys/resource.h>
#include <unistd.h>

#include <system_error>

namespace orl::platform::soft {

WorkQueue::~WorkQueue() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void WorkQueue::Start() {
  std::lock_guard<std::mutex> lock(mutex_);
  try {
    StartLocked();
  } catch (const std::system_error&) {
    // Started before the game runs, where nothing could report it: the
    // first job tries again, and its failure ends the run with the box.
  }
}

void WorkQueue::StartLocked() {
  if (!workers_.empty()) return;
  for (int i = 0; i < threads_; ++i) workers_.emplace_back([this] { Work(); });
}

void WorkQueue::Push(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    StartLocked();
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WorkQueue::Work() {
  // The workers give way to the main thread, which runs the game: on Linux
  // a thread's niceness is its own. Failing to lower it only costs speed.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

}  // namespace orl::platform::soft
