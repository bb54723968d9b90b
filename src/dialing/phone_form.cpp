/*
 * Shows a fixed, modal window reading "Dialing....." and the number, and keeps it up for
 * kDialingWindowMs on the given DialClock. The constructor sizes and centres the window in twips.
 * run() shows it, waits on the clock, then closes it itself. Any other close or hide ends the
 * clock's wait early, and closingItself_ keeps run()'s own close from counting as the user's.
 */
#include "dialing/phone_form.h"

#include "dialing/dial_sequence.h"
#include "ui/fonts.h"
#include "ui/program_icon.h"
#include "platform/twips.h"
#include "startup/caption_clock.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

namespace {
constexpr QSize kOuterSize(5820, 684); // twips, caption and borders included
constexpr int kLeastClientHeight = 300;
} // namespace

PhoneForm::PhoneForm(const QString &dialingNumber, DialClock &clock, int captionHeightTwips, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      clock_(clock) {
  setObjectName(QStringLiteral("PhoneForm"));
  setWindowTitle(ProgramTitle);
  setWindowIcon(programIcon());
  setModal(true);

  // The caption comes off the outer height, but the client keeps at least 300 twips: a caption of
  // 330 leaves 354, while one of 400 would leave 284 and so gives 300.
  const QSize client(kOuterSize.width(), std::max(kOuterSize.height() - captionHeightTwips, kLeastClientHeight));
  setFixedSize(Twips::toPixels(client));

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  QFont bold = dialogFont();
  bold.setBold(true);
  label1_->setFont(bold);
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setGeometry(QRect(QPoint(0, 0), Twips::toPixels(client)));
  label1_->setText(QStringLiteral("Dialing.....") + dialingNumber);

  // The only focusable control, out of sight, so nothing shows a focus frame.
  holdfocus_ = new QWidget(this);
  holdfocus_->setObjectName(QStringLiteral("holdfocus"));
  holdfocus_->setFocusPolicy(Qt::StrongFocus);
  holdfocus_->setGeometry(-20, -20, 1, 1);

  const QSize screen = Twips::screenSize();
  // Centred by the outer size, caption included, so that the whole window sits in the middle of
  // the screen.
  const QPoint leftTop((screen.width() - kOuterSize.width()) / 2, (screen.height() - kOuterSize.height()) / 2);
  move(Twips::toPixels(leftTop));
}

void PhoneForm::run() {
  userClosed_ = false;
  show();
  holdfocus_->setFocus();
  repaint();
  // A window closed while it was being shown is not waited for. endWait only ends a wait already
  // under way, so that close would otherwise be missed.
  if (!userClosed_ && isVisible()) clock_.wait(kDialingWindowMs);
  closingItself_ = true;
  close();
  closingItself_ = false;
}

void PhoneForm::closeEvent(QCloseEvent *event) {
  if (!closingItself_) {
    userClosed_ = true;
    clock_.endWait();
  }
  QDialog::closeEvent(event);
}

void PhoneForm::hideEvent(QHideEvent *event) {
  // However the window went away, the hang-up must not wait for it.
  if (!closingItself_) clock_.endWait();
  QDialog::hideEvent(event);
}

void PhoneForm::keyPressEvent(QKeyEvent *event) {
  // Escape, which QDialog would take as a reject, is swallowed so that the window stays up for the
  // whole dial.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}
