#include "platform/desktop/GtkSession.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include "platform/desktop/GlScreen.h"

namespace orl::platform::desktop {

namespace {

GdkMonitor* MonitorAtOrigin(GdkDisplay* display) {
  return display != nullptr ? gdk_display_get_monitor_at_point(display, 0, 0) : nullptr;
}

MonitorArea AreaOf(const GdkRectangle& rectangle) {
  MonitorArea area;
  area.x = rectangle.x;
  area.y = rectangle.y;
  area.width = rectangle.width;
  area.height = rectangle.height;
  return area;
}

}  // namespace

GtkSession::GtkSession(int argc, char** argv) {
  // GL's connection serves the warm-up's thread, then the main thread.
  XInitThreads();
  // GL draws on X windows, whatever session the desktop runs.
  gdk_set_allowed_backends("x11");
  // GDK would load the GL driver while it opens the display, only to list
  // the visuals GL can use, and make the game wait for it; the game uses no
  // GL of GDK's and its warm-up loads the driver alongside (set before any
  // thread runs; a value the user set stands).
  g_setenv("GDK_GL", "disable", FALSE);
  g_set_prgname("Orlimen");
  // GTK would act on options of its own in the list it is given
  // (--display, --gtk-module, --g-fatal-warnings, ...). The game's only
  // parameter is "/LOG": GTK sees the program's name alone.
  char* arguments[] = {argc > 0 ? argv[0] : nullptr, nullptr};
  int count = arguments[0] != nullptr ? 1 : 0;
  char** list = arguments;
  if (!gtk_init_check(&count, &list)) return;
  display_ = gdk_display_get_default();
  if (display_ == nullptr || !GDK_IS_X11_DISPLAY(display_)) {
    display_ = nullptr;
    return;
  }
  // The game sizes everything in device pixels.
  gdk_x11_display_set_window_scale(display_, 1);
  loss_.Watch(xDisplay());
  // Without a connection of its own GL has none: the screen cannot open.
  if (gl_.Open(DisplayString(xDisplay()), loss_)) warmUp_.Start(gl_.display(), xScreen());
}

// The warm-up ends with its object, before GL's connection closes.
GtkSession::~GtkSession() = default;

void GtkSession::PushErrorTrap() {
  if (display_ != nullptr) gdk_x11_display_error_trap_push(display_);
}

bool GtkSession::PopErrorTrap() {
  return display_ == nullptr || gdk_x11_display_error_trap_pop(display_) == 0;
}

::Display* GtkSession::xDisplay() const {
  return display_ != nullptr ? gdk_x11_display_get_xdisplay(display_) : nullptr;
}

int GtkSession::xScreen() const {
  return display_ != nullptr ? gdk_x11_screen_get_screen_number(gdk_display_get_default_screen(display_))
                             : 0;
}

void GtkSession::Pump() {
  if (display_ == nullptr) return;
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

std::int64_t GtkSession::MonitorCount() const {
  if (display_ == nullptr) return 0;
  return gdk_display_get_n_monitors(display_);
}

MonitorArea GtkSession::FirstMonitor() const {
  GdkMonitor* monitor = MonitorAtOrigin(display_);
  if (monitor == nullptr) return {};
  GdkRectangle geometry{};
  gdk_monitor_get_geometry(monitor, &geometry);
  MonitorArea area = AreaOf(geometry);
  area.refreshRate = gdk_monitor_get_refresh_rate(monitor) / 1000.0;
  return area;
}

MonitorArea GtkSession::FirstMonitorWorkArea() const {
  GdkMonitor* monitor = MonitorAtOrigin(display_);
  if (monitor == nullptr) return {};
  GdkRectangle workArea{};
  gdk_monitor_get_workarea(monitor, &workArea);
  return AreaOf(workArea);
}

GdkVisual* GtkSession::GlVisual() {
  if (display_ == nullptr) return nullptr;
  // The window can be made while the warm-up goes on with the context.
  unsigned long id = warmUp_.Visual();
  if (id == 0 && gl_.display() != nullptr) {
    warmUp_.Finish();
    id = GlScreen::ChooseVisual(gl_.display(), xScreen());
  }
  if (id == 0) return nullptr;
  return gdk_x11_screen_lookup_visual(gdk_display_get_default_screen(display_), id);
}

GLXContext GtkSession::TakeGlContext() {
  warmUp_.Finish();
  // Every error on GL's connection so far came from the warm-up's requests.
  if (!gl_.Settle()) warmUp_.Discard();
  return warmUp_.TakeContext();
}

}  // namespace orl::platform::desktop
