/*
 * Interns an X atom once, then checks every native XCB event for a client message of that type and
 * runs onRestore_ for it from the event loop. Without an X11 connection, or when the atom cannot
 * be had, atom_ stays 0 and the filter lets every event pass.
 */
#include "platform/running_copy/restore_listener.h"

#include "platform/x11/window_system.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform {

RestoreListener::RestoreListener(std::function<void()> onRestore) : onRestore_(std::move(onRestore)) {
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t *c = x11->connection();
  auto *reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, false, std::strlen(kRestoreAtomName), kRestoreAtomName), nullptr);
  if (reply) atom_ = reply->atom;
  std::free(reply);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

RestoreListener::~RestoreListener() {
  // The application may already be gone when this listener is destroyed, so it is checked before
  // the filter is removed.
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool RestoreListener::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
  if (eventType != "xcb_generic_event_t" || atom_ == 0) return false;
  auto *event = static_cast<xcb_generic_event_t *>(message);
  // The top bit of response_type marks an event sent by another client, as a second start's
  // message is. Masking it off lets such a message match.
  if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  auto *cm = reinterpret_cast<xcb_client_message_event_t *>(event);
  if (cm->type != atom_) return false;
  // Acted on outside the native event dispatch, where showing windows is safe.
  QTimer::singleShot(0, QCoreApplication::instance(), onRestore_);
  // Returning true consumes the message, so Qt handles it no further.
  return true;
}

} // namespace platform
