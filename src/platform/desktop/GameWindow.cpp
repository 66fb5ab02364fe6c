/*
 * Builds the game's GTK window and turns GTK signals into game input. Create makes a hidden but
 * realized window, so an X window id exists before Show puts it on the screen. Static handlers run
 * whenever GTK events are pumped: input, focus, state and close go straight to the shared
 * InputState, while draw and map go through the GameWindow to set flags. TakeDamage reads and
 * clears one of these flags, and Show waits on the other.
 */
#include "platform/desktop/GameWindow.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cmath>

#include "platform/desktop/KeyMap.h"

namespace orl::platform::desktop {

namespace {

// How long showing the window waits for the desktop to put it on the screen.
constexpr gint64 kMapWaitMicroseconds = 300 * 1000;

// For handlers connected with the InputState as their data. The draw and map handlers get the
// GameWindow instead, and the cast cannot tell them apart.
InputState& Input(gpointer self) { return *static_cast<InputState*>(self); }

gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
  // The close button only asks; the game decides and closes the window.
  Input(self).AddWindowEvent(WindowEvent::CloseRequested);
  // TRUE stops GTK's default answer to the close button, which would destroy the widget and leave
  // window_ dangling.
  return TRUE;
}

gboolean OnDraw(GtkWidget*, cairo_t*, gpointer window) {
  // The screen is drawn with GL; GTK draws nothing, the game shows its
  // frame again.
  static_cast<GameWindow*>(window)->NoteExposed();
  return TRUE;
}

gboolean OnMap(GtkWidget*, GdkEvent*, gpointer window) {
  // Whatever was swapped before the window showed is not on the screen.
  static_cast<GameWindow*>(window)->NoteMapped();
  return FALSE;
}

gboolean OnFocusIn(GtkWidget*, GdkEventFocus*, gpointer self) {
  Input(self).SetScreenActive(true);
  Input(self).AddWindowEvent(WindowEvent::Activated);
  return FALSE;
}

gboolean OnFocusOut(GtkWidget*, GdkEventFocus*, gpointer self) {
  InputState& input = Input(self);
  input.SetScreenActive(false);
  // Releases made while another window has the focus do not arrive here, so a key still down would
  // otherwise stay held.
  input.ForgetHeldKeys();
  input.AddWindowEvent(WindowEvent::Deactivated);
  return FALSE;
}

// The changed mask says which states flipped, the new state which way. Iconify is tested first, so
// an event that flips both bits reports just the iconify change.
gboolean OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self) {
  const GdkWindowState changed = event->changed_mask;
  const GdkWindowState now = event->new_window_state;
  if (changed & GDK_WINDOW_STATE_ICONIFIED) {
    Input(self).AddWindowEvent((now & GDK_WINDOW_STATE_ICONIFIED) ? WindowEvent::Minimised
                                                                  : WindowEvent::Restored);
  } else if ((changed & GDK_WINDOW_STATE_MAXIMIZED) && !(now & GDK_WINDOW_STATE_MAXIMIZED)) {
    Input(self).AddWindowEvent(WindowEvent::Restored);
  }
  return FALSE;
}

gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer self) {
  const std::optional<Key> key = KeyForKeyval(event->keyval);
  // Keys without a mapping are swallowed too, so GTK's own key handling does not see them.
  if (!key) return TRUE;
  if (event->type == GDK_KEY_PRESS) {
    Input(self).KeyDown(*key);
  } else {
    Input(self).KeyUp(*key);
  }
  return TRUE;
}

// Rounds down rather than towards zero: -0.5 becomes -1, outside the window, where a plain cast
// would give 0, inside it.
void PointerAt(gpointer self, double x, double y) {
  Input(self).PointerAt(static_cast<std::int64_t>(std::floor(x)),
                        static_cast<std::int64_t>(std::floor(y)));
}

std::optional<MouseButton> ButtonOf(guint button) {
  if (button == GDK_BUTTON_PRIMARY) return MouseButton::Left;
  if (button == GDK_BUTTON_SECONDARY) return MouseButton::Right;
  return std::nullopt;
}

gboolean OnButton(GtkWidget*, GdkEventButton* event, gpointer self) {
  // The position goes first, so that the press or release counts at the place where it happened.
  // Buttons other than left and right still update it.
  PointerAt(self, event->x, event->y);
  const std::optional<MouseButton> button = ButtonOf(event->button);
  if (!button) return TRUE;
  // Double and triple clicks come as extra events after the plain ones.
  if (event->type == GDK_BUTTON_PRESS) Input(self).ButtonDown(*button);
  if (event->type == GDK_BUTTON_RELEASE) Input(self).ButtonUp(*button);
  return TRUE;
}

gboolean OnMotion(GtkWidget*, GdkEventMotion* event, gpointer self) {
  PointerAt(self, event->x, event->y);
  return TRUE;
}

// Gives the position as soon as the pointer comes in, without waiting for a first motion.
gboolean OnEnter(GtkWidget*, GdkEventCrossing* event, gpointer self) {
  PointerAt(self, event->x, event->y);
  return FALSE;
}

}  // namespace

GameWindow::~GameWindow() { Destroy(); }

bool GameWindow::Create(const WindowShape& shape, GdkVisual* visual) {
  // Done before the arguments are checked: a call that fails on a bad shape or visual still closes
  // the previous window.
  Destroy();
  if (shape.width <= 0 || shape.height <= 0 || visual == nullptr) return false;
  shape_ = shape;
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(window_);
  // Must come before realizing, since the X window is created with this visual and cannot change
  // it later.
  gtk_widget_set_visual(window_, visual);
  gtk_window_set_title(window, shape.title.c_str());
  gtk_window_set_decorated(window, shape.decorated ? TRUE : FALSE);
  // Not resizable: the window manager offers no maximise either.
  gtk_window_set_resizable(window, FALSE);
  // A window that cannot be resized takes its size from its request, so this sets the real size.
  gtk_widget_set_size_request(window_, static_cast<gint>(shape.width),
                              static_cast<gint>(shape.height));
  gtk_window_move(window, static_cast<gint>(shape.x), static_cast<gint>(shape.y));
  if (shape.fullScreen) gtk_window_fullscreen(window);

  // GL draws the whole client area; GTK must neither paint nor buffer it.
  gtk_widget_set_app_paintable(window_, TRUE);
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_widget_set_double_buffered(window_, FALSE);
  G_GNUC_END_IGNORE_DEPRECATIONS
  Connect();
  // Creates the GdkWindow without mapping it. ApplyCursor and XWindow depend on it.
  gtk_widget_realize(window_);

  blankCursor_ = gdk_cursor_new_for_display(gtk_widget_get_display(window_), GDK_BLANK_CURSOR);
  ApplyCursor();
  // Counts as active from the start; a focus-out event is what ends that.
  input_.SetScreenActive(true);
  return gtk_widget_get_window(window_) != nullptr;
}

void GameWindow::Connect() {
  gtk_widget_add_events(window_, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK |
                                     GDK_BUTTON_RELEASE_MASK | GDK_KEY_PRESS_MASK |
                                     GDK_KEY_RELEASE_MASK | GDK_ENTER_NOTIFY_MASK |
                                     GDK_FOCUS_CHANGE_MASK | GDK_STRUCTURE_MASK |
                                     GDK_EXPOSURE_MASK);
  // Signal data is an untyped pointer, so the compiler does not check it: each handler must be
  // given the type it casts to.
  gpointer input = &input_;
  g_signal_connect(window_, "delete-event", G_CALLBACK(OnDelete), input);
  g_signal_connect(window_, "draw", G_CALLBACK(OnDraw), this);
  g_signal_connect(window_, "map-event", G_CALLBACK(OnMap), this);
  g_signal_connect(window_, "focus-in-event", G_CALLBACK(OnFocusIn), input);
  g_signal_connect(window_, "focus-out-event", G_CALLBACK(OnFocusOut), input);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(OnWindowState), input);
  g_signal_connect(window_, "key-press-event", G_CALLBACK(OnKey), input);
  g_signal_connect(window_, "key-release-event", G_CALLBACK(OnKey), input);
  g_signal_connect(window_, "button-press-event", G_CALLBACK(OnButton), input);
  g_signal_connect(window_, "button-release-event", G_CALLBACK(OnButton), input);
  g_signal_connect(window_, "motion-notify-event", G_CALLBACK(OnMotion), input);
  g_signal_connect(window_, "enter-notify-event", G_CALLBACK(OnEnter), input);
}

// Can be called repeatedly. The shape goes back to its defaults, so fullScreen() is false
// afterwards, but pointerHeld_ carries over to the next window.
void GameWindow::Destroy() {
  if (window_ != nullptr) {
    gtk_widget_destroy(window_);
    window_ = nullptr;
  }
  if (blankCursor_ != nullptr) {
    g_object_unref(blankCursor_);
    blankCursor_ = nullptr;
  }
  shape_ = WindowShape{};
}

unsigned long GameWindow::XWindow() const {
  if (window_ == nullptr) return 0;
  GdkWindow* window = gtk_widget_get_window(window_);
  return window != nullptr ? gdk_x11_window_get_xid(window) : 0;
}

GtkWindow* GameWindow::gtkWindow() const {
  return window_ != nullptr ? GTK_WINDOW(window_) : nullptr;
}

void GameWindow::Show() {
  if (window_ == nullptr || gtk_widget_get_visible(window_)) return;
  // Cleared before showing, so that only a map event from this showing ends the wait.
  mapSeen_ = false;
  gtk_widget_show(window_);
  // A frame swapped before the window is on the screen is lost, and the
  // game may draw none for a while (start-up goes on behind the splash):
  // the window is waited for, briefly, so that the next frame shows.
  const gint64 deadline = g_get_monotonic_time() + kMapWaitMicroseconds;
  // Dispatching here runs the handlers above from inside Show, so input may change before it
  // returns. After 300 ms without a map event it gives up and returns normally.
  while (!mapSeen_ && window_ != nullptr && g_get_monotonic_time() < deadline) {
    if (gtk_events_pending())
      gtk_main_iteration_do(FALSE);
    else
      g_usleep(1000);
  }
}

void GameWindow::Activate() {
  if (window_ != nullptr) gtk_window_present(GTK_WINDOW(window_));
}

void GameWindow::Minimise() {
  if (window_ != nullptr) gtk_window_iconify(GTK_WINDOW(window_));
}

void GameWindow::NoteExposed() {
  input_.AddWindowEvent(WindowEvent::Repaint);
  damaged_ = true;
}

void GameWindow::NoteMapped() {
  damaged_ = true;
  mapSeen_ = true;
}

// Reading clears the flag, so several exposures between two calls cost one full frame: the first
// call returns true, the next false.
bool GameWindow::TakeDamage() {
  const bool damaged = damaged_;
  damaged_ = false;
  return damaged;
}

// Remembered even without a window; Create applies it to the next one.
void GameWindow::HoldPointer(bool held) {
  pointerHeld_ = held;
  ApplyCursor();
}

void GameWindow::ApplyCursor() {
  if (window_ == nullptr) return;
  GdkWindow* window = gtk_widget_get_window(window_);
  if (window == nullptr) return;
  // Full screen, the game's own pointer sprite is the only pointer.
  const bool hidden = pointerHeld_ || shape_.fullScreen;
  // A null cursor gives the window back the pointer it inherits.
  gdk_window_set_cursor(window, hidden ? blankCursor_ : nullptr);
}

void GameWindow::WarpPointer(std::int64_t x, std::int64_t y) {
  // Recorded at once, even if the desktop pointer cannot be moved, so the game need not wait for a
  // motion event.
  input_.PointerAt(x, y);
  if (window_ == nullptr) return;
  GdkWindow* window = gtk_widget_get_window(window_);
  if (window == nullptr) return;
  gint originX = 0, originY = 0;
  gdk_window_get_origin(window, &originX, &originY);
  GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(window));
  GdkDevice* pointer = seat != nullptr ? gdk_seat_get_pointer(seat) : nullptr;
  if (pointer == nullptr) return;
  // The warp takes screen coordinates: with the client area at (100, 50), the point (20, 30)
  // becomes (120, 80).
  gdk_device_warp(pointer, gdk_window_get_screen(window), originX + static_cast<gint>(x),
                  originY + static_cast<gint>(y));
}

}  // namespace orl::platform::desktop
