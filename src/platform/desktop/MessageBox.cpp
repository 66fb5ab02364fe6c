#include "platform/desktop/MessageBox.h"

#include <gtk/gtk.h>

#include <glib-unix.h>

#include <cstdio>
#include <iterator>

#include "platform/desktop/EndSignals.h"

namespace orl::platform::desktop {

namespace {

// A logout or a kill while the box waits for its OK closes it: the run
// then ends as the OK would have ended it.
gboolean CloseOnEndSignal(gpointer dialog) {
  gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CLOSE);
  return G_SOURCE_CONTINUE;
}

}  // namespace

void ShowMessageBox(bool haveDisplay, GtkWindow* parent, const std::string& title,
                    const std::string& text) {
  if (!haveDisplay) {
    std::fprintf(stderr, "%s\n%s\n", title.c_str(), text.c_str());
    return;
  }
  GtkWidget* dialog = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_OTHER,
                                             GTK_BUTTONS_OK, "%s", text.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
  gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
  gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  unsigned watches[std::size(kEndSignals)] = {};
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
    watches[i] = g_unix_signal_add(kEndSignals[i], CloseOnEndSignal, dialog);
  gtk_dialog_run(GTK_DIALOG(dialog));
  for (unsigned watch : watches)
    if (watch != 0) g_source_remove(watch);
  gtk_widget_destroy(dialog);
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

}  // namespace orl::platform::desktop
