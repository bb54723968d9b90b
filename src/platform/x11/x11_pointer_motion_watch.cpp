#include "platform/x11/pointer_motion_watch.h"

#include <QSocketNotifier>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/record.h>

#include <dlfcn.h>
#include <poll.h>
#include <sys/ioctl.h>

namespace platform {

struct PointerMotionWatch::Connection {
  virtual ~Connection() = default;
  virtual int socket() const = 0;
  virtual void select(bool motion) = 0;
  virtual bool drain() = 0; // true when any motion was among what was read
  virtual bool toldOfWarps() const = 0;
};

namespace {

// The watch's libraries are only needed once an edge is chosen, which most
// runs never do: they are loaded then, not at start. Their headers give
// only the calls' types. Null when a library is not installed; it is then
// not tried again.
template <typename Calls> const Calls *loadCalls(const char *file, bool (*resolve)(void *, Calls &)) {
  void *library = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  static Calls calls;
  return resolve(library, calls) ? &calls : nullptr;
}

template <typename F> bool resolveInto(void *library, F &f, const char *name) {
  f = reinterpret_cast<F>(::dlsym(library, name));
  return f != nullptr;
}

struct XInputLibrary {
  decltype(&XIQueryVersion) queryVersion = nullptr;
  decltype(&XISelectEvents) selectEvents = nullptr;
};

const XInputLibrary *xinputLibrary() {
  static const XInputLibrary *loaded = loadCalls<XInputLibrary>("libXi.so.6", [](void *l, XInputLibrary &c) {
    return resolveInto(l, c.queryVersion, "XIQueryVersion") && resolveInto(l, c.selectEvents, "XISelectEvents");
  });
  return loaded;
}

struct RecordLibrary {
  decltype(&XRecordQueryVersion) queryVersion = nullptr;
  decltype(&XRecordAllocRange) allocRange = nullptr;
  decltype(&XRecordCreateContext) createContext = nullptr;
  decltype(&XRecordEnableContextAsync) enableContextAsync = nullptr;
  decltype(&XRecordProcessReplies) processReplies = nullptr;
  decltype(&XRecordDisableContext) disableContext = nullptr;
  decltype(&XRecordFreeContext) freeContext = nullptr;
  decltype(&XRecordFreeData) freeData = nullptr;
};

const RecordLibrary *recordLibrary() {
  static const RecordLibrary *loaded = loadCalls<RecordLibrary>("libXtst.so.6", [](void *l, RecordLibrary &c) {
    return resolveInto(l, c.queryVersion, "XRecordQueryVersion") && resolveInto(l, c.allocRange, "XRecordAllocRange") &&
           resolveInto(l, c.createContext, "XRecordCreateContext") &&
           resolveInto(l, c.enableContextAsync, "XRecordEnableContextAsync") &&
           resolveInto(l, c.processReplies, "XRecordProcessReplies") &&
           resolveInto(l, c.disableContext, "XRecordDisableContext") &&
           resolveInto(l, c.freeContext, "XRecordFreeContext") && resolveInto(l, c.freeData, "XRecordFreeData");
  });
  return loaded;
}

bool hasExtension(Display *display, const char *name, int *opcode = nullptr) {
  int op = 0, event = 0, error = 0;
  const bool has = XQueryExtension(display, name, &op, &event, &error);
  if (opcode) *opcode = op;
  return has;
}

// Raw motion comes from the devices alone: a warp sends none.
class RawMotionConnection final : public PointerMotionWatch::Connection {
public:
  static std::unique_ptr<RawMotionConnection> open() {
    const XInputLibrary *xi = xinputLibrary();
    if (!xi) return nullptr;
    std::unique_ptr<RawMotionConnection> c(new RawMotionConnection(*xi));
    c->display_ = XOpenDisplay(nullptr);
    if (!c->display_ || !hasExtension(c->display_, "XInputExtension", &c->opcode_)) return nullptr;
    int major = 2, minor = 0;
    if (xi->queryVersion(c->display_, &major, &minor) != Success || major < 2) return nullptr;
    return c;
  }
  ~RawMotionConnection() override {
    if (display_) XCloseDisplay(display_);
  }
  int socket() const override { return ConnectionNumber(display_); }
  bool toldOfWarps() const override { return false; }
  void select(bool motion) override {
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (motion) XISetMask(bits, XI_RawMotion);
    XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
    xi_.selectEvents(display_, DefaultRootWindow(display_), &mask, 1);
    XFlush(display_);
  }
  bool drain() override {
    bool motion = false;
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      const XGenericEventCookie &cookie = event.xcookie;
      if (cookie.type == GenericEvent && cookie.extension == opcode_) motion |= cookie.evtype == XI_RawMotion;
    }
    return motion;
  }

private:
  explicit RawMotionConnection(const XInputLibrary &xi) : xi_(xi) {}
  const XInputLibrary &xi_;
  Display *display_ = nullptr;
  int opcode_ = 0;
};

// The record of the server's pointer motion, before it goes to any window:
// one connection asks for it, the record comes on a second one.
class RecordConnection final : public PointerMotionWatch::Connection {
public:
  static std::unique_ptr<RecordConnection> open() {
    const RecordLibrary *record = recordLibrary();
    if (!record) return nullptr;
    std::unique_ptr<RecordConnection> c(new RecordConnection(*record));
    c->control_ = XOpenDisplay(nullptr);
    // Asked first: the library would complain on standard error of a
    // server without it.
    if (!c->control_ || !hasExtension(c->control_, "RECORD")) return nullptr;
    int major = 0, minor = 0;
    if (!record->queryVersion(c->control_, &major, &minor)) return nullptr;
    c->data_ = XOpenDisplay(nullptr);
    if (!c->data_) return nullptr;
    // Optional: without raw motion the record still comes, at the server's
    // next answer to anyone.
    c->xi_ = xinputLibrary();
    int xiMajor = 2, xiMinor = 0;
    if (c->xi_ && (!hasExtension(c->data_, "XInputExtension", &c->xiOpcode_) ||
                   c->xi_->queryVersion(c->data_, &xiMajor, &xiMinor) != Success || xiMajor < 2))
      c->xi_ = nullptr;
    XRecordRange *range = record->allocRange();
    if (!range) return nullptr;
    range->device_events.first = MotionNotify;
    range->device_events.last = MotionNotify;
    XRecordClientSpec clients = XRecordAllClients;
    c->context_ = record->createContext(c->control_, 0, &clients, 1, &range, 1);
    XFree(range);
    XSync(c->control_, False);
    if (!c->context_) return nullptr;
    return c;
  }
  ~RecordConnection() override {
    if (context_) {
      // The record must have ended before its connection closes: the server
      // answers nothing else on it until then.
      select(false);
      record_.freeContext(control_, context_);
    }
    if (data_) XCloseDisplay(data_);
    if (control_) XCloseDisplay(control_);
  }
  int socket() const override { return ConnectionNumber(data_); }
  bool toldOfWarps() const override { return true; }

  void select(bool motion) override {
    if (!motion) {
      if (recording_ && !ending_) record_.disableContext(control_, context_);
      ending_ = recording_;
      XFlush(control_);
      // The record must have ended before the connection asks anything else.
      waitWhile([this] { return recording_; });
      if (!recording_) selectRawMotion(false);
      return;
    }
    // The record of the last time must have ended before it begins again;
    // the server says so at once.
    waitWhile([this] { return recording_; });
    if (recording_) return;
    selectRawMotion(true);
    started_ = false;
    recording_ = record_.enableContextAsync(data_, context_, &RecordConnection::intercepted,
                                            reinterpret_cast<XPointer>(this)) != 0;
    XFlush(data_);
    // On, the server records from now: a move made right after is told. A
    // move in this short wait is the caller's to look for.
    waitWhile([this] { return recording_ && !started_; });
  }

  bool drain() override {
    moved_ = false;
    // One call reads what one read of the socket brings.
    for (int reads = 0; reads < 64; ++reads) {
      record_.processReplies(data_);
      while (XPending(data_) > 0) {
        XEvent event;
        XNextEvent(data_, &event);
        moved_ |= event.xcookie.type == GenericEvent && event.xcookie.extension == xiOpcode_;
      }
      int waiting = 0;
      if (::ioctl(socket(), FIONREAD, &waiting) != 0 || waiting <= 0) break;
    }
    return moved_;
  }

private:
  explicit RecordConnection(const RecordLibrary &record) : record_(record) {}

  // The server sends its record when it next sends anything to any client,
  // and a moved pointer need not make it send anything. Raw motion sent to
  // this very connection makes it send at once for a device's move; a
  // program that warps the pointer is answered soon after, as it talks on.
  void selectRawMotion(bool on) {
    if (!xi_) return;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (on) XISetMask(bits, XI_RawMotion);
    XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
    xi_->selectEvents(data_, DefaultRootWindow(data_), &mask, 1);
    XSync(data_, False);
  }

  // A second at most: the server answers these at once.
  template <typename Condition> void waitWhile(Condition condition) {
    for (int tries = 0; condition() && tries < 100; ++tries) {
      pollfd readable{socket(), POLLIN, 0};
      ::poll(&readable, 1, 10);
      drain();
    }
  }

  static void intercepted(XPointer closure, XRecordInterceptData *data) {
    auto *self = reinterpret_cast<RecordConnection *>(closure);
    if (data->category == XRecordFromServer && data->data_len > 0 && (data->data[0] & 0x7f) == MotionNotify)
      self->moved_ = true;
    else if (data->category == XRecordStartOfData) self->started_ = true;
    else if (data->category == XRecordEndOfData) self->recording_ = self->ending_ = false;
    self->record_.freeData(data);
  }

  const RecordLibrary &record_;
  Display *control_ = nullptr;
  Display *data_ = nullptr;
  XRecordContext context_ = 0;
  const XInputLibrary *xi_ = nullptr;
  int xiOpcode_ = -1;
  bool recording_ = false; // enabled, and its end not yet read
  bool started_ = false;   // the server said it records
  bool ending_ = false;    // asked to end, and its end not yet read
  bool moved_ = false;
};

} // namespace

std::unique_ptr<PointerMotionWatch> PointerMotionWatch::open(std::function<void()> moved, int restMs, Source source) {
  std::unique_ptr<Connection> conn;
  if (source == Source::Any) conn = RecordConnection::open();
  if (!conn) conn = RawMotionConnection::open();
  if (!conn) return nullptr;
  return std::unique_ptr<PointerMotionWatch>(new PointerMotionWatch(std::move(conn), std::move(moved), restMs));
}

PointerMotionWatch::PointerMotionWatch(std::unique_ptr<Connection> connection, std::function<void()> moved, int restMs)
    : conn_(std::move(connection)), moved_(std::move(moved)) {
  notifier_ = std::make_unique<QSocketNotifier>(conn_->socket(), QSocketNotifier::Read);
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

bool PointerMotionWatch::toldOfWarps() const { return conn_->toldOfWarps(); }

void PointerMotionWatch::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  conn_->select(on);
  if (!on) {
    rest_->stop();
    conn_->drain();
    notifier_->setEnabled(true);
  }
}

void PointerMotionWatch::eventsArrived() {
  const bool motion = conn_->drain();
  if (!motion || !enabled_) return;
  // What comes during the rest waits in the socket and wakes nobody.
  notifier_->setEnabled(false);
  rest_->start();
  moved_();
}

void PointerMotionWatch::restOver() {
  // Events read into the library's queue meanwhile would not make the
  // socket readable again: look before waiting on it.
  if (enabled_ && conn_->drain()) {
    rest_->start();
    moved_();
    return;
  }
  notifier_->setEnabled(true);
}

} // namespace platform
