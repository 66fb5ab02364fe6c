// GTK on the X11 backend: started once, pumped once per frame, and the
// desktop's monitors.
#pragma once

#include <cstdint>

#include "platform/Platform.h"
#include "platform/desktop/DisplayLoss.h"
#include "platform/desktop/GlConnection.h"
#include "platform/desktop/GlWarmUp.h"

typedef struct _XDisplay Display;
typedef struct _GdkDisplay GdkDisplay;
typedef struct _GdkVisual GdkVisual;

namespace orl::platform::desktop {

struct MonitorArea {
  std::int64_t x = 0, y = 0, width = 0, height = 0;
  double refreshRate = 0;  // Hz, 0 when unknown
};

class GtkSession {
 public:
  GtkSession(int argc, char** argv);
  ~GtkSession();
  GtkSession(const GtkSession&) = delete;
  GtkSession& operator=(const GtkSession&) = delete;

  // Whether GTK could open the X display.
  bool ready() const { return display_ != nullptr; }
  GdkDisplay* display() const { return display_; }
  ::Display* xDisplay() const;
  int xScreen() const;

  // Handles everything the desktop sent since the last call.
  void Pump();

  std::int64_t MonitorCount() const;
  // The monitor that holds the desktop point (0, 0).
  MonitorArea FirstMonitor() const;
  // Its work area: what the window manager leaves free of panels and docks
  // (_NET_WORKAREA); the whole monitor without a window manager.
  MonitorArea FirstMonitorWorkArea() const;
  // The visual GL draws with; nullptr without GLX.
  GdkVisual* GlVisual();
  // The context made ahead for that visual, once; nullptr afterwards or
  // when an X error came while it was made.
  GLXContext TakeGlContext();
  // GL's own connection to the display (see GlConnection).
  GlConnection& gl() { return gl_; }
  // Saves the run when the display goes away (see DisplayLoss).
  DisplayLoss& loss() { return loss_; }

  // Runs X requests whose errors must not end the program (GDK aborts on
  // an X error nobody expected); false when one of them failed.
  template <typename Requests>
  bool WithoutXErrors(Requests requests) {
    PushErrorTrap();
    requests();
    return PopErrorTrap();
  }

 private:
  void PushErrorTrap();
  bool PopErrorTrap();

  // Before anything that can use a connection.
  DisplayLoss loss_;
  GdkDisplay* display_ = nullptr;
  GlConnection gl_;
  GlWarmUp warmUp_;
};

}  // namespace orl::platform::desktop
