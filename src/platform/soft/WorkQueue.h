// Worker threads for the pictures' heavy lifting: decoding PNG data and
// packing pixels. A job only reads what it is given and produces a result;
// it touches no game state and no picture of the store (the game's state
// lives on the main thread, which alone hands out and collects the jobs).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace orl::platform::soft {

class WorkQueue {
 public:
  explicit WorkQueue(int threads) : threads_(threads) {}
  // Jobs still waiting are dropped (their futures report a broken promise);
  // running ones finish first.
  ~WorkQueue();
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  // Starts the threads now rather than with the first job: a thread cannot
  // start while another thread loads a library (the GL driver, which is
  // loaded alongside the start-up), and the first job would wait for that.
  // Never throws; Submit throws when the threads cannot be started.
  void Start();

  // Runs `job` on a worker, in the order jobs were submitted.
  template <typename Job>
  std::shared_future<std::invoke_result_t<Job>> Submit(Job job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
    std::shared_future<std::invoke_result_t<Job>> result = task->get_future().share();
    Push([task] { (*task)(); });
    return result;
  }

 private:
  void StartLocked();
  void Push(std::function<void()> job);
  void Work();

  int threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;  // started with the first job
};

}  // namespace orl::platform::soft
