// Loading the GL driver and making a first context take a good part of a
// second on a software renderer. That work starts on a thread of its own as
// soon as the display is open, while the game reads its files; the window's
// visual and the first screen's context are ready when the window opens.
//
// The thread makes only Xlib and GLX calls on the display, which therefore
// has to be opened after XInitThreads.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

typedef struct _XDisplay Display;
typedef struct __GLXcontextRec* GLXContext;

namespace orl::platform::desktop {

class GlWarmUp {
 public:
  GlWarmUp() = default;
  ~GlWarmUp();
  GlWarmUp(const GlWarmUp&) = delete;
  GlWarmUp& operator=(const GlWarmUp&) = delete;

  void Start(::Display* display, int screen);
  // Waits until the visual is chosen (the driver is loaded then; the
  // context is made after it): its id, 0 when there is none or nothing was
  // started.
  unsigned long Visual();
  // Waits for the thread to end.
  void Finish();
  // After Finish: the context made for the visual, once (nullptr afterwards
  // or when none could be made).
  GLXContext TakeContext();
  // Drops the context, for instance when an X error happened meanwhile.
  void Discard();

 private:
  void Run();
  void Publish(unsigned long visual);

  ::Display* display_ = nullptr;
  int screen_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable chosen_;
  bool visualKnown_ = false;
  unsigned long visual_ = 0;
  GLXContext context_ = nullptr;
};

}  // namespace orl::platform::desktop
