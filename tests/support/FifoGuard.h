// Runs a reader of a FIFO that has no writer, so that a reader which waits
// for one fails its test instead of hanging it: after a few seconds the FIFO
// is opened for writing and closed again, which frees the reader.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <utility>

namespace orl::test {

inline bool MakeFifo(const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

template <typename Result>
struct FifoOutcome {
  bool waited = false;  // the reader waited for a writer
  Result result{};
};

template <typename Read>
auto ReadWithoutWriter(const std::string& fifo, Read read) -> FifoOutcome<decltype(read())> {
  using Result = decltype(read());
  std::future<Result> reading = std::async(std::launch::async, std::move(read));
  FifoOutcome<Result> outcome;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (reading.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    if (std::chrono::steady_clock::now() < deadline) continue;
    outcome.waited = true;
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) ::close(writer);
  }
  outcome.result = reading.get();
  return outcome;
}

}  // namespace orl::test
