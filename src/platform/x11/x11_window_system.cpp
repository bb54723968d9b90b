#include "platform/x11/window_system.h"

#include "platform/x11/program_windows.h"
#include "platform/x11/x11_caption_lookup.h"
#include "platform/x11/x11_caption_view.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include <X11/Xlib.h> // last: its macros clash with names in the headers above

namespace platform {
namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> own(T *p) { return Reply<T>(p, &std::free); }

class X11WindowSystem final : public WindowSystem {
public:
  X11WindowSystem() {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    conn_ = x11 ? x11->connection() : nullptr;
    if (!conn_) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
    // Asked all at once: one wait on the display at start-up instead of six.
    const char *names[] = {"_NET_ACTIVE_WINDOW",         kRestoreAtomName, "_NET_FRAME_EXTENTS",
                           "_NET_REQUEST_FRAME_EXTENTS", "_NET_WM_STATE",  "_NET_WM_STATE_ABOVE"};
    xcb_atom_t *atoms[] = {&netActive_, &restore_, &frameExtents_, &requestExtents_, &wmState_, &above_};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (size_t i = 0; i < std::size(names); ++i)
      cookies[i] = xcb_intern_atom(conn_, false, strlen(names[i]), names[i]);
    for (size_t i = 0; i < std::size(names); ++i)
      if (auto reply = own(xcb_intern_atom_reply(conn_, cookies[i], nullptr))) *atoms[i] = reply->atom;
  }

  WindowId findOtherWindow(const QStringList &captions) override {
    if (!conn_) return 0;
    if (watchWanted_ && !watchTried_) {
      watchTried_ = true;
      view_ = X11CaptionView::open(displayName(), root_);
    }
    if (view_ && !view_->broken()) return view_->find(captions, isProgramWindow);
    return X11CaptionLookup(conn_, root_).find(captions, isProgramWindow);
  }

  void watchOtherWindows(std::function<void(DesktopChange)> changed) override {
    watchWanted_ = true;
    if (!changed) return;
    // A listener must hear of changes from now on, not from the first look.
    if (!watchTried_ && conn_) {
      watchTried_ = true;
      view_ = X11CaptionView::open(displayName(), root_);
    }
    if (view_) view_->onChange(std::move(changed));
  }

  WindowId findOtherWindowNow(const QStringList &captions) override {
    // The toolkit's connection, on which our own caption changes went out:
    // the display answers this look after it has made them.
    return conn_ ? X11CaptionLookup(conn_, root_).find(captions, isProgramWindow) : 0;
  }

  void askToRestore(WindowId window) override {
    if (conn_) sendMessage(window, window, restore_, XCB_EVENT_MASK_NO_EVENT);
  }

  WindowId activeWindow() override {
    if (!conn_) return 0;
    auto reply = own(xcb_get_property_reply(
        conn_, xcb_get_property(conn_, false, root_, netActive_, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 4) return 0;
    return *static_cast<xcb_window_t *>(xcb_get_property_value(reply.get()));
  }

  void activate(QWidget *window) override {
    window->raise();
    window->activateWindow();
    if (!conn_) return;
    // Source indication 2 (a pager): the user asked for this window, so the
    // window manager's focus-stealing prevention must not hold it back.
    const auto id = static_cast<xcb_window_t>(window->winId());
    sendMessage(root_, id, netActive_, kToWindowManager, 2);
    waitUntilActive(id);
  }

  void setTopmost(WindowId window) override { setAbove(window, true); }
  void clearTopmost(WindowId window) override { setAbove(window, false); }

  QMargins frameExtents(WindowId window) override {
    if (!conn_) return {};
    auto reply = own(xcb_get_property_reply(
        conn_, xcb_get_property(conn_, false, window, frameExtents_, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 16) return {};
    const auto *v = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])); // left, top, right, bottom
  }

  void requestFrameExtents(WindowId window) override {
    if (conn_) sendMessage(root_, window, requestExtents_, kToWindowManager);
  }

  void flush() override {
    if (conn_) xcb_flush(conn_);
  }

private:
  static constexpr uint32_t kToWindowManager =
      XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  static constexpr int kActivationWaitMs = 1000;

  // Callers read the outcome right after asking, as they would of a window
  // system that answers at once. A window manager that refuses leaves us
  // waiting the whole time; a busy one still answers well within it.
  void waitUntilActive(xcb_window_t window) {
    if (activeWindow() == window) return;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(15);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (activeWindow() == window) loop.quit();
    });
    QTimer::singleShot(kActivationWaitMs, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }

  void setAbove(WindowId window, bool on) {
    if (!conn_ || window == 0) return;
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = wmState_;
    ev.data.data32[0] = on ? 1 : 0; // add or remove
    ev.data.data32[1] = above_;
    ev.data.data32[3] = 2; // source: as a pager asks, on the user's behalf
    xcb_send_event(conn_, false, root_, kToWindowManager, reinterpret_cast<const char *>(&ev));
    if (on) {
      // A window outside the window manager's care (the edge button) goes on
      // top by being raised.
      const uint32_t stack = XCB_STACK_MODE_ABOVE;
      xcb_configure_window(conn_, window, XCB_CONFIG_WINDOW_STACK_MODE, &stack);
    }
    xcb_flush(conn_);
  }

  // A client message about `window` of the given type, sent to `destination`.
  void sendMessage(xcb_window_t destination, xcb_window_t window, xcb_atom_t type, uint32_t mask, uint32_t data0 = 0) {
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = type;
    ev.data.data32[0] = data0;
    ev.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(conn_, false, destination, mask, reinterpret_cast<const char *>(&ev));
    xcb_flush(conn_);
  }

  // The display the toolkit is connected to, which need not be $DISPLAY.
  static const char *displayName() {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11 ? x11->display() : nullptr;
    return display ? XDisplayString(display) : nullptr;
  }

  xcb_connection_t *conn_ = nullptr;
  xcb_window_t root_ = 0;
  bool watchWanted_ = false, watchTried_ = false;
  std::unique_ptr<X11CaptionView> view_;
  xcb_atom_t netActive_ = 0, restore_ = 0, frameExtents_ = 0, requestExtents_ = 0, wmState_ = 0, above_ = 0;
};

} // namespace

std::unique_ptr<WindowSystem> createX11WindowSystem() { return std::make_unique<X11WindowSystem>(); }

} // namespace platform
