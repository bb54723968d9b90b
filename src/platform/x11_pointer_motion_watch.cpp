#include "platform/pointer_motion_watch.h"

#include <QSocketNotifier>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <dlfcn.h>

namespace platform {

namespace {

// libXi is only needed once an edge is chosen, which most runs never do: it
// is loaded then, not at start. Its header gives only the calls' types.
struct XInputLibrary {
  decltype(&XIQueryVersion) queryVersion = nullptr;
  decltype(&XISelectEvents) selectEvents = nullptr;
};

// Null when the library is not installed; it is then not tried again.
const XInputLibrary *xinputLibrary() {
  static const XInputLibrary *loaded = []() -> const XInputLibrary * {
    void *library = ::dlopen("libXi.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static XInputLibrary calls;
    calls.queryVersion = reinterpret_cast<decltype(calls.queryVersion)>(::dlsym(library, "XIQueryVersion"));
    calls.selectEvents = reinterpret_cast<decltype(calls.selectEvents)>(::dlsym(library, "XISelectEvents"));
    if (!calls.queryVersion || !calls.selectEvents) return nullptr;
    return &calls;
  }();
  return loaded;
}

} // namespace

struct PointerMotionWatch::Connection {
  Display *display = nullptr;
  int opcode = 0;
  const XInputLibrary *xi = nullptr;
  ~Connection() {
    if (display) XCloseDisplay(display);
  }
  void select(bool motion) {
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (motion) XISetMask(bits, XI_RawMotion);
    XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
    xi->selectEvents(display, DefaultRootWindow(display), &mask, 1);
    XFlush(display);
  }
};

std::unique_ptr<PointerMotionWatch> PointerMotionWatch::open(std::function<void()> moved, int restMs) {
  auto conn = std::make_unique<Connection>();
  // Without the library the caller looks at the pointer itself, as on a
  // display without XInput 2.
  conn->xi = xinputLibrary();
  if (!conn->xi) return nullptr;
  conn->display = XOpenDisplay(nullptr);
  if (!conn->display) return nullptr;
  int event = 0, error = 0;
  if (!XQueryExtension(conn->display, "XInputExtension", &conn->opcode, &event, &error)) return nullptr;
  int major = 2, minor = 0;
  if (conn->xi->queryVersion(conn->display, &major, &minor) != Success || major < 2) return nullptr;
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
