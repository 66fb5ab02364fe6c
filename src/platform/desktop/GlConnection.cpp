#include "platform/desktop/GlConnection.h"

#include "platform/desktop/DisplayLoss.h"

// Last: the extension interface of Xlib defines min and max as macros.
#include <X11/Xlib.h>
#include <X11/Xlibint.h>

namespace orl::platform::desktop {

namespace {

// Each connection can carry hooks of its own; this one claims every error
// of the GL connection before Xlib would hand it to the process-wide
// handler, which belongs to GDK. The connection is found through the data
// the hook's extension number keeps on the display.
int ClaimError(::Display* display, xError*, XExtCodes* codes, int* result) {
  XEDataObject object;
  object.display = display;
  if (XExtData* data = XFindOnExtensionList(XEHeadOfExtensionList(object), codes->extension))
    reinterpret_cast<GlConnection*>(data->private_data)->NoteError();
  *result = 0;  // a request waiting for a reply gets none
  return 1;
}

// The list frees its entries' private data with XFree; ours is the
// connection object itself.
int KeepConnection(XExtData*) { return 0; }

}  // namespace

bool GlConnection::Open(const char* name, DisplayLoss& loss) {
  if (display_ != nullptr) return true;
  display_ = XOpenDisplay(name);
  if (display_ == nullptr) return false;
  loss.Watch(display_);
  XExtCodes* codes = XAddExtension(display_);
  auto* data = static_cast<XExtData*>(Xcalloc(1, sizeof(XExtData)));
  if (codes == nullptr || data == nullptr) {
    XCloseDisplay(display_);
    display_ = nullptr;
    return false;
  }
  data->number = codes->extension;
  data->private_data = reinterpret_cast<XPointer>(this);
  data->free_private = KeepConnection;
  XEDataObject object;
  object.display = display_;
  XAddToExtensionList(XEHeadOfExtensionList(object), data);
  XESetError(display_, codes->extension, ClaimError);
  return true;
}

GlConnection::~GlConnection() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

bool GlConnection::Settle() {
  if (display_ != nullptr) XSync(display_, False);
  return errors_.exchange(0, std::memory_order_relaxed) == 0;
}

}  // namespace orl::platform::desktop
