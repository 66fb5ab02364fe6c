#include "platform/desktop/DisplayLoss.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace orl::platform::desktop {

namespace {

// Called first for every connection; what follows is each connection's own.
int NoteLost(::Display*) {
  std::fprintf(stderr, "Orlimen: the connection to the display was lost\n");
  return 0;
}

}  // namespace

void DisplayLoss::Watch(::Display* display) {
  if (display == nullptr) return;
  XSetIOErrorHandler(NoteLost);
  XSetIOErrorExitHandler(display, Lost, this);
}

void DisplayLoss::Lost(::Display*, void* self) {
  auto& loss = *static_cast<DisplayLoss*>(self);
  // Returning lets Xlib give up on this connection: the thread's requests
  // fail, it ends, and the main thread meets the loss on its own.
  if (std::this_thread::get_id() != loss.mainThread_) return;
  if (loss.save_) {
    try {
      loss.save_();
    } catch (...) {
      // Nothing more can be done for the run.
    }
  }
  std::fflush(nullptr);
  // At once: the libraries' exit handlers would run while their threads
  // (sound, GL) still use them.
  std::_Exit(0);
}

}  // namespace orl::platform::desktop
