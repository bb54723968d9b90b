#include "dialing/dialing_window.h"

#include "dialing/dial_sequence.h"
#include "platform/desktop/twips.h"
#include "ui/busy_input_block.h"
#include "ui/caption_clock.h"
#include "ui/fonts.h"
#include "ui/program_icon.h"
#include "ui/window_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The modem's window as first made held only its number in this size; the
// stage and the button make it taller, never narrower.
constexpr QSize kOuterSize(5820, 684); // twips, caption and borders included
constexpr int kMarginTwips = 120;

QString translated(const char *text) { return QCoreApplication::translate("DialingWindow", text); }

QLabel *wrappedLabel(QWidget *parent, const QString &name) {
  auto *label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(dialogFont());
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  // Read as it changes by a screen reader, and as plain words whatever the
  // phone system put into them.
  label->setTextFormat(Qt::PlainText);
  return label;
}
} // namespace

DialingWindow::DialingWindow(const QString &dialingNumber, DialClock &clock, int captionHeightTwips, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      clock_(clock) {
  setObjectName(QStringLiteral("PhoneForm"));
  // Its caption is the program's title, as a message box's is: the role
  // tells the two apart to anyone who looks at the windows from outside.
  setWindowRole(QStringLiteral("telvarin-dialing"));
  setWindowTitle(ProgramTitle);
  setWindowIcon(programIcon());
  setModal(true);

  // The size given is the whole window's: the client area is what the
  // frame leaves of it. The frame is that of the window it opens over, or,
  // with none on the screen, a caption bar of the measured height.
  QMargins frame = parent ? windowframe::of(*parent) : QMargins();
  if (frame.isNull()) frame = QMargins(0, Twips::toPixels(captionHeightTwips), 0, 0);
  const QSize outer = Twips::toPixels(kOuterSize);
  QFont bold = dialogFont();
  bold.setBold(true);
  const QSize client = windowframe::clientSize(outer, frame).expandedTo(QSize(1, QFontMetrics(bold).height()));

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setFont(bold);
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setText(translated(QT_TRANSLATE_NOOP("DialingWindow", "Dialing.....%1")).arg(dialingNumber));
  label1_->setMinimumHeight(client.height());

  callee_ = wrappedLabel(this, QStringLiteral("Callee"));
  callee_->hide();
  stage_ = wrappedLabel(this, QStringLiteral("Stage"));
  note_ = wrappedLabel(this, QStringLiteral("Note"));
  note_->hide();

  end_ = new QPushButton(translated(QT_TRANSLATE_NOOP("DialingWindow", "Cancel")), this);
  end_->setObjectName(QStringLiteral("EndButton"));
  end_->setFont(dialogFont());
  end_->setDefault(true);
  connect(end_, &QPushButton::clicked, this, &DialingWindow::endByUser);

  const int margin = Twips::toPixels(kMarginTwips);
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(margin, 0, margin, margin);
  column->setSpacing(margin / 2);
  column->addWidget(label1_);
  column->addWidget(callee_);
  column->addWidget(stage_);
  column->addWidget(note_);
  auto *row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(end_);
  row->addStretch();
  column->addLayout(row);
  setFixedWidth(client.width());
  fitHeight();

  countdown_ = new QTimer(this);
  countdown_->setInterval(250);
  connect(countdown_, &QTimer::timeout, this, &DialingWindow::showTimeLeft);

  const QSize screen = Twips::screenSize();
  const QPoint leftTop((screen.width() - kOuterSize.width()) / 2, (screen.height() - kOuterSize.height()) / 2);
  windowframe::moveOuterTo(*this, Twips::toPixels(leftTop), frame);
}

void DialingWindow::fitHeight() {
  // Taller when a longer text needs it, never shorter: the button does not
  // jump under the user's pointer from one stage to the next.
  int needed = layout()->totalHeightForWidth(width());
  if (needed < 0) needed = layout()->totalSizeHint().height();
  const bool fixedAlready = minimumHeight() == maximumHeight();
  setFixedHeight(fixedAlready ? std::max(needed, height()) : needed);
}

void DialingWindow::setStage(const QString &text) {
  if (stage_->text() == text) return;
  stage_->setText(text);
  stage_->setAccessibleName(text);
  fitHeight();
}

void DialingWindow::setCallee(const QString &name, const QString &number) {
  const QString text =
      name.trimmed().isEmpty() ? number.trimmed() : name.trimmed() + QStringLiteral("   ") + number.trimmed();
  callee_->setText(text);
  callee_->setAccessibleName(text);
  callee_->setVisible(!text.isEmpty());
  fitHeight();
}

void DialingWindow::setNote(const QString &text) {
  note_->setText(text);
  note_->setAccessibleName(text);
  note_->setVisible(!text.isEmpty());
  fitHeight();
}

void DialingWindow::setHangsUp(bool hangsUp) {
  end_->setText(hangsUp ? translated(QT_TRANSLATE_NOOP("DialingWindow", "Hang up"))
                        : translated(QT_TRANSLATE_NOOP("DialingWindow", "Cancel")));
}

void DialingWindow::showTimeLeft() {
  const qint64 left = std::max<qint64>(0, endsAt_ - clock_.tickCount());
  setStage(
      translated(QT_TRANSLATE_NOOP("DialingWindow", "Pick up your handset: the modem lets go of the line in %1 s."))
          .arg((left + 999) / 1000));
}

void DialingWindow::run() {
  endsAt_ = clock_.tickCount() + kDialingWindowMs;
  showTimeLeft();
  countdown_->start();
  runFor(kDialingWindowMs);
  countdown_->stop();
}

void DialingWindow::runFor(int waitMs) {
  userClosed_ = false;
  show();
  end_->setFocus();
  repaint();
  {
    const BusyInputOpening opening(this);
    if (!userClosed_ && isVisible()) clock_.wait(waitMs);
  }
  closingItself_ = true;
  close();
  closingItself_ = false;
}

void DialingWindow::endByUser() {
  if (closingItself_) return;
  userClosed_ = true;
  clock_.endWait();
}

void DialingWindow::reject() {
  // Escape, and the close box through QDialog's closeEvent: what the button
  // does, and the window goes.
  endByUser();
  QDialog::reject();
}

void DialingWindow::closeEvent(QCloseEvent *event) {
  endByUser();
  QDialog::closeEvent(event);
}

void DialingWindow::hideEvent(QHideEvent *event) {
  // Hidden by the program in any other way than its own close, the window
  // must not keep the hang-up waiting. Minimised with its main window by the
  // window manager (a spontaneous hide), it still stands: the modem goes on
  // dialling.
  if (!closingItself_ && !event->spontaneous()) clock_.endWait();
  QDialog::hideEvent(event);
}
