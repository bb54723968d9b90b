#pragma once
// Top-level windows of another program on the display, as a busy desktop
// has them: each mapped, named and managed by the window manager.

#include <QByteArray>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

class OtherWindows {
public:
  explicit OtherWindows(const char *display) : conn_(xcb_connect(display, nullptr)) {
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
    clientList_ = atom("_NET_CLIENT_LIST");
  }
  ~OtherWindows() {
    resize(0);
    for (xcb_window_t w : named_) xcb_destroy_window(conn_, w);
    xcb_disconnect(conn_);
  }

  enum class NameKind { NetWmName, Latin1WmName };
  // One more window named `name`; a withdrawn one is never mapped, as a
  // hidden program window is not. Returns it once the window manager has it.
  xcb_window_t addNamed(const QByteArray &name, NameKind kind, bool mapped) {
    const xcb_window_t w = xcb_generate_id(conn_);
    xcb_create_window(conn_, XCB_COPY_FROM_PARENT, w, screen_->root, 50, 50, 150, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen_->root_visual, 0, nullptr);
    setName(w, name, kind);
    named_.push_back(w);
    if (mapped) map(w);
    xcb_aux_sync();
    return w;
  }

  // Sets one of the window's names; the display has it on return.
  void rename(xcb_window_t w, const QByteArray &name, NameKind kind) {
    setName(w, name, kind);
    xcb_aux_sync();
  }
  void removeNetWmName(xcb_window_t w) {
    xcb_delete_property(conn_, w, atom("_NET_WM_NAME"));
    xcb_aux_sync();
  }

  // Gone from the display on return.
  void destroy(xcb_window_t w) {
    xcb_destroy_window(conn_, w);
    named_.erase(std::remove(named_.begin(), named_.end(), w), named_.end());
    xcb_aux_sync();
  }

  // Maps the window and waits until the window manager has taken it in.
  bool map(xcb_window_t w) {
    xcb_map_window(conn_, w);
    xcb_flush(conn_);
    return waitFor([&] { return isManaged(w) && parentOf(w) != screen_->root; });
  }

  // Hides the window as a program hides one for good, and waits until the
  // window manager has let go of it: out of its client list and back to
  // being a child of the root.
  bool withdraw(xcb_window_t w) {
    xcb_unmap_window(conn_, w);
    xcb_unmap_notify_event_t ev{};
    ev.response_type = XCB_UNMAP_NOTIFY;
    ev.event = screen_->root;
    ev.window = w;
    xcb_send_event(conn_, false, screen_->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&ev));
    xcb_flush(conn_);
    return waitFor([&] { return !isManaged(w) && parentOf(w) == screen_->root; });
  }

  bool isManaged(xcb_window_t w) {
    const std::vector<xcb_window_t> clients = managed();
    return std::find(clients.begin(), clients.end(), w) != clients.end();
  }

  xcb_window_t parentOf(xcb_window_t w) {
    auto *reply = xcb_query_tree_reply(conn_, xcb_query_tree(conn_, w), nullptr);
    const xcb_window_t parent = reply ? reply->parent : 0;
    std::free(reply);
    return parent;
  }

  xcb_connection_t *connection() const { return conn_; }
  xcb_window_t root() const { return screen_->root; }

  // Opens or closes windows until `count` are on the screen, and waits until
  // the window manager has taken them all in.
  void resize(size_t count) {
    while (windows_.size() > count) {
      xcb_destroy_window(conn_, windows_.back());
      windows_.pop_back();
    }
    while (windows_.size() < count) {
      const xcb_window_t w = xcb_generate_id(conn_);
      const int k = int(windows_.size());
      xcb_create_window(conn_, XCB_COPY_FROM_PARENT, w, screen_->root, 20 + k % 400, 20 + k % 300, 200, 120, 0,
                        XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual, 0, nullptr);
      const QByteArray name = "Another program's window " + QByteArray::number(k);
      xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, name.size(),
                          name.constData());
      xcb_map_window(conn_, w);
      windows_.push_back(w);
    }
    xcb_flush(conn_);
    // The window manager has taken them all in and put each into its frame.
    waitFor([&] { return managedCount() >= windows_.size(); });
    waitFor([&] {
      return std::all_of(windows_.begin(), windows_.end(),
                         [&](xcb_window_t w) { return parentOf(w) != screen_->root; });
    });
  }

  // Every request sent so far has been carried out by the display.
  void xcb_aux_sync() { std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr)); }

private:
  void setName(xcb_window_t w, const QByteArray &name, NameKind kind) {
    if (kind == NameKind::NetWmName)
      xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, name.size(),
                          name.constData());
    else
      xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, name.size(),
                          name.constData());
  }

  template <typename Condition> bool waitFor(Condition condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  std::vector<xcb_window_t> managed() {
    auto *reply = xcb_get_property_reply(
        conn_, xcb_get_property(conn_, false, screen_->root, clientList_, XCB_ATOM_WINDOW, 0, 100000), nullptr);
    if (!reply) return {};
    const auto *w = static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
    std::vector<xcb_window_t> windows(w, w + xcb_get_property_value_length(reply) / 4);
    std::free(reply);
    return windows;
  }
  size_t managedCount() { return managed().size(); }
  xcb_atom_t atom(const char *name) {
    auto *reply = xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, false, strlen(name), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
  }

  xcb_connection_t *conn_;
  xcb_screen_t *screen_;
  xcb_atom_t clientList_;
  std::vector<xcb_window_t> windows_;
  std::vector<xcb_window_t> named_;
};
