// The main window: made here, and shown, put away and filled from the data
// set in use. What it does lives beside this file, one part each:
//   main_window_build.cpp         the controls, made once
//   main_window_pointer.cpp       the pointer over slots and headers: details, drags, drops
//   main_window_keys.cpp          the keyboard's road over the slots
//   main_window_button_keys.cpp   mnemonics, shortcuts and the Tab order
//   main_window_header_keys.cpp   the headers from the keyboard and their menus
//   main_window_buttons.cpp       the buttons, the quick Dial and Email
//   main_window_headers.cpp       the group headers: name editor, picker, swap, clear
//   main_window_search.cpp        the name search panel
//   main_window_undo.cpp          Ctrl+Z
//   main_window_calls.cpp         the Calls window's key
//   main_window_watch.cpp         following other writers' saves
//   main_window_housekeeping.cpp  what the housekeeping round asks, and the program's end

#include "mainwindow/main_window.h"

#include "activation/activation.h"
#include "groups/group_move.h"
#include "mainwindow/first_run_help.h"
#include "platform/desktop/twips.h"
#include "platform/files/data_set_watch.h"
#include "store/save_failure.h"
#include "ui/accessible.h"
#include "ui/caption_clock.h"
#include "ui/colours.h"
#include "ui/first_frame.h"
#include "ui/fonts.h"
#include "ui/form_controls.h"
#include "ui/help_panel.h"
#include "ui/mouse_up_button.h"
#include "ui/program_icon.h"
#include "ui/slot_label.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

MainWindow::MainWindow(Session &session, platform::WindowSystem &windows, PointingState &pointing,
                       ModalRegistry &modals, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      session_(session), windows_(windows), pointing_(pointing), drag_(pointing.drag()), modals_(modals) {
  setObjectName(QStringLiteral("Edit"));
  // Before any control is made: a control a screen reader asks about keeps
  // the role it was first given.
  accessible::installRoles();
  setFont(dialogFont());
  setFixedSize(Twips::toPixels(mainwindowlayout::kClientSize));
  // The window is placed by its frame's corner, which the window manager
  // tells in its own time: the window is made and its frame asked for before
  // the controls are built, so that the answer is in by the placing.
  windows_.requestFrameExtents(platform::WindowId(winId()));

  layout_ = mainwindowlayout::adjustedFor(Twips::perPixel());
  buildColumns(layout_);
  buildControlsPanel(layout_);

  contactMenu_ = new QMenu(this);
  contactMenu_->setObjectName(QStringLiteral("CC"));
  QAction *copy = contactMenu_->addAction(QCoreApplication::translate("MainWindow", "Copy"));
  copy->setObjectName(QStringLiteral("Copy"));
  connect(copy, &QAction::triggered, this, &MainWindow::copyHoveredContact);
  connectPointer();
  connect(&pointing_, &PointingState::highlightCleared, this, &MainWindow::highlightCleared);
  connectButtons();
  connectButtonKeys();
  connectCallsKey();
  connectUndoKey();
  connectDataSetWatch();
  hookHelp();

  holdFocus_ = holdFocusPanel(this, QRect(mainwindowlayout::kHoldfocus, QSize(15, 15)));
  // The arrows move over the names and headers while this panel keeps the
  // focus: a screen reader reads it as the list of contacts.
  accessible::makeList(holdFocus_, QCoreApplication::translate("MainWindow", "Contacts"));
  holdFocus_->setFocus(); // not the first button: Space and Enter are the window's
  // The caption carries the clock; a screen reader is told the program's name.
  setAccessibleName(QStringLiteral("Telvarin"));

  housekeeping_ =
      std::make_unique<Housekeeping>(static_cast<HousekeepingHost &>(*this), [] { return captionClockText(); });
  schedule_ = new HousekeepingSchedule([this] { return housekeeping_->round(); }, this);

  // Keys reach the window before the control with the focus: the search
  // and the help key work whichever control holds it.
  winId();
  windowHandle()->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::blankSlots() {
  for (auto &column : slots_)
    for (SlotLabel *slot : column) {
      slot->setText(QString());
      slot->setBackground(kWhite);
      slot->setHighlighted(false);
    }
}

void MainWindow::selectDataSet() { selectDataSet(ColumnFill::Now); }

void MainWindow::selectDataSetAtStart() { selectDataSet(ColumnFill::Later); }

void MainWindow::selectDataSet(ColumnFill fill) {
  session_.selectDataSet(fill == ColumnFill::Later ? Session::ModeMending::Later : Session::ModeMending::Now);
  // The start mends the modes of a shared set once its window is up.
  if (fill == ColumnFill::Later) runAfterFirstFrame(*this, {[this] { session_.mendDataSetModes(); }});
  const JournalOutcome journal = finishInterruptedMove(session_);
  pointing_.forgetHighlight();
  loadColumnsFilling(fill);
  if (const std::optional<QString> told = journalOutcomeMessage(journal)) {
    QMessageBox box(QMessageBox::Warning, ProgramTitle, *told, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText); // a path is outside text, never markup
    box.exec();
  }
}

void MainWindow::loadColumns() { loadColumnsFilling(ColumnFill::Now); }

void MainWindow::loadColumnsFilling(ColumnFill fill) {
  clearHighlight();
  std::optional<DataFileError> failure;
  bool toFill = false;
  try {
    showColumns(readColumns(session_.currentDataFolder, session_.columnGroups, &failure, fill, &toFill));
  } catch (const DataFileError &e) {
    failure = e;
  }
  if (failure) tellColumnFillFailure(*failure);
  followDataSet();
  if (fill == ColumnFill::Now) {
    session_.storeColumnGroups();
    return;
  }
  // The files of the groups shown blank are made once the window is up (its
  // first frame shown, when it is shown): the same blank records, written
  // under the data set's lock as before. The groups shown are stored then
  // too (a first run's settings change as they are checked).
  runAfterFirstFrame(*this, {[this, toFill, folder = session_.currentDataFolder, groups = session_.columnGroups] {
    if (toFill)
      if (const std::optional<DataFileError> late = fillColumnFiles(folder, groups)) tellColumnFillFailure(*late);
    session_.storeColumnGroups();
  }});
}

void MainWindow::tellColumnFillFailure(const DataFileError &failure) {
  QMessageBox::warning(this, ProgramTitle,
                       saveFailureMessage(failure, QCoreApplication::translate(
                                                       "MainWindow", "A group could not be prepared for showing; "
                                                                     "nothing saved was changed.")));
}

void MainWindow::showColumns(const std::array<ColumnView, 3> &columns) {
  for (int c = 0; c < 3; ++c) {
    showHeader(c + 1, columns[c].header);

    for (int i = 0; i < mainwindowlayout::kRows; ++i) {
      const SlotView &s = columns[c].rows[i];
      SlotLabel *slot = slots_[c][i];
      slot->setText(s.caption);
      slot->setTag(s.details);
      slot->setBackground(s.colour);
    }
  }
  firstrunhelp::follow(*helpPanel_, *this);
}

void MainWindow::clearHighlight() { pointing_.clearHighlight(); }

void MainWindow::highlightCleared(const HighlightState &was) {
  if (was.list >= 1 && was.list <= 3) {
    SlotLabel *slot = slots_[was.list - 1][was.index];
    slot->setBackground(was.saved);
    slot->setHighlighted(false);
  }
  cName_->clear();
  cPhone_->clear();
  cEmail_->clear();
  emailButton_->hide();
  dialButton_->hide();
}

void MainWindow::restoreAndActivate() {
  // While a modal window (the contact editor, the dialing window) is open it
  // is what the user works in: it comes forward, not the window behind it.
  if (QWidget *modal = QApplication::activeModalWidget()) {
    windows_.activate(modal);
    return;
  }
  restoreFromTray();
  windows_.activate(this);
}

bool MainWindow::armKey() { return activation_ ? activation_->armKey() : true; }

void MainWindow::restoreFromTray() {
  setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
  show();
}

void MainWindow::hideInTray() {
  // Without a tray a hidden window would leave no sign of the program.
  if (QSystemTrayIcon::isSystemTrayAvailable()) hide();
  else setWindowState(windowState() | Qt::WindowMinimized);
}

void MainWindow::moveEvent(QMoveEvent *event) {
  QWidget::moveEvent(event);
  // A drag moves the window many times: its place is saved within a second.
  wakeHousekeeping(1000);
}

void MainWindow::setVisible(bool visible) {
  QWidget::setVisible(visible);
  // The buttons' captions are fitted once the window manager has been asked
  // to map the window, and before anything is painted: the first text
  // measured loads the font's fallbacks, which takes a while and need not
  // hold up the mapping.
  if (!visible || captionsFitted_) return;
  captionsFitted_ = true;
  for (QPushButton *b : controlsFrame_->findChildren<QPushButton *>()) fitCaption(b);
  // Drawn the first time it is needed: the window manager shows the window
  // without waiting for it and puts it in the frame when it comes.
  setWindowIcon(programIcon());
}

void MainWindow::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  shownFor_.start();
  if (dataSetWatch_) dataSetWatch_->setShown(true);
  wakeHousekeeping();
  QTimer::singleShot(kPlacingMs, this, [this] { wakeHousekeeping(); });
}

void MainWindow::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  if (dataSetWatch_) dataSetWatch_->setShown(false);
  wakeHousekeeping();
}

void MainWindow::closeEvent(QCloseEvent *event) {
  // The close box and Alt+F4 only put the window away in the tray; a close
  // from anywhere else (the session ending) ends the program.
  if (event->spontaneous()) {
    event->ignore();
    hideInTray();
    return;
  }
  event->accept();
  QCoreApplication::processEvents();
  QCoreApplication::quit();
}

void MainWindow::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) wakeHousekeeping();
  if (event->type() != QEvent::WindowStateChange || session_.firstRun) return;
  if (windowState() & Qt::WindowMinimized)
    QTimer::singleShot(0, this, [this] {
      if ((windowState() & Qt::WindowMinimized) && QSystemTrayIcon::isSystemTrayAvailable()) hide();
    });
}
