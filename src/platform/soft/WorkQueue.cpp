#include "platform/soft/WorkQueue.h"

#include <sys/resource.h>
#include <unistd.h>

#include <system_error>

namespace orl::platform::soft {

bool WaitingJobs::RunOneHere() {
  std::function<void()> job;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (stopping || jobs.empty()) return false;
    job = std::move(jobs.front());
    jobs.pop_front();
  }
  job();
  return true;
}

WorkQueue::~WorkQueue() {
  {
    std::lock_guard<std::mutex> lock(waiting_->mutex);
    waiting_->stopping = true;
    waiting_->jobs.clear();
  }
  waiting_->wake.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void WorkQueue::Start() {
  std::lock_guard<std::mutex> lock(waiting_->mutex);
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
    std::lock_guard<std::mutex> lock(waiting_->mutex);
    StartLocked();
    waiting_->jobs.push_back(std::move(job));
  }
  waiting_->wake.notify_one();
}

void WorkQueue::Work() {
  // The workers give way to the main thread, which runs the game: on Linux
  // a thread's niceness is its own. Failing to lower it only costs speed.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
  WaitingJobs& waiting = *waiting_;
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> lock(waiting.mutex);
      waiting.wake.wait(lock, [&waiting] { return waiting.stopping || !waiting.jobs.empty(); });
      if (waiting.stopping) return;
      job = std::move(waiting.jobs.front());
      waiting.jobs.pop_front();
    }
    job();
  }
}

}  // namespace orl::platform::soft
