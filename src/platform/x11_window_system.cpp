#include "platform/window_system.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <tuple>
#include <vector>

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
    netWmName_ = atom("_NET_WM_NAME");
    utf8_ = atom("UTF8_STRING");
    netActive_ = atom("_NET_ACTIVE_WINDOW");
    restore_ = atom(kRestoreAtomName);
    frameExtents_ = atom("_NET_FRAME_EXTENTS");
    requestExtents_ = atom("_NET_REQUEST_FRAME_EXTENTS");
    wmState_ = atom("_NET_WM_STATE");
    above_ = atom("_NET_WM_STATE_ABOVE");
  }

  WindowId findWindowByCaption(const QString &caption) override {
    if (!conn_) return 0;
    const QByteArray wanted = caption.toUtf8();
    // Client windows sit directly under the root while withdrawn (hidden)
    // and one or two levels down inside a window manager's frame.
    std::vector<xcb_window_t> level{root_};
    for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
      std::vector<xcb_window_t> children = childrenOf(level);
      for (xcb_window_t w : children)
        if (captionOf(w) == wanted) return w;
      level = std::move(children);
    }
    return 0;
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
  void sendMessage(xcb_window_t destination, xcb_window_t window, xcb_atom_t type, uint32_t mask,
                   uint32_t data0 = 0) {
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

  xcb_atom_t atom(const char *name) {
    auto reply = own(xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, false, strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  }

  std::vector<xcb_window_t> childrenOf(const std::vector<xcb_window_t> &parents) {
    std::vector<xcb_query_tree_cookie_t> cookies;
    for (xcb_window_t p : parents) cookies.push_back(xcb_query_tree(conn_, p));
    std::vector<xcb_window_t> children;
    for (auto cookie : cookies) {
      auto reply = own(xcb_query_tree_reply(conn_, cookie, nullptr));
      if (!reply) continue;
      const xcb_window_t *c = xcb_query_tree_children(reply.get());
      children.insert(children.end(), c, c + xcb_query_tree_children_length(reply.get()));
    }
    return children;
  }

  // The property's bytes and type; a null array when it is not set.
  std::pair<QByteArray, xcb_atom_t> property(xcb_window_t w, xcb_atom_t name) {
    auto reply = own(xcb_get_property_reply(
        conn_, xcb_get_property(conn_, false, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE) return {};
    return {QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       xcb_get_property_value_length(reply.get())),
            reply->type};
  }

  QByteArray captionOf(xcb_window_t w) {
    auto [name, type] = property(w, netWmName_);
    if (!name.isNull()) return name;
    std::tie(name, type) = property(w, XCB_ATOM_WM_NAME);
    if (type == utf8_) return name;
    return QString::fromLatin1(name).toUtf8();
  }

  xcb_connection_t *conn_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t netWmName_ = 0, utf8_ = 0, netActive_ = 0, restore_ = 0, frameExtents_ = 0, requestExtents_ = 0,
             wmState_ = 0, above_ = 0;
};

} // namespace

std::unique_ptr<WindowSystem> createX11WindowSystem() { return std::make_unique<X11WindowSystem>(); }

} // namespace platform
