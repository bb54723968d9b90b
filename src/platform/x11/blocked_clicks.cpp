#include "platform/x11/blocked_clicks.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QtEndian>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// An X Input 2 device event: the generic event header, the event type at
// byte 8 and the button at byte 16 (the bytes after 32 move about between
// the wire and xcb's copy, so the position is asked of the pointer).
constexpr int kXiButtonRelease = 5;

quint8 inputExtensionOpcode(xcb_connection_t *conn) {
  static const char name[] = "XInputExtension";
  auto *reply = xcb_query_extension_reply(conn, xcb_query_extension(conn, strlen(name), name), nullptr);
  const quint8 opcode = reply && reply->present ? reply->major_opcode : 0;
  std::free(reply);
  return opcode;
}

} // namespace

BlockedClicks::BlockedClicks(Watch watch) : watch_(std::move(watch)) {
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  inputOpcode_ = inputExtensionOpcode(x11->connection());
  QCoreApplication::instance()->installNativeEventFilter(this);
}

BlockedClicks::~BlockedClicks() {
  if (QCoreApplication *app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool BlockedClicks::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
  if (inputOpcode_ == 0 || eventType != "xcb_generic_event_t") return false;
  const auto *bytes = static_cast<const uchar *>(message);
  if ((bytes[0] & 0x7f) != XCB_GE_GENERIC || bytes[1] != inputOpcode_) return false;
  if (qFromUnaligned<quint16>(bytes + 8) != kXiButtonRelease) return false;
  if (!watch_.blocked()) return false; // Qt delivers it as usual
  if (!watch_.covers(QCursor::pos())) return false;
  watch_.released(int(qFromUnaligned<quint32>(bytes + 16)));
  return true;
}

} // namespace platform
