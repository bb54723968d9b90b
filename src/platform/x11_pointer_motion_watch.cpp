#include "platform/pointer_motion_watch.h"

#include <QSocketNotifier>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace platform {

struct PointerMotionWatch::Connection {
  Display *display = nullptr;
  int opcode = 0;
  ~Connection() {
    if (display) XCloseDisplay(display);
  }
  void select(bool motion) {
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (motion) XISetMask(bits, XI_RawMotion);
    XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XFlush(display);
  }
};

std::unique_ptr<PointerMotionWatch> PointerMotionWatch::open(std::function<void()> moved, int restMs) {
  auto conn = std::make_unique<Connection>();
  conn->display = XOpenDisplay(nullptr);
  if (!conn->display) return nullptr;
  int event = 0, error = 0;
  if (!XQueryExtension(conn->display, "XInputExtension", &conn->opcode, &event, &error)) return nullptr;
  int major = 2, minor = 0;
  if (XIQueryVersion(conn->display, &major, &minor) != Success || major < 2) return nullptr;
  return std::unique_ptr<PointerMotionWatch>(new PointerMotionWatch(std::move(conn), std::move(moved), restMs));
}

PointerMotionWatch::PointerMotionWatch(std::unique_ptr<Connection> connection, std::function<void()> moved,
                                       int restMs)
    : conn_(std::move(connection)), moved_(std::move(moved)) {
  notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(conn_->display), QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { eventsArrived(); });
  rest_ = std::make_unique<QTimer>();
  rest_->setSingleShot(true);
  rest_->setInterval(restMs);
  QObject::connect(rest_.get(), &QTimer::timeout, rest_.get(), [this] { restOver(); });
}

PointerMotionWatch::~PointerMotionWatch() {
  notifier_.reset();
  rest_.reset();
}

void PointerMotionWatch::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  conn_->select(on);
  if (!on) {
    rest_->stop();
    drain();
    notifier_->setEnabled(true);
  }
}

bool PointerMotionWatch::drain() {
  bool motion = false;
  while (XPending(conn_->display) > 0) {
    XEvent event;
    XNextEvent(conn_->display, &event);
    XGenericEventCookie *cookie = &event.xcookie;
    if (cookie->type == GenericEvent && cookie->extension == conn_->opcode) motion |= cookie->evtype == XI_RawMotion;
  }
  return motion;
}

void PointerMotionWatch::eventsArrived() {
  const bool motion = drain();
  if (!motion || !enabled_) return;
  // What comes during the rest waits in the socket and wakes nobody.
  notifier_->setEnabled(false);
  rest_->start();
  moved_();
}

void PointerMotionWatch::restOver() {
  // Events read into the library's queue meanwhile would not make the
  // socket readable again: look before waiting on it.
  if (enabled_ && drain()) {
    rest_->start();
    moved_();
    return;
  }
  notifier_->setEnabled(true);
}

} // namespace platform
