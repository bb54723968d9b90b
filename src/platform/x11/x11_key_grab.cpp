#include "platform/x11/key_grab.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <dlfcn.h>

#include <cstdlib>
#include <map>
#include <vector>

namespace platform {
namespace {

// The key is pressed for the user only now and then: the XTest library is
// loaded then, not at start. Null when it is not installed; it is then not
// tried again.
using FakeKeyEvent = int (*)(Display *, unsigned int, Bool, unsigned long);
FakeKeyEvent fakeKeyEvent() {
  static const FakeKeyEvent loaded = []() -> FakeKeyEvent {
    void *library = ::dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    return library ? reinterpret_cast<FakeKeyEvent>(::dlsym(library, "XTestFakeKeyEvent")) : nullptr;
  }();
  return loaded;
}

class X11KeyGrab final : public KeyGrab, private QAbstractNativeEventFilter {
public:
  X11KeyGrab() {
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    display_ = x11 ? x11->display() : nullptr;
    conn_ = x11 ? x11->connection() : nullptr;
    if (!display_ || !conn_) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~X11KeyGrab() override {
    if (QCoreApplication *app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
    for (const auto &[n, code] : grabbed_) ungrab(code);
    if (conn_) xcb_flush(conn_);
  }

  bool grab(int n) override {
    if (!conn_ || grabbed_.count(n)) return true;
    const xcb_keycode_t code = keycodeOf(n);
    if (code == 0) return false;
    // A passive grab matches the modifier state exactly, so the key is taken
    // once for every mix of the lock keys. Other modifiers stay free: the
    // window manager's own Alt+F7 and the like keep working.
    std::vector<xcb_void_cookie_t> cookies;
    for (uint16_t mods : lockCombinations())
      cookies.push_back(xcb_grab_key_checked(conn_, 0, root_, mods, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool taken = true;
    for (auto cookie : cookies) {
      if (xcb_generic_error_t *error = xcb_request_check(conn_, cookie)) {
        taken = false;
        std::free(error);
      }
    }
    if (!taken) {
      // Half a key would act under some lock states only: give all of it back.
      ungrab(code);
      xcb_flush(conn_);
      return false;
    }
    grabbed_[n] = code;
    return true;
  }

  void release(int n) override {
    auto it = grabbed_.find(n);
    if (it == grabbed_.end()) return;
    ungrab(it->second);
    grabbed_.erase(it);
    xcb_flush(conn_);
  }

  void press(int n) override {
    if (!display_) return;
    const KeyCode code = keycodeOf(n);
    const FakeKeyEvent fake = fakeKeyEvent();
    if (code == 0 || !fake) return;
    fake(display_, code, True, CurrentTime);
    fake(display_, code, False, CurrentTime);
    XFlush(display_);
  }

private:
  bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
    if (eventType != "xcb_generic_event_t" || grabbed_.empty()) return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    if (key->event != root_) return false;
    for (const auto &[n, code] : grabbed_) {
      if (code != key->detail) continue;
      report(type == XCB_KEY_PRESS);
      return true;
    }
    return false;
  }

  xcb_keycode_t keycodeOf(int n) const {
    if (n < 2 || n > 12) return 0;
    return XKeysymToKeycode(display_, XK_F1 + (n - 1));
  }

  // The modifier bit that a lock key sets, or 0 when the keyboard has none.
  unsigned maskOf(KeySym lock) const {
    const KeyCode code = XKeysymToKeycode(display_, lock);
    if (code == 0) return 0;
    unsigned mask = 0;
    XModifierKeymap *map = XGetModifierMapping(display_);
    if (!map) return 0;
    for (int m = 0; m < 8; ++m)
      for (int k = 0; k < map->max_keypermod; ++k)
        if (map->modifiermap[m * map->max_keypermod + k] == code) mask |= 1u << m;
    XFreeModifiermap(map);
    return mask;
  }

  std::vector<uint16_t> lockCombinations() const {
    std::vector<unsigned> locks{LockMask};
    for (KeySym lock : {KeySym(XK_Num_Lock), KeySym(XK_Scroll_Lock)}) {
      const unsigned m = maskOf(lock);
      // A lock key on a modifier shared with Shift, Control or another lock
      // cannot be told apart; grabbing it would take more than the key.
      if (m != 0 && !(m & (ShiftMask | ControlMask | LockMask)) && (m & (m - 1)) == 0) locks.push_back(m);
    }
    std::vector<uint16_t> out;
    for (unsigned subset = 0; subset < (1u << locks.size()); ++subset) {
      unsigned mods = 0;
      for (size_t i = 0; i < locks.size(); ++i)
        if (subset & (1u << i)) mods |= locks[i];
      bool seen = false;
      for (uint16_t o : out) seen |= o == mods;
      if (!seen) out.push_back(uint16_t(mods));
    }
    return out;
  }

  void ungrab(xcb_keycode_t code) {
    for (uint16_t mods : lockCombinations()) xcb_ungrab_key(conn_, code, root_, mods);
  }

  Display *display_ = nullptr;
  xcb_connection_t *conn_ = nullptr;
  xcb_window_t root_ = 0;
  std::map<int, xcb_keycode_t> grabbed_; // F-key number -> its key code
};

} // namespace

std::unique_ptr<KeyGrab> createX11KeyGrab() { return std::make_unique<X11KeyGrab>(); }

} // namespace platform
