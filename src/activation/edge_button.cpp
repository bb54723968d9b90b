#include "activation/edge_button.h"

#include "activation/edge_form.h"
#include "platform/desktop/twips.h"
#include "platform/x11/pointer_motion_watch.h"
#include "ui/mouse_up_button.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kPollMs = 100;      // the edge test's pace
constexpr int kWarpPollMs = 1000; // beside raw motion, which misses a warp: a warped pointer is seen this late at most

} // namespace

EdgeButton::EdgeButton(Handlers handlers, QObject *parent) : QObject(parent), handlers_(std::move(handlers)) {
  timerEdge_ = new QTimer(this);
  timerEdge_->setObjectName(QStringLiteral("TimerEdge"));
  timerEdge_->setInterval(kPollMs);
  connect(timerEdge_, &QTimer::timeout, this, &EdgeButton::tickEdge);
  timerEdgeOff_ = new QTimer(this);
  timerEdgeOff_->setObjectName(QStringLiteral("TimerEdgeOff"));
  timerEdgeOff_->setInterval(100);
  connect(timerEdgeOff_, &QTimer::timeout, this, &EdgeButton::tickEdgeOff);

  form_ = new EdgeForm;
  connect(form_->winBtn(), &MouseUpButton::mouseUp, this, [this](int) {
    if (handlers_.bringMainUp) handlers_.bringMainUp();
    closeForm();
  });
  // After a touch the edge rests for a second, as it did until the next
  // once-a-second housekeeping tick; the housekeeping now runs on events.
  resume_ = new QTimer(this);
  resume_->setSingleShot(true);
  resume_->setInterval(1000);
  connect(resume_, &QTimer::timeout, this, &EdgeButton::watchIfWanted);
  watchIfWanted(); // from the start, until the first housekeeping round decides
}

EdgeButton::~EdgeButton() { delete form_; }

void EdgeButton::setWatching(bool on) {
  gate_ = on;
  resume_->stop();
  if (on && anyEdgeChosen() && isWatching()) return; // already
  stopWatching();
  watchIfWanted();
}

void EdgeButton::openMotionWatch() {
  // Opened when an edge is first watched, so that its library and its
  // connection cost nothing in the many runs that choose no edge.
  if (motionTried_) return;
  motionTried_ = true;
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    motion_ = platform::PointerMotionWatch::open([this] { tickEdge(); }, kPollMs);
  if (motion_) timerEdge_->setInterval(kWarpPollMs);
}

bool EdgeButton::isWatching() const { return timerEdge_->isActive() || (motion_ && motion_->isEnabled()); }

void EdgeButton::stopWatching() {
  timerEdge_->stop();
  if (motion_) motion_->setEnabled(false);
}

bool EdgeButton::anyEdgeChosen() const {
  if (!handlers_.chosen) return false;
  const EdgeChoice c = handlers_.chosen();
  return c.top || c.bottom || c.left || c.right;
}

void EdgeButton::watchIfWanted() {
  // With no edge chosen (the default) nothing runs: a touch could show nothing.
  if (!gate_ || !anyEdgeChosen()) return;
  openMotionWatch();
  // A watch that hears of every move, warps included, needs no look of its
  // own: a resting pointer then costs nothing.
  if (!motion_ || !motion_->toldOfWarps()) timerEdge_->start();
  if (!motion_) return;
  motion_->setEnabled(true);
  // A pointer that already rests on the edge does not move to tell of it.
  QTimer::singleShot(0, this, [this] {
    if (isWatching()) tickEdge();
  });
}

void EdgeButton::tickEdge() {
  const QPoint pointer = QCursor::pos();
  QScreen *screen = QGuiApplication::screenAt(pointer);
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect g = screen->geometry();
  const auto beyond = [](QPoint p) { return QGuiApplication::screenAt(p) != nullptr; };
  EdgeScreen s;
  s.pixels = g.size();
  s.twipsPerPixelX = s.twipsPerPixelY = Twips::perPixel();
  s.inner.top = beyond(QPoint(pointer.x(), g.top() - 1));
  s.inner.bottom = beyond(QPoint(pointer.x(), g.bottom() + 1));
  s.inner.left = beyond(QPoint(g.left() - 1, pointer.y()));
  s.inner.right = beyond(QPoint(g.right() + 1, pointer.y()));

  const EdgeTouch touch = edgeTest(pointer - g.topLeft(), s, handlers_.chosen(), EdgeForm::kWinBtnSize);
  if (!touch.onEdge) return;
  // Off for a second, whatever comes of this touch.
  stopWatching();
  resume_->start();
  // While a modal dialog holds the program, the button could only bring up
  // a window that cannot be used.
  if (!touch.place || (handlers_.modalOpen && handlers_.modalOpen())) return;

  screen_ = s;
  screenOrigin_ = g.topLeft();
  placeTwips_ = QRect(*touch.place, EdgeForm::kWinBtnSize);
  form_->move(screenOrigin_ + Twips::toPixels(*touch.place));
  form_->show();
  if (handlers_.setTopmost) handlers_.setTopmost(platform::WindowId(form_->winId()));
  timerEdgeOff_->start();
}

void EdgeButton::tickEdgeOff() {
  const QPoint pointer = edgePointerTwips(QCursor::pos() - screenOrigin_, screen_);
  if (edgeButtonLeft(pointer, placeTwips_)) closeForm();
}

void EdgeButton::closeForm() {
  form_->hide();
  timerEdgeOff_->stop();
}
