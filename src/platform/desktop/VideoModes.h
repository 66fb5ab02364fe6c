// Whether the X display offers a video mode of an exact size: asked through
// XF86VidMode where the server has it, otherwise through RandR.
#pragma once

#include <cstdint>

typedef struct _XDisplay Display;

namespace orl::platform::desktop {

bool DisplayHasVideoMode(::Display* display, int screen, std::int64_t width, std::int64_t height);

}  // namespace orl::platform::desktop
