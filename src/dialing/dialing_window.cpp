#include "dialing/dialing_window.h"

#include "dialing/dial_sequence.h"
#include "platform/desktop/twips.h"
#include "ui/caption_clock.h"
#include "ui/fonts.h"
#include "ui/program_icon.h"
#include "ui/window_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {
constexpr QSize kOuterSize(5820, 684); // twips, caption and borders included
} // namespace

DialingWindow::DialingWindow(const QString &dialingNumber, DialClock &clock, int captionHeightTwips, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      clock_(clock) {
  setObjectName(QStringLiteral("PhoneForm"));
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
  // A frame taller than the one the size was made for still leaves the
  // label its line.
  const QSize client = windowframe::clientSize(outer, frame).expandedTo(QSize(1, QFontMetrics(bold).height()));
  setFixedSize(client);

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setFont(bold);
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setGeometry(QRect(QPoint(0, 0), client));
  label1_->setText(QCoreApplication::translate("DialingWindow", "Dialing.....%1").arg(dialingNumber));

  // The only focusable control, out of sight, so nothing shows a focus frame.
  holdfocus_ = new QWidget(this);
  holdfocus_->setObjectName(QStringLiteral("holdfocus"));
  holdfocus_->setFocusPolicy(Qt::StrongFocus);
  holdfocus_->setGeometry(-20, -20, 1, 1);
  // It has the focus while the window is up: a screen reader reads it.
  holdfocus_->setAccessibleName(QCoreApplication::translate("DialingWindow", "Dialing %1").arg(dialingNumber));

  const QSize screen = Twips::screenSize();
  const QPoint leftTop((screen.width() - kOuterSize.width()) / 2, (screen.height() - kOuterSize.height()) / 2);
  windowframe::moveOuterTo(*this, Twips::toPixels(leftTop), frame);
}

void DialingWindow::run() { runFor(kDialingWindowMs); }

void DialingWindow::runFor(int waitMs) {
  userClosed_ = false;
  show();
  holdfocus_->setFocus();
  repaint();
  if (!userClosed_ && isVisible()) clock_.wait(waitMs);
  closingItself_ = true;
  close();
  closingItself_ = false;
}

void DialingWindow::closeEvent(QCloseEvent *event) {
  if (!closingItself_) {
    userClosed_ = true;
    clock_.endWait();
  }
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

void DialingWindow::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}
