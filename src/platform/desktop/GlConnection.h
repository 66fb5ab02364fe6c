// GL talks to the X server over a connection of its own: first on the
// warm-up thread, then on the main thread. GDK serves the main thread alone
// and aborts on an X error nobody expected; it never sees GL's requests or
// their errors. Those are counted here, on whichever thread they arrive.
#pragma once

#include <atomic>

typedef struct _XDisplay Display;

namespace orl::platform::desktop {

class DisplayLoss;

class GlConnection {
 public:
  GlConnection() = default;
  ~GlConnection();
  GlConnection(const GlConnection&) = delete;
  GlConnection& operator=(const GlConnection&) = delete;

  // Connects to the display `name` (the one GDK opened); false when that
  // fails. Must be called before any thread uses it.
  bool Open(const char* name, DisplayLoss& loss);
  ::Display* display() const { return display_; }

  // Waits until the server handled every request so far; true when none of
  // them failed since the last call.
  bool Settle();
  // Runs X requests; false when one of them failed.
  template <typename Requests>
  bool WithoutXErrors(Requests requests) {
    Settle();
    requests();
    return Settle();
  }

  // Counts one error (the connection's error hook).
  void NoteError() { errors_.fetch_add(1, std::memory_order_relaxed); }

 private:
  ::Display* display_ = nullptr;
  std::atomic<int> errors_{0};
};

}  // namespace orl::platform::desktop
