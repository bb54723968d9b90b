#include "platform/x11/x11_caption_view.h"

#include <QObject>
#include <QSocketNotifier>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform {
namespace {

bool hasRoot(xcb_connection_t *connection, xcb_window_t root) {
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it))
    if (it.data->root == root) return true;
  return false;
}

} // namespace

std::unique_ptr<X11CaptionView> X11CaptionView::open(const char *displayName, xcb_window_t root) {
  xcb_connection_t *connection = xcb_connect(displayName, nullptr);
  if (xcb_connection_has_error(connection) || !hasRoot(connection, root)) {
    xcb_disconnect(connection);
    return nullptr;
  }
  return std::unique_ptr<X11CaptionView>(new X11CaptionView(connection, root));
}

X11CaptionView::X11CaptionView(xcb_connection_t *connection, xcb_window_t root)
    : conn_(connection), root_(root), lookup_(connection, root) {
  // Selected before the first look, so that a window that comes or is
  // renamed meanwhile is told of by an event if the look misses it.
  const char *active = "_NET_ACTIVE_WINDOW";
  const xcb_intern_atom_cookie_t activeCookie = xcb_intern_atom(conn_, false, std::strlen(active), active);
  const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &rootEvents);
  const TopLevelWindows found = lookup_.topLevels();
  windowManager_ = found.windowManager;
  managed_.insert(found.managed.begin(), found.managed.end());
  rootChildren_.insert(found.rootChildren.begin(), found.rootChildren.end());
  for (xcb_window_t w : managed_) track(w);
  for (xcb_window_t w : rootChildren_) track(w);
  if (auto *reply = xcb_intern_atom_reply(conn_, activeCookie, nullptr)) {
    activeAtom_ = reply->atom;
    std::free(reply);
  }
  // Events are taken in as they come, so that none piles up between looks.
  notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(conn_), QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { eventsArrived(); });
}

X11CaptionView::~X11CaptionView() {
  notifier_.reset();
  xcb_disconnect(conn_);
}

bool X11CaptionView::broken() const { return xcb_connection_has_error(conn_) != 0; }

WindowId X11CaptionView::find(const QStringList &captions, const std::function<bool(WindowId)> &skip) {
  if (captions.isEmpty() || broken()) return 0;
  catchUp();
  if (!flat_) {
    flat_.emplace();
    flat_->first.reserve(windows_.size());
    flat_->second.reserve(windows_.size());
    for (const auto &[w, window] : windows_) {
      flat_->first.push_back(w);
      flat_->second.push_back(window.caption);
    }
  }
  return firstWindowCaptioned(captions, flat_->first, flat_->second, skip);
}

void X11CaptionView::catchUp() {
  // Once this one round trip is answered, every event the display sent
  // before it has arrived: a window renamed just before the look is seen.
  std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
  readEvents();
  if (managedStale_) refreshManaged();
  if (anyStale_) refreshCaptions();
}

void X11CaptionView::readEvents() {
  while (xcb_generic_event_t *event = xcb_poll_for_event(conn_)) {
    take(event);
    std::free(event);
  }
  // A lost connection reads as ready for ever.
  if (broken() && notifier_) notifier_->setEnabled(false);
}

void X11CaptionView::eventsArrived() {
  readEvents();
  const bool captions = std::exchange(captionsChanged_, false);
  const bool active = std::exchange(activeChanged_, false);
  if (!changed_) return;
  if (captions) changed_(DesktopChange::Captions);
  if (active) changed_(DesktopChange::ActiveWindow);
}

void X11CaptionView::take(const xcb_generic_event_t *event) {
  switch (event->response_type & 0x7f) {
  case XCB_CREATE_NOTIFY: {
    const auto *e = reinterpret_cast<const xcb_create_notify_event_t *>(event);
    if (e->parent != root_ || windowManager_.made(e->window)) break;
    captionsChanged_ = true;
    rootChildren_.insert(e->window);
    track(e->window);
    break;
  }
  case XCB_DESTROY_NOTIFY: {
    const auto *e = reinterpret_cast<const xcb_destroy_notify_event_t *>(event);
    // A window manager that went leaves its ids free for the display to
    // give to a program that starts later.
    if (windowManager_.check != 0 && e->window == windowManager_.check) windowManager_ = {};
    captionsChanged_ |= windows_.count(e->window) != 0;
    rootChildren_.erase(e->window);
    managed_.erase(e->window);
    forgetUnlessTopLevel(e->window);
    break;
  }
  case XCB_REPARENT_NOTIFY: {
    // A window the window manager takes into its frame, or lets go of when
    // it is withdrawn.
    const auto *e = reinterpret_cast<const xcb_reparent_notify_event_t *>(event);
    captionsChanged_ = true;
    if (e->parent == root_) {
      if (windowManager_.made(e->window)) break;
      rootChildren_.insert(e->window);
      track(e->window);
    } else {
      rootChildren_.erase(e->window);
      forgetUnlessTopLevel(e->window);
    }
    break;
  }
  case XCB_PROPERTY_NOTIFY: {
    const auto *e = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    if (e->window == root_) {
      if (e->atom == lookup_.clientListAtom()) {
        managedStale_ = true;
        captionsChanged_ = true;
      } else if (e->atom == lookup_.supportingCheckAtom()) {
        windowManager_ = lookup_.windowManager();
      } else if (e->atom == activeAtom_) {
        activeChanged_ = true;
      }
    } else if (e->atom == lookup_.netWmNameAtom() || e->atom == XCB_ATOM_WM_NAME) {
      const auto it = windows_.find(e->window);
      if (it != windows_.end()) {
        it->second.stale = true;
        anyStale_ = true;
        captionsChanged_ = true;
      }
    }
    break;
  }
  default: // errors about windows that went away meanwhile among them
    break;
  }
}

void X11CaptionView::refreshManaged() {
  managedStale_ = false;
  const std::vector<xcb_window_t> now = lookup_.managedWindows();
  std::set<xcb_window_t> before(now.begin(), now.end());
  managed_.swap(before);
  for (xcb_window_t w : before)
    if (!managed_.count(w)) forgetUnlessTopLevel(w);
  for (xcb_window_t w : managed_) track(w);
}

void X11CaptionView::refreshCaptions() {
  anyStale_ = false;
  // Its name changes are selected before its caption is asked, so a rename
  // that comes after the answer is told of.
  const uint32_t windowEvents = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  std::vector<xcb_window_t> asked;
  for (auto &[w, window] : windows_) {
    if (!window.stale) continue;
    if (!window.watched) xcb_change_window_attributes(conn_, w, XCB_CW_EVENT_MASK, &windowEvents);
    window.watched = true;
    window.stale = false;
    asked.push_back(w);
  }
  const std::vector<QByteArray> captions = lookup_.captionsOf(asked);
  for (size_t i = 0; i < asked.size(); ++i) windows_[asked[i]].caption = captions[i];
  flat_.reset();
}

void X11CaptionView::track(xcb_window_t window) {
  if (windows_.count(window)) return;
  windows_.emplace(window, Window{});
  anyStale_ = true;
  flat_.reset();
}

void X11CaptionView::forgetUnlessTopLevel(xcb_window_t window) {
  if (managed_.count(window) || rootChildren_.count(window)) return;
  if (windows_.erase(window)) flat_.reset();
}

} // namespace platform
