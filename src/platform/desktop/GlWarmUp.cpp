#include "platform/desktop/GlWarmUp.h"

// Before the X headers, whose macros would clash with its names.
#include "platform/desktop/GlScreen.h"

#include <GL/glx.h>

namespace orl::platform::desktop {

GlWarmUp::~GlWarmUp() {
  Finish();
  Discard();
}

void GlWarmUp::Start(::Display* display, int screen) {
  if (thread_.joinable() || display == nullptr) return;
  display_ = display;
  screen_ = screen;
  thread_ = std::thread([this] { Run(); });
}

void GlWarmUp::Run() {
  context_ = GlScreen::MakeContextAhead(display_, screen_,
                                        [this](unsigned long visual) { Publish(visual); });
}

void GlWarmUp::Publish(unsigned long visual) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    visual_ = visual;
    visualKnown_ = true;
  }
  chosen_.notify_all();
}

unsigned long GlWarmUp::Visual() {
  if (!thread_.joinable()) return visual_;
  std::unique_lock<std::mutex> lock(mutex_);
  chosen_.wait(lock, [this] { return visualKnown_; });
  return visual_;
}

void GlWarmUp::Finish() {
  if (thread_.joinable()) thread_.join();
}

GLXContext GlWarmUp::TakeContext() {
  if (thread_.joinable()) return nullptr;
  GLXContext context = context_;
  context_ = nullptr;
  return context;
}

void GlWarmUp::Discard() {
  if (thread_.joinable() || context_ == nullptr) return;
  glXDestroyContext(display_, context_);
  context_ = nullptr;
}

}  // namespace orl::platform::desktop
