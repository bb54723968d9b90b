#pragma once
// The screen-edge button: while the program is not in front, the pointer
// touching a chosen screen edge shows "Dialer" under it; a click on it
// brings the main window up, moving 100 twips away closes it.

#include "activation/edge_geometry.h"
#include "platform/x11/window_system.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>

class EdgeForm;
class QTimer;
namespace platform {
class PointerMotionWatch;
}

class EdgeButton : public QObject {
  Q_OBJECT
public:
  struct Handlers {
    std::function<EdgeChoice()> chosen; // the edges the settings choose
    std::function<bool()> modalOpen;    // a modal dialog holds the program
    std::function<void()> bringMainUp;  // normal state, shown, in front
    std::function<void(platform::WindowId)> setTopmost;
  };
  explicit EdgeButton(Handlers handlers, QObject *parent = nullptr);
  ~EdgeButton() override;

  // The housekeeping's gate: the pointer is watched only while the program
  // is not in front, or its main window is put away, and only when an edge
  // is chosen at all.
  void setWatching(bool on);
  bool isWatching() const;

  void tickEdge();    // the edge test: as the pointer moves, and on TimerEdge
  void tickEdgeOff(); // TimerEdgeOff: the closing test
  EdgeForm *form() const { return form_; }

private:
  void closeForm();
  bool anyEdgeChosen() const;
  void openMotionWatch();
  void watchIfWanted();
  void stopWatching();

  Handlers handlers_;
  // The pointer's moves as the X server tells of them, at most ten times a
  // second while it moves and never while it rests. Where the server tells
  // only of a device's moves (raw motion), not of a warp, TimerEdge still
  // looks once a second for a warped pointer; where the display cannot tell
  // at all, TimerEdge looks ten times a second instead.
  std::unique_ptr<platform::PointerMotionWatch> motion_;
  bool motionTried_ = false;
  QTimer *timerEdge_ = nullptr;
  QTimer *timerEdgeOff_ = nullptr;
  QTimer *resume_ = nullptr; // watching again a second after a touch
  bool gate_ = true;         // what the housekeeping last allowed
  EdgeForm *form_ = nullptr;
  QPoint screenOrigin_; // pixels: the corner of the screen the button is on
  QRect placeTwips_;    // the button window, from that corner
  EdgeScreen screen_;
};
