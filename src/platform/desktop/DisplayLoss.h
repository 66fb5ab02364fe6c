// When the X server goes away (a logout that ends X before the end signals
// arrive), the run's preferences and scores are saved as at a normal end and
// the program ends with status 0. Xlib reports the loss on whichever thread
// used the connection; only the main thread saves and ends the program, the
// other threads' requests simply fail from then on.
#pragma once

#include <functional>
#include <thread>

typedef struct _XDisplay Display;

namespace orl::platform::desktop {

class DisplayLoss {
 public:
  // Made on the main thread.
  DisplayLoss() : mainThread_(std::this_thread::get_id()) {}
  DisplayLoss(const DisplayLoss&) = delete;
  DisplayLoss& operator=(const DisplayLoss&) = delete;

  // What a lost display saves; empty until the game has something to save.
  void SetSave(std::function<void()> save) { save_ = std::move(save); }
  // Reports the loss of this connection here (for as long as this object
  // lives; the connection must not outlive it).
  void Watch(::Display* display);

 private:
  static void Lost(::Display* display, void* self);

  std::thread::id mainThread_;
  std::function<void()> save_;
};

}  // namespace orl::platform::desktop
