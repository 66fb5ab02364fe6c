// Loading the GL driver and making a first context take a good part of a
// second on a software renderer. That work starts on a thread of its own as
// soon as the display is open, while the game reads its files; the window's
// visual and the first screen's context are ready when the window opens.
//
// The thread makes only Xlib and GLX calls on the display, which therefore
// has to be opened after XInitThreads.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

typedef struct _XDisplay Display;
typedef struct __GLXcontextRec* GLXContext;

namespace orl::platform::desktop {

class GlWarmUp {
 public:
  // Chooses the visual, tells it through `chosen`, makes the context.
  using Work = std::function<GLXContext(::Display*, int screen,
                                        const std::function<void(unsigned long)>& chosen)>;

  GlWarmUp();
  // The work of another warm-up (tests).
  explicit GlWarmUp(Work work) : work_(std::move(work)) {}
  ~GlWarmUp();
  GlWarmUp(const GlWarmUp&) = delete;
  GlWarmUp& operator=(const GlWarmUp&) = delete;

  // Never throws: a thread that cannot be started is reported as the
  // thread's own failures are, by the calls below on the main thread.
  void Start(::Display* display, int screen);
  // Waits until the visual is chosen (the driver is loaded then; the
  // context is made after it): its id, 0 when there is none or nothing was
  // started. Throws what went wrong on the thread.
  unsigned long Visual();
  // Waits for the thread to end. Throws what went wrong on it, once.
  void Finish();
  // After Finish: the context made for the visual, once (nullptr afterwards
  // or when none could be made).
  GLXContext TakeContext();
  // Drops the context, for instance when an X error happened meanwhile.
  void Discard();

 private:
  void Run();
  void Publish(unsigned long visual);
  void Join();
  void Rethrow();

  ::Display* display_ = nullptr;
  int screen_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable chosen_;
  bool visualKnown_ = false;
  unsigned long visual_ = 0;
  GLXContext context_ = nullptr;
  Work work_;
  // A failure of the thread, or of starting it, for the main thread.
  std::exception_ptr failure_;
};

}  // namespace orl::platform::desktop
