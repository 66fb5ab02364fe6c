#include "platform/desktop/EndSignals.h"

#include <glib-unix.h>

#include <pthread.h>

#include <csignal>
#include <cstddef>

namespace orl::platform::desktop {

namespace {

// GLib's own handler only notes the signal; this runs later, on the main
// thread, when the frame pumps the desktop's events, so nothing here has to
// be safe inside a signal handler and no state of ours is global.
gboolean OnEndSignal(gpointer input) {
  static_cast<InputState*>(input)->RequestEnd();
  return G_SOURCE_CONTINUE;
}

sigset_t EndSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kEndSignals) sigaddset(&set, signal);
  return set;
}

}  // namespace

void HoldEndSignals() {
  const sigset_t set = EndSignalSet();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

EndSignals::EndSignals(InputState& input) {
  static_assert(std::size(kEndSignals) == std::size(decltype(sources_){}));
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
    sources_[i] = g_unix_signal_add(kEndSignals[i], OnEndSignal, &input);
  const sigset_t set = EndSignalSet();
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

EndSignals::~EndSignals() {
  // With its last watch gone GLib gives the signal its default action back.
  for (unsigned source : sources_)
    if (source != 0) g_source_remove(source);
}

}  // namespace orl::platform::desktop
