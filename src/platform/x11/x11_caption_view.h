#pragma once
// The top-level windows of an X display and their captions, kept current
// from the display's events, so that finding a window by its caption asks
// the display nothing per window: a look costs the same on a desktop of 30
// windows as on one of 300. A window is fetched once when it appears and
// again only when its name changes.
//
// It keeps a connection of its own: the events it selects on the root and on
// other programs' windows stay out of the toolkit's connection, whose own
// selections on the root they would otherwise replace.

#include "platform/x11/window_system.h"
#include "platform/x11/x11_caption_lookup.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <xcb/xcb.h>

class QSocketNotifier;

namespace platform {

class X11CaptionView {
public:
  // Connects to `displayName` (null: $DISPLAY). Null when that fails, or
  // when that display has no root window `root`.
  static std::unique_ptr<X11CaptionView> open(const char *displayName, xcb_window_t root);
  ~X11CaptionView();
  X11CaptionView(const X11CaptionView &) = delete;
  X11CaptionView &operator=(const X11CaptionView &) = delete;

  // What X11CaptionLookup::find answers, as of the moment of the call: every
  // change the display made before it is taken in first.
  WindowId find(const QStringList &captions, const std::function<bool(WindowId)> &skip);

  // Called from the event loop with what the display changed: the windows'
  // captions, or the active window. Never from inside find().
  void onChange(std::function<void(DesktopChange)> changed) { changed_ = std::move(changed); }

  // The connection is gone (the display went away); the view no longer
  // follows the desktop.
  bool broken() const;

private:
  X11CaptionView(xcb_connection_t *connection, xcb_window_t root);
  void readEvents();
  void eventsArrived();
  void take(const xcb_generic_event_t *event);
  void catchUp();
  void refreshManaged();
  void refreshCaptions();
  void track(xcb_window_t window);
  void forgetUnlessTopLevel(xcb_window_t window);

  struct Window {
    QByteArray caption;
    bool watched = false; // its name changes are selected
    bool stale = true;    // its caption must be asked again
  };

  xcb_connection_t *conn_;
  xcb_window_t root_;
  X11CaptionLookup lookup_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::set<xcb_window_t> managed_, rootChildren_;
  WindowManagerWindows windowManager_; // not followed: their captions are never looked at
  bool managedStale_ = false;
  std::map<xcb_window_t, Window> windows_; // ascending, as the lookup walks them
  bool anyStale_ = false;
  // The windows and captions in the order of windows_, for matching; rebuilt
  // after a change.
  std::optional<std::pair<std::vector<xcb_window_t>, std::vector<QByteArray>>> flat_;
  std::function<void(DesktopChange)> changed_;
  xcb_atom_t activeAtom_ = XCB_ATOM_NONE;
  // What the events read since the listener was last told changed.
  bool captionsChanged_ = false, activeChanged_ = false;
};

} // namespace platform
