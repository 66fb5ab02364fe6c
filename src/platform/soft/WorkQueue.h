// Worker threads for the pictures' heavy lifting: decoding PNG data and
// packing pixels. A job only reads what it is given and produces a result;
// it touches no game state and no picture of the store (the game's state
// lives on the main thread, which alone hands out and collects the jobs).
//
// The workers run at a lower priority than the main thread, so the main
// thread never waits for one: whoever needs a job's result before it is
// ready does the work itself (Job::Take). A job not yet started is taken
// back from the queue. While a worker runs the job, the taker does the
// jobs still waiting in the queue (they are wanted too); only when none is
// left does it run the job again itself (jobs are pure), and whichever run
// ends first gives the result.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace orl::platform::soft {

// The jobs waiting for a worker; shared with the jobs, which outlive it.
struct WaitingJobs {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  bool stopping = false;

  // Runs the first waiting job on the calling thread; false when none waits.
  bool RunOneHere();
};

template <typename T>
class Job {
 public:
  Job() = default;

  bool valid() const { return state_ != nullptr; }
  // Whether the result is there (taking it then costs nothing).
  bool Ready() const {
    if (!state_) return false;
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->result.has_value();
  }
  // Whether a worker is running the job now.
  bool Running() const {
    if (!state_) return false;
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->running && !state_->result;
  }
  // The result, made here when no worker has finished it: never waits.
  T Take() const {
    for (;;) {
      {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (state_->result) return *state_->result;
        if (!state_->running) break;
      }
      const std::shared_ptr<WaitingJobs> waiting = state_->waiting.lock();
      if (!waiting || !waiting->RunOneHere()) break;
    }
    return Run(*state_, true);
  }

 private:
  friend class WorkQueue;
  struct State {
    std::mutex mutex;
    std::function<T()> work;  // let go of once there is a result
    bool running = false;     // a worker started it
    bool claimed = false;     // the taker started it: the workers leave it
    std::optional<T> result;
    std::weak_ptr<WaitingJobs> waiting;
  };

  // `byTaker`: the caller needs the result now; else a worker runs the job
  // if nobody took it.
  static T Run(State& state, bool byTaker) {
    std::function<T()> work;
    {
      std::lock_guard<std::mutex> lock(state.mutex);
      if (state.result) return *state.result;
      if (!byTaker && state.claimed) return T{};
      (byTaker ? state.claimed : state.running) = true;
      work = state.work;  // each run has its own copy of what the job holds
    }
    T made = work();
    work = nullptr;
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.result) {
      state.result = std::move(made);
      state.work = nullptr;
    }
    return *state.result;
  }

  std::shared_ptr<State> state_;
};

class WorkQueue {
 public:
  explicit WorkQueue(int threads) : threads_(threads) {}
  // Jobs still waiting are dropped (whoever takes one does it); running ones
  // finish first.
  ~WorkQueue();
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  // Starts the threads now rather than with the first job: a thread cannot
  // start while another thread loads a library (the GL driver, which is
  // loaded alongside the start-up), and the first job would wait for that.
  // Never throws; Submit throws when the threads cannot be started.
  void Start();

  // Runs `work` on a worker, in the order jobs were submitted, unless the
  // result is taken first.
  template <typename Work>
  Job<std::invoke_result_t<Work>> Submit(Work work) {
    using Result = std::invoke_result_t<Work>;
    Job<Result> job;
    job.state_ = std::make_shared<typename Job<Result>::State>();
    job.state_->work = std::move(work);
    job.state_->waiting = waiting_;
    Push([state = job.state_] { Job<Result>::Run(*state, false); });
    return job;
  }

 private:
  void StartLocked();
  void Push(std::function<void()> job);
  void Work();

  int threads_;
  std::shared_ptr<WaitingJobs> waiting_ = std::make_shared<WaitingJobs>();
  std::vector<std::thread> workers_;  // started with the first job
};

}  // namespace orl::platform::soft
