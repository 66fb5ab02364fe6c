// Time from exec to the program's first viewable top-level window.
//
//   window_timer [--min-side N] -- PROGRAM [ARGS...]
//
// Watches the X screen's root window for windows being mapped, starts the
// program, and prints "PID MILLISECONDS WINDOW" on standard output as soon
// as a top-level window at least N pixels wide and high (default 200) is
// viewable: the moment the player could see it. It then waits for the
// program to end (the caller stops it by its process id) and exits with 0,
// or with 1 when the program ended or 60 seconds passed without a window.
// Works with or without a window manager (a reparenting one maps its frame
// first; the program's own window is looked for below it).
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

bool BigAndViewable(::Display* display, Window window, int minSide) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  return attributes.map_state == IsViewable && !attributes.override_redirect &&
         attributes.width >= minSide && attributes.height >= minSide;
}

int IgnoreXErrors(::Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  int minSide = 200;
  int first = 1;
  while (first < argc && std::strcmp(argv[first], "--") != 0) {
    if (std::strcmp(argv[first], "--min-side") == 0 && first + 1 < argc) {
      minSide = std::atoi(argv[++first]);
    }
    ++first;
  }
  if (first + 1 >= argc) {
    std::fprintf(stderr, "usage: %s [--min-side N] -- PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  ::Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "window_timer: no X display\n");
    return 2;
  }
  // Windows may be gone again by the time they are looked at.
  XSetErrorHandler(IgnoreXErrors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(argv[first + 1], argv + first + 1);
    _exit(127);
  }
  if (child < 0) return 2;

  bool seen = false;
  const int fd = ConnectionNumber(display);
  while (!seen && Clock::now() - start < std::chrono::seconds(60)) {
    if (waitpid(child, nullptr, WNOHANG) == child) return 1;
    if (XPending(display) == 0) {
      pollfd wait{fd, POLLIN, 0};
      poll(&wait, 1, 20);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify) continue;
    Window mapped = event.xmap.window;
    // A window manager's frame: the program's window is its child; listen
    // there too, it may be mapped a moment later.
    Window treeRoot = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, mapped, &treeRoot, &parent, &children, &count) && children != nullptr) {
      for (unsigned i = 0; i < count; ++i) XSelectInput(display, children[i], StructureNotifyMask);
      XFree(children);
    }
    if (!BigAndViewable(display, mapped, minSide)) continue;
    const auto ms =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count() /
        1000.0;
    std::printf("%d %.1f 0x%lx\n", static_cast<int>(child), ms, mapped);
    std::fflush(stdout);
    seen = true;
  }
  if (!seen) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return 1;
  }
  XCloseDisplay(display);
  int status = 0;
  waitpid(child, &status, 0);
  return 0;
}
