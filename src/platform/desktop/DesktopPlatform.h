// The platform on a Linux desktop: GTK 3 window, GLX rendering, X11 video
// modes and pointer, SDL 1.2 sound, cairo/pango text.
#pragma once

#include <memory>

#include "platform/Platform.h"

namespace orl::platform::desktop {

class DesktopPlatform {
 public:
  DesktopPlatform(int argc, char** argv);
  ~DesktopPlatform();
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  Platform& platform();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace orl::platform::desktop
