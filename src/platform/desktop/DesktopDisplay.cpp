#include "platform/desktop/DesktopDisplay.h"

#include <algorithm>

#include "platform/desktop/MessageBox.h"
#include "platform/desktop/VideoModes.h"

// After the game's headers: Xlib's macros clash with their names.
#include <X11/Xlib.h>

namespace orl::platform::desktop {

DesktopDisplay::DesktopDisplay(GtkSession& session, InputState& input,
                               soft::PictureStore& pictures, soft::SoftSprites& sprites)
    : session_(session), sprites_(sprites), window_(input), screen_(pictures) {}

DesktopDisplay::~DesktopDisplay() {
  // The context goes before the window it draws on.
  CloseGl();
  window_.Destroy();
}

bool DesktopDisplay::InitSprites() {
  return session_.ready() && GlScreen::Available(session_.xDisplay());
}

Size DesktopDisplay::DesktopSize() {
  const MonitorArea monitor = session_.FirstMonitor();
  return Size{monitor.width, monitor.height};
}

Size DesktopDisplay::DesktopWorkArea() {
  const MonitorArea area = session_.FirstMonitorWorkArea();
  return Size{area.width, area.height};
}

bool DesktopDisplay::CreateWindow(std::int64_t width, std::int64_t height,
                                  const std::string& title, bool decorated, bool fullScreen) {
  if (!session_.ready() || width <= 0 || height <= 0 || width > soft::kMaxPictureSide ||
      height > soft::kMaxPictureSide) {
    return false;
  }
  const MonitorArea monitor = session_.FirstMonitor();
  WindowShape shape;
  // Centred; a window larger than the monitor starts at its corner, so that
  // the title bar stays reachable.
  shape.x = monitor.x + std::max<std::int64_t>(0, (monitor.width - width) / 2);
  shape.y = monitor.y + std::max<std::int64_t>(0, (monitor.height - height) / 2);
  shape.width = width;
  shape.height = height;
  shape.title = title;
  shape.decorated = decorated;
  shape.fullScreen = fullScreen;
  return window_.Create(shape, session_.GlVisual());
}

bool DesktopDisplay::OpenWindow(std::int64_t width, std::int64_t height, const std::string& title,
                                bool decorated) {
  if (window_.IsOpen()) {
    CloseGl();
    window_.Destroy();
  }
  return CreateWindow(width, height, title, decorated, false);
}

void DesktopDisplay::ShowWindow() {
  if (WindowIsOpen()) window_.Show();
}

void DesktopDisplay::ActivateWindow() {
  if (WindowIsOpen()) window_.Activate();
}

void DesktopDisplay::MinimiseWindow() {
  if (WindowIsOpen()) window_.Minimise();
}

void DesktopDisplay::CloseWindow() {
  if (!WindowIsOpen()) return;
  CloseGl();
  window_.Destroy();
}

bool DesktopDisplay::OpenFullScreen(std::int64_t width, std::int64_t height,
                                    const std::string& title) {
  if (screen_.IsOpen() || window_.IsOpen() || !session_.ready()) return false;
  bool hasMode = false;
  session_.WithoutXErrors([&] {
    hasMode = DisplayHasVideoMode(session_.xDisplay(), session_.xScreen(), width, height);
  });
  if (!hasMode || !CreateWindow(width, height, title, false, true)) return false;
  if (!OpenScreen(width, height)) {
    window_.Destroy();
    return false;
  }
  // The game shows only its windows; the full screen shows at once.
  window_.Show();
  window_.Activate();
  return true;
}

bool DesktopDisplay::OpenScreenInWindow(std::int64_t width, std::int64_t height) {
  if (screen_.IsOpen() || !WindowIsOpen()) return false;
  return OpenScreen(width, height);
}

bool DesktopDisplay::OpenScreen(std::int64_t width, std::int64_t height) {
  // Taken first: it waits for the warm-up, whose errors decide whether the
  // context made ahead can be used.
  GLXContext made = session_.TakeGlContext();
  GlConnection& gl = session_.gl();
  if (gl.display() == nullptr) return false;
  // GL's connection can use the window once the server made it.
  XSync(session_.xDisplay(), False);
  bool opened = false;
  const bool clean = gl.WithoutXErrors([&] {
    opened = screen_.Open(gl.display(), session_.xScreen(), window_.XWindow(), width, height,
                          session_.FirstMonitor().refreshRate, made);
  });
  if (opened && !clean) CloseGl();
  return opened && clean;
}

void DesktopDisplay::CloseGl() {
  // Done with the window before GDK destroys it.
  session_.gl().WithoutXErrors([&] { screen_.Close(); });
}

void DesktopDisplay::CloseScreen() {
  CloseGl();
  if (window_.fullScreen()) window_.Destroy();
}

void DesktopDisplay::Flip() {
  if (window_.TakeDamage()) screen_.Invalidate();
  screen_.Flip();
}

bool DesktopDisplay::GrabScreen(int sprite, std::int64_t x, std::int64_t y, std::int64_t width,
                                std::int64_t height) {
  std::unique_ptr<soft::Picture> frame = soft::MakePicture(width, height, false);
  if (!frame || !screen_.Read(x, y, *frame)) return false;
  return sprites_.CreateFromRect(sprite, *frame, 0, 0, width, height);
}

void DesktopDisplay::MessageBox(const std::string& title, const std::string& text) {
  ShowMessageBox(session_.ready(), window_.gtkWindow(), title, text);
}

}  // namespace orl::platform::desktop
