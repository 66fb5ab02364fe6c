/*
 * Runs the work on a thread of its own and hands its two results over differently. The visual is
 * published under the mutex as soon as it is chosen, so a waiter goes on while the context is
 * still being made. The context is guarded only by the join, so Finish comes before TakeContext or
 * Discard.
 */
#include "platform/desktop/GlWarmUp.h"

// Before the X headers, whose macros would clash with its names.
#include "platform/desktop/GlScreen.h"

#include <GL/glx.h>

#include <utility>

namespace orl::platform::desktop {

GlWarmUp::GlWarmUp() : work_(GlScreen::MakeContextAhead) {}

GlWarmUp::~GlWarmUp() {
  // Discard does nothing while the thread is joinable, so the join comes first.
  Join();
  Discard();
}

void GlWarmUp::Start(::Display* display, int screen) {
  if (thread_.joinable() || display == nullptr) return;
  display_ = display;
  screen_ = screen;
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (...) {
    failure_ = std::current_exception();
    Publish(0);
  }
}

void GlWarmUp::Run() {
  try {
    context_ = work_(display_, screen_, [this](unsigned long visual) { Publish(visual); });
  } catch (...) {
    std::lock_guard<std::mutex> lock(mutex_);
    failure_ = std::current_exception();
  }
  // Whoever waits for the visual learns of a failure before it was chosen.
  Publish(visual_);
}

void GlWarmUp::Publish(unsigned long visual) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (visualKnown_) return;
    visual_ = visual;
    visualKnown_ = true;
  }
  chosen_.notify_all();
}

unsigned long GlWarmUp::Visual() {
  if (thread_.joinable()) {
    std::unique_lock<std::mutex> lock(mutex_);
    chosen_.wait(lock, [this] { return visualKnown_; });
    // On a failure the block's end releases the mutex before Finish joins, as the thread may still
    // need it in Publish.
    if (failure_ == nullptr) return visual_;
  }
  Finish();
  return visual_;
}

void GlWarmUp::Finish() {
  Join();
  Rethrow();
}

void GlWarmUp::Join() {
  if (thread_.joinable()) thread_.join();
}

void GlWarmUp::Rethrow() {
  // The exchange empties failure_, so a later Finish returns normally.
  if (failure_ != nullptr) std::rethrow_exception(std::exchange(failure_, nullptr));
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
