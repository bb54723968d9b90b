#pragma once
// Top-level windows of another program on the display, as a busy desktop
// has them: each mapped, named and managed by the window manager.

#include <QByteArray>

#include <xcb/xcb.h>

#include <chrono>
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
    xcb_disconnect(conn_);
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
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // let the window manager settle
  }

private:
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
};
