/*
 * Answers whether an X screen offers a mode of exactly the given width and height. The XF86VidMode
 * extension is asked first and its answer is final; RandR is consulted only when that extension is
 * absent. With neither, the answer is no.
 */
#include "platform/desktop/VideoModes.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/xf86vmode.h>

namespace orl::platform::desktop {

namespace {

bool VidModeHas(::Display* display, int screen, std::int64_t width, std::int64_t height) {
  int count = 0;
  XF86VidModeModeInfo** modes = nullptr;
  if (!XF86VidModeGetAllModeLines(display, screen, &count, &modes)) return false;
  bool found = false;
  for (int i = 0; i < count; ++i) {
    // Compared in 64 bits, so an oversized request is not cut down to a size that happens to
    // match.
    if (modes[i]->hdisplay == width && modes[i]->vdisplay == height) found = true;
  }
  // The list comes as one allocation, so a single XFree releases it.
  XFree(modes);
  return found;
}

bool RandrHas(::Display* display, int screen, std::int64_t width, std::int64_t height) {
  int major = 0, minor = 0;
  // Screen resources came with RandR 1.2, so 1.1 goes straight to the size list below. A newer
  // server gets there too when no mode matched.
  if (XRRQueryVersion(display, &major, &minor) && (major > 1 || (major == 1 && minor >= 2))) {
    XRRScreenResources* resources =
        XRRGetScreenResourcesCurrent(display, RootWindow(display, screen));
    if (resources != nullptr) {
      bool found = false;
      for (int i = 0; i < resources->nmode; ++i) {
        if (resources->modes[i].width == width && resources->modes[i].height == height) {
          found = true;
        }
      }
      XRRFreeScreenResources(resources);
      if (found) return true;
    }
  }
  // Servers without outputs (before RandR 1.2) still list the screen's sizes.
  int sizeCount = 0;
  // This array belongs to the Xrandr library and must not be freed here.
  const XRRScreenSize* sizes = XRRSizes(display, screen, &sizeCount);
  for (int i = 0; i < sizeCount; ++i) {
    if (sizes[i].width == width && sizes[i].height == height) return true;
  }
  return false;
}

}  // namespace

bool DisplayHasVideoMode(::Display* display, int screen, std::int64_t width,
                         std::int64_t height) {
  if (display == nullptr || width <= 0 || height <= 0) return false;
  int eventBase = 0, errorBase = 0;
  if (XF86VidModeQueryExtension(display, &eventBase, &errorBase)) {
    return VidModeHas(display, screen, width, height);
  }
  if (XRRQueryExtension(display, &eventBase, &errorBase)) {
    return RandrHas(display, screen, width, height);
  }
  return false;
}

}  // namespace orl::platform::desktop
