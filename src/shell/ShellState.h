// Program-wide state of the application shell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/ScreenState.h"

namespace orl {

struct ShellState {
  std::int64_t ScreenState = Splash;
  std::int64_t QuitRequested = 0;
  std::int64_t IgnoreNextDeactivate = 0;
  std::int64_t RightButtonLatch = 1;
  std::int64_t PointerReleased = 0;
  std::int64_t ClickLatch = 1;

  std::string GameDir;  // every directory path ends with "/"
  std::string UserDir;
  std::string SaveTo;
  std::vector<std::string> Parameters;
  // On a first start, the languages the desktop asks for, most wanted first;
  // empty when the preferences name the language.
  std::vector<std::string> DesktopLanguages;

  // The screen whose pictures are in memory, and the one they are prepared
  // for ahead (see ScreenPictures); -1 for none.
  std::int64_t PicturesScreen = -1;
  std::int64_t PicturesAhead = -1;

  std::int64_t FrameNumber = 0;  // frames run so far (for tests and replays)
};

}  // namespace orl
