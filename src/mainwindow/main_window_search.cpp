// The main window's name search: the panel over the Trash, the keys that
// drive it, and how a match and the end of a pass are shown.

#include "dialing/number_rule.h"
#include "dialing/user_country.h"
#include "mainwindow/main_window.h"
#include "platform/desktop/alert_sound.h"
#include "platform/desktop/twips.h"
#include "ui/caption_clock.h"
#include "ui/mouse_up_button.h"
#include "ui/placed.h"
#include "ui/slot_label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

// The key codes the window's key handling speaks in.
int keyCode(int qtKey) {
  switch (qtKey) {
  case Qt::Key_Return:
  case Qt::Key_Enter: return 13;
  case Qt::Key_Escape: return 27;
  case Qt::Key_Space: return 32;
  case Qt::Key_F1: return 112;
  case Qt::Key_F2: return 113;
  default: return 0;
  }
}

// Watches a message box for the input that closes it: a key pressed there
// (Enter, Escape) is released over the main window afterwards.
class ClosingKeyWatch : public QObject {
public:
  explicit ClosingKeyWatch(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }
  ~ClosingKeyWatch() override { qApp->removeEventFilter(this); }
  int lastKey = 0; // 0 when the pointer came last

  bool eventFilter(QObject *, QEvent *event) override {
    switch (event->type()) {
    case QEvent::KeyPress: {
      const auto *key = static_cast<QKeyEvent *>(event);
      if (!key->isAutoRepeat()) lastKey = keyCode(key->key());
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: lastKey = 0; break;
    default: break;
    }
    return false;
  }
};

QLabel *finderLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &twips) {
  auto *label = placed(new QLabel(caption, parent), name, twips);
  label->setTextFormat(Qt::PlainText);
  return label;
}

} // namespace

void MainWindow::buildFinderPanel() {
  using namespace mainwindowlayout;
  finderFrame_ = placed(new QFrame(controlsFrame_), QStringLiteral("FinderFrame"), kFinderFrame);
  finderFrame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  finderFrame_->setAutoFillBackground(true);
  finderLabel(finderFrame_, QStringLiteral("Label6"), QCoreApplication::translate("MainWindowSearch", "Find what:"),
              kFindWhatLabel);
  finderText_ = placed(new QLineEdit(finderFrame_), QStringLiteral("FinderText"), kFinderText);
  finderLabel(finderFrame_, QStringLiteral("Label7"),
              QCoreApplication::translate("MainWindowSearch", "To find and find next:"), kFindNextLabel);
  auto *enter = finderLabel(finderFrame_, QStringLiteral("Label8"),
                            QCoreApplication::translate("MainWindowSearch", "Press ENTER"), kPressEnterLabel);
  QFont bold = enter->font();
  bold.setBold(true);
  enter->setFont(bold);
  auto *cancel = placed(new MouseUpButton(QCoreApplication::translate("MainWindowSearch", "Cancel"), finderFrame_),
                        QStringLiteral("CancelFindBtn"), kCancelFindBtn);
  connect(cancel, &MouseUpButton::mouseUp, this, &MainWindow::cancelSearch);
  foundField_ = finderLabel(finderFrame_, QStringLiteral("FoundFieldLabel"), QString(), kFoundFieldLabel);
  finderFrame_->hide();

  auto *find = controlsFrame_->findChild<MouseUpButton *>(QStringLiteral("FindBtn"));
  connect(find, &MouseUpButton::mouseUp, this, &MainWindow::openSearch);
  // The office directory is asked as the user types, besides the own
  // contacts that Enter walks.
  connect(finderText_, &QLineEdit::textEdited, this, &MainWindow::searchDirectory);
}

void MainWindow::openSearch() {
  holdFocus_->setFocus();
  if (finderFrame_->isVisible()) {
    finderText_->selectAll();
  } else {
    finderFrame_->show();
    finderFrame_->raise();
    finderText_->clear();
    foundField_->clear();
    skipsTold_.clear();
    startSearch(search_, session_.columnGroups[2]);
  }
  finderText_->setFocus();
}

void MainWindow::cancelSearch() {
  stopDirectorySearch();
  finderFrame_->hide();
  search_.active = 0;
  holdFocus_->setFocus();
  clearHighlight();
  session_.columnGroups[2] = search_.savedGroup;
  loadColumns();
}

void MainWindow::hideSearchButtons() {
  stopDirectorySearch();
  finderFrame_->hide();
  search_.active = 0;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched != windowHandle()) return QWidget::eventFilter(watched, event);
  // A key pressed before a modal window came goes up over another window or
  // after it has gone: its release is no key-up of this window.
  if (event->type() == QEvent::WindowBlocked) keysDown_.clear();
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  // Keys pressed in an open menu are the menu's, on the way up too.
  if (QApplication::activePopupWidget()) return false;
  const auto *key = static_cast<QKeyEvent *>(event);
  // Ctrl+D and Ctrl+E dial and email the contact shown even from the search
  // field, which would take them as editing keys.
  if (event->type() == QEvent::KeyPress && key->modifiers() == Qt::ControlModifier &&
      (key->key() == Qt::Key_D || key->key() == Qt::Key_E) && QApplication::focusWidget() == finderText_) {
    keyPressEvent(const_cast<QKeyEvent *>(key));
    return true;
  }
  if (key->isAutoRepeat()) return false;
  const int code = keyCode(key->key());
  if (code == 0) return false;
  if (event->type() == QEvent::KeyPress) {
    // A button reached with Tab takes its own Space and Enter.
    if ((code == 32 || code == 13) && qobject_cast<QAbstractButton *>(QApplication::focusWidget())) return false;
    keysDown_.insert(code);
    return false;
  }
  if (keysDown_.erase(code) == 0) return false; // pressed elsewhere, handled there
  keyReleased(code);
  return false;
}

void MainWindow::keyReleased(int key) {
  switch (searchKeyUp(search_, key)) {
  case SearchKey::Help: {
    if (auto *minimize = controlsFrame_->findChild<QWidget *>(QStringLiteral("MinimizeBtn"))) minimize->hide();
    if (auto *help = controlsFrame_->findChild<QWidget *>(QStringLiteral("Helpframe"))) help->show();
    break;
  }
  case SearchKey::Open: openSearch(); break;
  case SearchKey::Cancel: cancelSearch(); break;
  case SearchKey::findNext:
    clearHighlight();
    foundField_->clear();
    findNext(search_, session_.currentDataFolder, finderText_->text(), *this, [this] {
      return NumberReading{userCountry(session_.folders.privateData), numberRule()};
    });
    break;
  case SearchKey::Skipped: break;
  case SearchKey::None: keyboardKeyUp(key); break;
  }
}

void MainWindow::showMatch(int column, int slot) {
  const QPoint client = Twips::fromPixels(mapToGlobal(QPoint(0, 0)));
  QCursor::setPos(Twips::toPixels(client + mainwindowlayout::searchPointerSpot(layout_, column, slot)));
  // The pointer may already lie on that spot (the same slot of another
  // group), when no move reaches the slot: show its details here.
  showDetails(slotLabel(column, slot));
}

void MainWindow::tellFoundField(const FieldFound &found) {
  const char *text = nullptr;
  switch (found.field) {
  case SearchedField::Name: text = QT_TRANSLATE_NOOP("MainWindowSearch", "Found in the name"); break;
  case SearchedField::Notes: text = QT_TRANSLATE_NOOP("MainWindowSearch", "Found in the notes"); break;
  case SearchedField::Number:
    text = found.entry == 0 ? QT_TRANSLATE_NOOP("MainWindowSearch", "Found in the number")
                            : QT_TRANSLATE_NOOP("MainWindowSearch", "Found in the number of entry %1");
    break;
  case SearchedField::Email:
    text = found.entry == 0 ? QT_TRANSLATE_NOOP("MainWindowSearch", "Found in the email address")
                            : QT_TRANSLATE_NOOP("MainWindowSearch", "Found in the email address of entry %1");
    break;
  }
  QString shown = QCoreApplication::translate("MainWindowSearch", text);
  if (found.entry > 0) shown = shown.arg(found.entry);
  foundField_->setText(shown);
}

void MainWindow::announceEnd() {
  int closingKey = 0;
  {
    HousekeepingSchedule::Pause pause(*schedule_, HousekeepingSchedule::AfterPause::HeldRound);
    playAsteriskSound();
    QMessageBox box(QMessageBox::NoIcon, ProgramTitle,
                    QCoreApplication::translate("MainWindowSearch", "Search complete !"), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("SearchCompleteBox"));
    ClosingKeyWatch watch(&box);
    box.exec();
    closingKey = watch.lastKey;
  }
  finderText_->selectAll();
  // The key that closed the message goes up over this window, where its
  // release is the key-up it would have been.
  if (closingKey == 13 || closingKey == 27)
    QTimer::singleShot(0, this, [this, closingKey] { keyReleased(closingKey); });
}

void MainWindow::announceSkipped(const QString &path, const QString &why) {
  if (skipsTold_.contains(path)) return;
  skipsTold_.insert(path);
  HousekeepingSchedule::Pause pause(*schedule_, HousekeepingSchedule::AfterPause::Minute);
  QMessageBox box(
      QMessageBox::Warning, ProgramTitle,
      QCoreApplication::translate("MainWindowSearch",
                                  "The group file %1 was skipped: %2. The search goes on with the other groups.")
          .arg(QDir::toNativeSeparators(path), why),
      QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("SearchSkippedBox"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
