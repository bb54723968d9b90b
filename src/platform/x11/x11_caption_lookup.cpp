/*
 * Finds other programs' top-level windows on an X display by caption, through xcb. topLevels sends
 * the client-list, root-tree and supporting-check requests before reading any reply, and leaves
 * out root children the window manager made. topLevelWindows merges both lists, and captionsOf
 * asks both names of every window in one batch. firstWindowCaptioned then picks the first match in
 * caption order.
 */
#include "platform/x11/x11_caption_lookup.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

// xcb replies are malloc'd and belong to the caller, so each is held in a unique_ptr that frees it
// with std::free.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> own(T *p) { return Reply<T>(p, &std::free); }

// 1024 units of 4 bytes: a caption longer than 4096 bytes comes back cut short.
constexpr uint32_t kLongestName = 1024; // in 32-bit units, as the property is asked for
// At most 65536 window ids are read from the client list.
constexpr uint32_t kMostClients = 1 << 16;

QByteArray valueOf(const xcb_get_property_reply_t *reply) {
  return QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
}

// A null reply gives an empty list; the value's byte length is divided by 4 to count the ids.
std::vector<xcb_window_t> windowsIn(const xcb_get_property_reply_t *list) {
  if (!list) return {};
  const auto *w = static_cast<const xcb_window_t *>(xcb_get_property_value(list));
  return std::vector<xcb_window_t>(w, w + xcb_get_property_value_length(list) / int(sizeof(xcb_window_t)));
}

} // namespace

// Caption order outranks window order: for captions {A, B}, with window 5 named B and window 9
// named A, 9 is returned. `names` must be at least as long as `windows`.
WindowId firstWindowCaptioned(const QStringList &captions, const std::vector<xcb_window_t> &windows,
                              const std::vector<QByteArray> &names, const std::function<bool(WindowId)> &skip) {
  for (const QString &caption : captions) {
    const QByteArray wanted = caption.toUtf8();
    for (size_t i = 0; i < windows.size(); ++i)
      if (names[i] == wanted && !(skip && skip(windows[i]))) return windows[i];
  }
  return 0;
}

X11CaptionLookup::X11CaptionLookup(xcb_connection_t *connection, xcb_window_t root) : conn_(connection), root_(root) {
  // With no connection, every atom stays 0, and find answers 0 without asking.
  if (!conn_) return;
  const char *names[] = {"_NET_CLIENT_LIST", "_NET_WM_NAME", "UTF8_STRING", "_NET_SUPPORTING_WM_CHECK"};
  xcb_atom_t *atoms[] = {&clientList_, &netWmName_, &utf8_, &supportingCheck_};
  xcb_intern_atom_cookie_t cookies[4];
  // All four requests go out before any reply is awaited, which costs one round trip instead of
  // four.
  for (int i = 0; i < 4; ++i) cookies[i] = xcb_intern_atom(conn_, false, strlen(names[i]), names[i]);
  for (int i = 0; i < 4; ++i)
    if (auto reply = own(xcb_intern_atom_reply(conn_, cookies[i], nullptr))) *atoms[i] = reply->atom;
}

// The three requests are sent together, before any reply is read.
TopLevelWindows X11CaptionLookup::topLevels() const {
  const auto listCookie = xcb_get_property(conn_, false, root_, clientList_, XCB_ATOM_WINDOW, 0, kMostClients);
  const auto treeCookie = xcb_query_tree(conn_, root_);
  const auto checkCookie = xcb_get_property(conn_, false, root_, supportingCheck_, XCB_ATOM_WINDOW, 0, 1);
  TopLevelWindows found;
  found.managed = windowsIn(own(xcb_get_property_reply(conn_, listCookie, nullptr)).get());
  auto tree = own(xcb_query_tree_reply(conn_, treeCookie, nullptr));
  found.windowManager = windowManagerOf(own(xcb_get_property_reply(conn_, checkCookie, nullptr)).get());
  if (tree) {
    const xcb_window_t *c = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    found.rootChildren.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
      if (!found.windowManager.made(c[i])) found.rootChildren.push_back(c[i]);
  }
  return found;
}

WindowManagerWindows X11CaptionLookup::windowManagerOf(const xcb_get_property_reply_t *rootCheck) const {
  const std::vector<xcb_window_t> named = windowsIn(rootCheck);
  // With no window named, the result's ids stay 0, and made() is then false for every window.
  if (named.empty() || named[0] == 0) return {};
  const xcb_window_t check = named[0];
  const std::vector<xcb_window_t> itsOwn =
      windowsIn(own(xcb_get_property_reply(
                        conn_, xcb_get_property(conn_, false, check, supportingCheck_, XCB_ATOM_WINDOW, 0, 1), nullptr))
                    .get());
  // A check window that does not name itself means a stale property, so nothing is treated as the
  // window manager's.
  if (itsOwn.empty() || itsOwn[0] != check) return {};
  const uint32_t mask = xcb_get_setup(conn_)->resource_id_mask;
  // The id without its client-chosen bits is the window manager's base: mask 0x1FFFFF and check
  // 0x1400007 give 0x1400000, so ids 0x1400000 to 0x15FFFFF count as its.
  return {check & ~mask, mask, check};
}

WindowManagerWindows X11CaptionLookup::windowManager() const {
  return windowManagerOf(
      own(xcb_get_property_reply(conn_, xcb_get_property(conn_, false, root_, supportingCheck_, XCB_ATOM_WINDOW, 0, 1),
                                 nullptr))
          .get());
}

std::vector<xcb_window_t> X11CaptionLookup::managedWindows() const {
  return windowsIn(
      own(xcb_get_property_reply(
              conn_, xcb_get_property(conn_, false, root_, clientList_, XCB_ATOM_WINDOW, 0, kMostClients), nullptr))
          .get());
}

std::vector<xcb_window_t> X11CaptionLookup::topLevelWindows() const {
  TopLevelWindows found = topLevels();
  std::vector<xcb_window_t> windows = std::move(found.managed);
  windows.insert(windows.end(), found.rootChildren.begin(), found.rootChildren.end());
  // Sorting, then unique, keeps an id that is in both lists only once.
  std::sort(windows.begin(), windows.end());
  windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
  return windows;
}

std::vector<QByteArray> X11CaptionLookup::captionsOf(const std::vector<xcb_window_t> &windows) const {
  // Every window's two requests are queued before the first reply is read.
  std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> cookies;
  cookies.reserve(windows.size());
  for (xcb_window_t w : windows)
    cookies.emplace_back(
        xcb_get_property(conn_, false, w, netWmName_, XCB_GET_PROPERTY_TYPE_ANY, 0, kLongestName),
        xcb_get_property(conn_, false, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, kLongestName));
  // A window's caption is its _NET_WM_NAME (UTF-8) when it has one, else its
  // WM_NAME, which is Latin-1 unless it says it is UTF-8.
  std::vector<QByteArray> names(windows.size());
  for (size_t i = 0; i < windows.size(); ++i) {
    auto netName = own(xcb_get_property_reply(conn_, cookies[i].first, nullptr));
    auto wmName = own(xcb_get_property_reply(conn_, cookies[i].second, nullptr));
    // Type NONE means the property is absent; a null reply, as for a window that is gone, leaves
    // the name empty.
    if (netName && netName->type != XCB_ATOM_NONE) names[i] = valueOf(netName.get());
    else if (wmName && wmName->type != XCB_ATOM_NONE)
      names[i] = wmName->type == utf8_ ? valueOf(wmName.get()) : QString::fromLatin1(valueOf(wmName.get())).toUtf8();
  }
  return names;
}

WindowId X11CaptionLookup::find(const QStringList &captions, const std::function<bool(WindowId)> &skip) const {
  // With no connection or no captions, no request is sent.
  if (!conn_ || captions.isEmpty()) return 0;
  const std::vector<xcb_window_t> windows = topLevelWindows();
  // The names come back in the windows' order, as firstWindowCaptioned needs.
  return firstWindowCaptioned(captions, windows, captionsOf(windows), skip);
}

} // namespace platform
