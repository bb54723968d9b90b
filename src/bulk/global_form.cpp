/*
 * Builds the modal window whose two framed halves each collect an old and a new value and run one
 * replacement pass over the session's current data folder. Both OK handlers first move the focus
 * to an off-screen panel, then hand a ChangeRule to run(). run() makes the pass, reloads the main
 * window's columns, plays a sound and shows the pass's report. One event filter serves the four
 * fields and OKE: it moves the focus down or up between a half's two fields on key release, and
 * turns Enter on OKE into a click.
 */
#include "bulk/global_form.h"

#include "bulk/global_change.h"
#include "bulk/global_form_layout.h"
#include "platform/desktop/alert_sound.h"
#include "platform/desktop/twips.h"
#include "store/ansi_text.h"
#include "store/session.h"
#include "ui/ansi_input.h"
#include "ui/caption_clock.h"
#include "ui/escape_closes.h"
#include "ui/fonts.h"
#include "ui/form_controls.h"
#include "ui/main_window_interface.h"
#include "ui/mouse_up_button.h"
#include "ui/number_filter.h"
#include "ui/placed.h"
#include "ui/program_icon.h"
#include "ui/window_frame.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>

using namespace globalformlayout;

namespace {

QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, const QRect &twips) {
  return placed(new QGroupBox(caption, parent), name, twips);
}

// Plain text, so a caption's words are never taken as rich-text markup.
QLabel *caption(QWidget *parent, const QString &name, const QString &text, const QRect &twips) {
  auto *label = placed(new QLabel(text, parent), name, twips);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Each field is limited to ansi::kFieldWidth characters, the same for numbers and addresses.
EntryField *field(QWidget *parent, const QString &name, const QRect &twips) {
  return placed(new EntryField(name, ansi::kFieldWidth, parent), name, twips);
}

} // namespace

GlobalForm::GlobalForm(Session &session, MainWindowInterface &mainWindow)
    : QDialog(&mainWindow.widget(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      session_(session), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("GlobalForm"));
  setModal(true);
  setFont(dialogFont());
  setWindowTitle(QCoreApplication::translate("GlobalForm", "%1 - Number/Address Changes").arg(ProgramTitle));
  setWindowIcon(programIcon());
  // kClientSize is 6204 by 3000 twips, converted to pixels for this screen.
  resize(Twips::toPixels(kClientSize));

  QGroupBox *numbers = frame(this, QStringLiteral("Frame1"),
                             QCoreApplication::translate("GlobalForm", " Change Phone Number "), kFrame1);
  QLabel *oldNLabel = caption(numbers, QStringLiteral("label1_0"),
                              QCoreApplication::translate("GlobalForm", "Old Number"), kOldNumberLabel);
  oldN_ = field(numbers, QStringLiteral("OldN"), kOldN);
  oldNLabel->setBuddy(oldN_); // its name for a screen reader
  QLabel *newNLabel = caption(numbers, QStringLiteral("label1_1"),
                              QCoreApplication::translate("GlobalForm", "New Number"), kNewNumberLabel);
  newN_ = field(numbers, QStringLiteral("NewN"), kNewN);
  newNLabel->setBuddy(newN_); // its name for a screen reader
  auto *okN =
      placed(new MouseUpButton(QCoreApplication::translate("GlobalForm", "OK"), numbers), QStringLiteral("OKN"), kOKN);
  // Without auto-default, focusing this button does not make it the dialog's default, so Enter
  // elsewhere in the dialog does not run the number change.
  okN->setAutoDefault(false);
  okN->setAccessibleDescription(QCoreApplication::translate("GlobalForm", "Change the phone number everywhere"));
  // Both buttons say "OK": each is read by what it changes.
  okN->setAccessibleName(QCoreApplication::translate("GlobalForm", "OK, change the number"));
  // OKN acts on MouseUpButton's mouseUp signal, while OKE below uses clicked.
  connect(okN, &MouseUpButton::mouseUp, this, &GlobalForm::changeNumber);
  // Only the two number fields get the number filter; the address fields take any text.
  for (EntryField *f : {oldN_, newN_}) installNumberFilter(f);

  QGroupBox *addresses = frame(this, QStringLiteral("Frame2"),
                               QCoreApplication::translate("GlobalForm", " Change Email Address"), kFrame2);
  QLabel *oldALabel = caption(addresses, QStringLiteral("label1_3"),
                              QCoreApplication::translate("GlobalForm", "Old Address"), kOldAddressLabel);
  oldA_ = field(addresses, QStringLiteral("OldA"), kOldA);
  oldALabel->setBuddy(oldA_); // its name for a screen reader
  QLabel *newALabel = caption(addresses, QStringLiteral("label1_2"),
                              QCoreApplication::translate("GlobalForm", "New Address"), kNewAddressLabel);
  newA_ = field(addresses, QStringLiteral("NewA"), kNewA);
  newALabel->setBuddy(newA_); // its name for a screen reader
  // This OK also answers the keyboard: Space, or Enter while it has the
  // focus. Enter in a field is a focus move and clicks no button.
  okE_ =
      placed(new QPushButton(QCoreApplication::translate("GlobalForm", "OK"), addresses), QStringLiteral("OKE"), kOKE);
  okE_->setAutoDefault(false);
  okE_->setAccessibleDescription(QCoreApplication::translate("GlobalForm", "Change the email address everywhere"));
  okE_->setAccessibleName(QCoreApplication::translate("GlobalForm", "OK, change the address"));
  // The filter on OKE is what makes Enter click it (see eventFilter).
  okE_->installEventFilter(this);
  connect(okE_, &QPushButton::clicked, this, &GlobalForm::changeAddress);

  // kHoldfocus sits 4824 twips down, below the 3000-twip client area, so this panel is never seen.
  holdFocus_ = holdFocusPanel(this, kHoldfocus);
  // The fields are watched for the arrow and Enter moves handled in eventFilter.
  for (EntryField *f : {oldN_, newN_, oldA_, newA_}) f->installEventFilter(this);

  closeOnEscape(this);
  // Centred on the screen with the frame the window manager adds.
  windowframe::centreOnScreen(*this);
  // The window opens with the cursor in the old number.
  oldN_->setFocus();
}

void GlobalForm::changeNumber() {
  // The focus leaves the fields and buttons before the pass starts.
  holdFocus_->setFocus();
  run(ChangeRule::number(oldN_->text(), newN_->text()));
}

void GlobalForm::changeAddress() {
  holdFocus_->setFocus();
  run(ChangeRule::address(oldA_->text(), newA_->text()));
}

void GlobalForm::run(const ChangeRule &rule) {
  const ChangeOutcome outcome = runGlobalChange(session_.currentDataFolder, rule);
  // Columns are reloaded after every pass, including one that stopped, so the main window shows
  // what is now in the files.
  mainWindow_.loadColumns();
  playAsteriskSound();
  QMessageBox box(QMessageBox::NoIcon, ProgramTitle, changeReport(outcome), QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("ChangesMadeBox"));
  box.exec();
}

// Events other than key presses and releases go to QDialog's filter.
bool GlobalForm::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
    return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent *>(event)->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // On a press, only Enter on OKE is consumed: click() emits clicked and so runs changeAddress,
  // and returning true keeps the press from reaching the button.
  if (event->type() == QEvent::KeyPress) {
    if (watched != okE_ || !enter) return false;
    okE_->click();
    return true;
  }
  // Focus moves happen on release and are not consumed. For example, releasing Enter or Down in
  // OldN moves to NewN, and Up in NewN moves back. Down in a new field and Up in an old field do
  // nothing.
  const bool downward = enter || key == Qt::Key_Down;
  if (watched == oldN_ && downward) newN_->setFocus();
  else if (watched == newN_ && key == Qt::Key_Up) oldN_->setFocus();
  else if (watched == oldA_ && downward) newA_->setFocus();
  else if (watched == newA_ && key == Qt::Key_Up) oldA_->setFocus();
  return false;
}
