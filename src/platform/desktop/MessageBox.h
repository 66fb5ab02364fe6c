// The modal message box: no icon, one OK button.
#pragma once

#include <string>

typedef struct _GtkWindow GtkWindow;

namespace orl::platform::desktop {

// Waits until the player closes the box. Without a display the message goes
// to the standard error stream instead.
void ShowMessageBox(bool haveDisplay, GtkWindow* parent, const std::string& title,
                    const std::string& text);

}  // namespace orl::platform::desktop
