/*
 * Watches one X11 window for changes to its _NET_FRAME_EXTENTS property and runs the caller's
 * callback from the event loop each time. The constructor interns the atom and installs the object
 * as the application's native event filter, and the destructor removes it again. Without an X11
 * application, nothing is installed.
 */
#include "platform/x11/frame_extents_watch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform {

FrameExtentsWatch::FrameExtentsWatch(WindowId window, std::function<void()> changed)
    : window_(window), changed_(std::move(changed)) {
  // qGuiApp is dereferenced unchecked, so a gui application must exist before this is built.
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t *c = x11->connection();
  const char *name = "_NET_FRAME_EXTENTS";
  auto *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, false, std::strlen(name), name), nullptr);
  // If interning fails, atom_ stays 0, and the filter then passes every event by.
  if (reply) atom_ = reply->atom;
  std::free(reply);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameExtentsWatch::~FrameExtentsWatch() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameExtentsWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
  if (eventType != "xcb_generic_event_t" || atom_ == 0) return false;
  auto *event = static_cast<xcb_generic_event_t *>(message);
  // The top bit marks an event sent by another client; masking it lets such a PropertyNotify count
  // too.
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  auto *pn = reinterpret_cast<xcb_property_notify_event_t *>(event);
  if (pn->window != window_ || pn->atom != atom_) return false;
  // Acted on outside the native event dispatch; the event stays Qt's too.
  QTimer::singleShot(0, QCoreApplication::instance(), changed_);
  return false;
}

} // namespace platform
