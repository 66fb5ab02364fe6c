#include "platform/desktop/GlWarmUp.h"

// Before the X headers, whose macros would clash with its names.
#include "platform/desktop/GlScreen.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace orl::platform::desktop {

namespace {

// Draws the sample into a small window of the visual that is never shown;
// the context is current on this thread only meanwhile.
void DrawSampleFrame(::Display* display, int screen, GLXContext context, const XVisualInfo& info) {
  const Window root = RootWindow(display, screen);
  XSetWindowAttributes attributes{};
  attributes.colormap = XCreateColormap(display, root, info.visual, AllocNone);
  const Window window = XCreateWindow(display, root, 0, 0, 8, 8, 0, info.depth, InputOutput,
                                      info.visual, CWColormap, &attributes);
  if (glXMakeCurrent(display, window, context)) {
    GlScreen::DrawSample();
    glXMakeCurrent(display, None, nullptr);
  }
  XDestroyWindow(display, window);
  XFreeColormap(display, attributes.colormap);
}

}  // namespace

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
  int errorBase = 0, eventBase = 0;
  XVisualInfo* info = nullptr;
  if (glXQueryExtension(display_, &errorBase, &eventBase))
    info = glXChooseVisual(display_, screen_, const_cast<int*>(GlScreen::VisualAttributes()));
  Publish(info != nullptr ? info->visualid : 0);
  if (info == nullptr) return;
  context_ = glXCreateContext(display_, info, nullptr, True);
  if (context_ != nullptr) DrawSampleFrame(display_, screen_, context_, *info);
  XFree(info);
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

bool GlWarmUp::Finish() {
  if (!thread_.joinable()) return false;
  thread_.join();
  return true;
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
