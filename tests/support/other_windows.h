#pragma once
// Top-level windows of another program on the display, as a busy desktop
// has them: each mapped, named and managed by the window manager.

#include <QByteArray>

#include <xcb/xcb.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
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
    xcb_create_window(conn_, XCB_COPY_FROM_PARENT, w, screen_->root, 50, 50, 150, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual, 0, nullptr);
    if (kind == NameKind::NetWmName)
      xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, name.size(),
                          name.constData());
    else
      xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, name.size(),
                          name.constData());
    named_.push_back(w);
    const size_t managedBefore = managedCount();
    if (mapped) xcb_map_window(conn_, w);
    xcb_flush(conn_);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (mapped && managedCount() <= managedBefore && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    xcb_aux_sync();
    return w;
  }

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
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (managedCount() < windows_.size() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::seconds(1)); // the window manager has framed and drawn them all
  }

private:
  void xcb_aux_sync() { std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr)); }

  size_t managedCount() {
    auto *reply = xcb_get_property_reply(
        conn_, xcb_get_property(conn_, false, screen_->root, clientList_, XCB_ATOM_WINDOW, 0, 100000), nullptr);
    if (!reply) return 0;
    const size_t n = size_t(xcb_get_property_value_length(reply)) / 4;
    std::free(reply);
    return n;
  }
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
