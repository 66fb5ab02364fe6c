// The game's GTK window: created hidden on the visual the screen draws with,
// its events turned into the game's input, and the desktop pointer over it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/desktop/InputState.h"

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;
typedef struct _GdkVisual GdkVisual;
typedef struct _GdkCursor GdkCursor;

namespace orl::platform::desktop {

struct WindowShape {
  std::int64_t x = 0, y = 0;  // top-left corner of the client area on the desktop
  std::int64_t width = 0, height = 0;
  std::string title;
  bool decorated = true;   // border and title bar; moved, minimised, closed
  bool fullScreen = false;  // asks the window manager for full screen too
};

class GameWindow {
 public:
  explicit GameWindow(InputState& input) : input_(input) {}
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Creates and realizes the window without showing it.
  bool Create(const WindowShape& shape, GdkVisual* visual);
  void Destroy();
  bool IsOpen() const { return window_ != nullptr; }
  bool fullScreen() const { return shape_.fullScreen; }
  unsigned long XWindow() const;
  GtkWindow* gtkWindow() const;

  void Show();
  void Activate();
  void Minimise();

  // Held: the desktop pointer is hidden over the window.
  void HoldPointer(bool held);
  // Moves the desktop pointer to a point of the client area.
  void WarpPointer(std::int64_t x, std::int64_t y);

  // Whether the window lost its picture (exposed or mapped) since the last
  // call: the screen must show a full frame again.
  bool TakeDamage();
  // The desktop asks for the window's picture again.
  void NoteExposed();
  void NoteMapped();

 private:
  void ApplyCursor();
  void Connect();

  InputState& input_;
  GtkWidget* window_ = nullptr;
  GdkCursor* blankCursor_ = nullptr;
  WindowShape shape_;
  bool pointerHeld_ = true;
  bool damaged_ = false;
  bool mapSeen_ = false;
};

}  // namespace orl::platform::desktop
