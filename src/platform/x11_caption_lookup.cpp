/*
 * Finds a top-level window by caption through xcb, sending requests in batches. The constructor
 * interns three atoms, one round trip each. topLevelWindows merges the window manager's client
 * list with the root's children. find then fetches both name properties of every such window, and
 * matches captions in order of preference.
 */
#include "platform/x11_caption_lookup.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

// xcb hands back replies allocated with malloc that the caller must free; Reply frees them as it
// leaves scope.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> own(T *p) { return Reply<T>(p, &std::free); }

constexpr uint32_t kLongestName = 1024; // in 32-bit units, as the property is asked for
// Property length is asked in 32-bit units, so at most this many windows of _NET_CLIENT_LIST are
// read; a longer list is cut short.
constexpr uint32_t kMostClients = 1 << 16;

// The property's raw bytes, with the length in bytes and no decoding.
QByteArray valueOf(const xcb_get_property_reply_t *reply) {
  return QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                    xcb_get_property_value_length(reply));
}

} // namespace

X11CaptionLookup::X11CaptionLookup(xcb_connection_t *connection, xcb_window_t root)
    : conn_(connection), root_(root) {
  clientList_ = atom("_NET_CLIENT_LIST");
  netWmName_ = atom("_NET_WM_NAME");
  utf8_ = atom("UTF8_STRING");
}

xcb_atom_t X11CaptionLookup::atom(const char *name) const {
  auto reply = own(xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, false, strlen(name), name), nullptr));
  // A failed request gives XCB_ATOM_NONE instead of an error.
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<xcb_window_t> X11CaptionLookup::topLevelWindows() const {
  // Both requests go out before either reply is awaited, so the two share one round trip.
  const auto listCookie = xcb_get_property(conn_, false, root_, clientList_, XCB_ATOM_WINDOW, 0, kMostClients);
  const auto treeCookie = xcb_query_tree(conn_, root_);
  std::vector<xcb_window_t> windows;
  if (auto list = own(xcb_get_property_reply(conn_, listCookie, nullptr))) {
    const auto *w = static_cast<const xcb_window_t *>(xcb_get_property_value(list.get()));
    // The length is in bytes: 40 bytes of window ids are 10 windows.
    windows.assign(w, w + xcb_get_property_value_length(list.get()) / int(sizeof(xcb_window_t)));
  }
  if (auto tree = own(xcb_query_tree_reply(conn_, treeCookie, nullptr))) {
    const xcb_window_t *c = xcb_query_tree_children(tree.get());
    windows.insert(windows.end(), c, c + xcb_query_tree_children_length(tree.get()));
  }
  // A window found in both lists, as under a window manager that does not reparent, is kept only
  // once.
  std::sort(windows.begin(), windows.end());
  windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
  return windows;
}

WindowId X11CaptionLookup::find(const QStringList &captions, const std::function<bool(WindowId)> &skip) const {
  // No captions means nothing to look for, and no request is sent.
  if (!conn_ || captions.isEmpty()) return 0;
  const std::vector<xcb_window_t> windows = topLevelWindows();
  std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> cookies;
  cookies.reserve(windows.size());
  for (xcb_window_t w : windows)
    cookies.emplace_back(xcb_get_property(conn_, false, w, netWmName_, XCB_GET_PROPERTY_TYPE_ANY, 0, kLongestName),
                         xcb_get_property(conn_, false, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, kLongestName));
  // A window's caption is its _NET_WM_NAME (UTF-8) when it has one, else its
  // WM_NAME, which is Latin-1 unless it says it is UTF-8.
  std::vector<QByteArray> names(windows.size());
  for (size_t i = 0; i < windows.size(); ++i) {
    auto netName = own(xcb_get_property_reply(conn_, cookies[i].first, nullptr));
    auto wmName = own(xcb_get_property_reply(conn_, cookies[i].second, nullptr));
    // An unset property has type NONE, and a vanished window gives no reply. Either leaves the
    // name empty, which matches only an empty caption.
    if (netName && netName->type != XCB_ATOM_NONE)
      names[i] = valueOf(netName.get());
    else if (wmName && wmName->type != XCB_ATOM_NONE)
      names[i] = wmName->type == utf8_ ? valueOf(wmName.get()) : QString::fromLatin1(valueOf(wmName.get())).toUtf8();
  }
  // Captions are tried in the outer loop, so every window is checked against captions[0] before
  // any against captions[1]. The earlier caption wins even when a later caption's window comes
  // first.
  for (const QString &caption : captions) {
    const QByteArray wanted = caption.toUtf8();
    for (size_t i = 0; i < windows.size(); ++i)
      if (names[i] == wanted && !(skip && skip(windows[i]))) return windows[i];
  }
  return 0;
}

} // namespace platform
