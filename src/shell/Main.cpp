#include "platform/desktop/DesktopPlatform.h"
#include "shell/Run.h"

int main(int argc, char** argv) {
  orl::platform::desktop::DesktopPlatform desktop(argc, argv);
  return orl::RunGame(desktop.platform());
}
