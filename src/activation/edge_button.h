#pragma once
// The screen-edge button: while the program is not in front, the pointer
// touching a chosen screen edge shows "Dialer" under it; a click on it
// brings the main window up, moving 100 twips away closes it.

#include "activation/edge_geometry.h"
#include "platform/window_system.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>

class EdgeForm;
class QTimer;

class EdgeButton : public QObject {
  Q_OBJECT
public:
  struct Handlers {
    std::function<EdgeChoice()> chosen;       // the edges the settings choose
    std::function<bool()> modalOpen;         // a modal dialog holds the program
    std::function<void()> bringMainUp;       // normal state, shown, in front
    std::function<void(platform::WindowId)> setTopmost;
  };
  explicit EdgeButton(Handlers handlers, QObject *parent = nullptr);
  ~EdgeButton() override;

  // The housekeeping's gate: the pointer is watched only while the program
  // is not in front, or its main window is put away, and only when an edge
  // is chosen at all.
  void setWatching(bool on);
  bool isWatching() const;

  void tickEdge();    // TimerEdge: the edge test
  void tickEdgeOff(); // TimerEdgeOff: the closing test
  EdgeForm *form() const { return form_; }

private:
  void closeForm();
  bool anyEdgeChosen() const;
  void watchIfWanted();
  void stopWatching();

  Handlers handlers_;
  QTimer *timerEdge_ = nullptr;
  QTimer *timerEdgeOff_ = nullptr;
  QTimer *resume_ = nullptr; // watching again a second after a touch
  bool gate_ = true;         // what the housekeeping last allowed
  EdgeForm *form_ = nullptr;
  QPoint screenOrigin_;  // pixels: the corner of the screen the button is on
  QRect placeTwips_;     // the button window, from that corner
  EdgeScreen screen_;
};
