#include "mainwindow/housekeeping_schedule.h"

#include "ui/caption_clock.h"

#include <QTime>
#include <QTimer>

namespace {
// The clock is read this long after the minute starts, safely inside it.
constexpr int kClockMarginMs = 20;
// A round woken while the schedule is paused is tried again this much later.
constexpr int kRetryMs = 250;
} // namespace

HousekeepingSchedule::HousekeepingSchedule(std::function<bool()> round, QObject *parent)
    : QObject(parent), round_(std::move(round)) {
  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setSingleShot(true);
  // A coarse timer may fire seconds early over a minute; the clock must not.
  timer1_->setTimerType(Qt::PreciseTimer);
  connect(timer1_, &QTimer::timeout, this, &HousekeepingSchedule::runRound);
  wake_ = new QTimer(this);
  wake_->setSingleShot(true);
  connect(wake_, &QTimer::timeout, this, [this] {
    // The round is paused while one runs or a message holds it (Timer1
    // stopped): it runs once the pause is over.
    if (timer1_->isActive()) runRound();
    else if (started_) wake(kRetryMs);
  });
}

void HousekeepingSchedule::start() {
  started_ = true;
  timer1_->start(0);
}

void HousekeepingSchedule::runRound() {
  // A round that waits (under a message box) must not let a second one start.
  timer1_->stop();
  if (!round_()) return;
  timer1_->start(msUntilNextMinute(QTime::currentTime()) + kClockMarginMs);
}

void HousekeepingSchedule::wake(int ms) {
  if (!wake_->isActive() || wake_->remainingTime() > ms) wake_->start(ms);
}

void HousekeepingSchedule::stop() { timer1_->stop(); }

HousekeepingSchedule::Pause::Pause(HousekeepingSchedule &schedule, AfterPause after)
    : schedule_(schedule), after_(after), wasRunning_(schedule.timer1_->isActive()) {
  schedule_.timer1_->stop();
}

HousekeepingSchedule::Pause::~Pause() {
  if (!wasRunning_) return;
  if (after_ == AfterPause::HeldRound) schedule_.timer1_->start(0);
  else schedule_.timer1_->start();
}
