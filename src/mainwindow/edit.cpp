#include "mainwindow/edit.h"
#include "mainwindow/header_label.h"
#include "activation/activation.h"
#include "groups/group_move.h"
#include "ui/accessible.h"
#include "ui/form_controls.h"
#include "ui/placed.h"

#include "ui/colours.h"
#include "options/help_tables.h"
#include "ui/fonts.h"
#include "ui/help_panel.h"
#include "ui/modal_registry.h"
#include "ui/mouse_up_button.h"
#include "ui/pointer_label.h"
#include "ui/first_frame.h"
#include "ui/program_icon.h"
#include "ui/slot_label.h"
#include "ui/window_frame.h"
#include "platform/program_windows.h"
#include "platform/run_time_files.h"
#include "platform/twips.h"
#include "ui/caption_clock.h"
#include "store/save_failure.h"
#include "store/settings.h"
#include "store/unsaved_contact.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

#include <unistd.h>

namespace {

QPalette whiteWithBlackText(QPalette p) {
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  return p;
}

QLabel *detailLabel(QWidget *parent, const QString &name, const QRect &twips) {
  auto *label = placed(new QLabel(parent), name, twips);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setAutoFillBackground(true);
  label->setTextFormat(Qt::PlainText);
  label->setIndent(2);
  label->setPalette(whiteWithBlackText(label->palette()));
  return label;
}

// `p` with its window and text colours held as its own, not taken from a parent.
QPalette ownColours(QPalette p) {
  p.setColor(QPalette::Window, p.color(QPalette::Window));
  p.setColor(QPalette::WindowText, p.color(QPalette::WindowText));
  return p;
}

// The clock is read this long after the minute starts, safely inside it.
constexpr int kClockMarginMs = 20;
// A round woken while the housekeeping is paused is tried again this much later.
constexpr int kHousekeepingRetryMs = 250;
// A window just mapped may still be where the window manager first put it,
// before the place the program asked for takes effect: its place is not
// saved until this long after it was shown.
constexpr int kPlacingMs = 700;
// How long a logout or shutdown waits for the open editor at most.
constexpr int kUnattendedEndMs = 2500;
} // namespace

Edit::Edit(Session &session, platform::WindowSystem &windows, PointingState &pointing, ModalRegistry &modals,
           QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      session_(session), windows_(windows), pointing_(pointing), drag_(pointing.drag()), modals_(modals) {
  setObjectName(QStringLiteral("Edit"));
  setFont(dialogFont());
  setFixedSize(Twips::toPixels(editlayout::kClientSize));
  // The window is placed by its frame's corner, which the window manager
  // tells in its own time: the window is made and its frame asked for before
  // the controls are built, so that the answer is in by the placing.
  windows_.requestFrameExtents(platform::WindowId(winId()));

  layout_ = editlayout::adjustedFor(Twips::perPixel());
  buildColumns(layout_);
  buildControlsPanel(layout_);

  contactMenu_ = new QMenu(this);
  contactMenu_->setObjectName(QStringLiteral("CC"));
  QAction *copy = contactMenu_->addAction(QStringLiteral("Copy"));
  copy->setObjectName(QStringLiteral("Copy"));
  connect(copy, &QAction::triggered, this, &Edit::copyHoveredContact);
  connectPointer();
  connect(&pointing_, &PointingState::highlightCleared, this, &Edit::highlightCleared);
  connectButtons();
  connectButtonKeys();
  connectCallsKey();
  connectUndoKey();
  connectDataSetWatch();
  hookHelp();

  holdFocus_ = holdFocusPanel(this, QRect(editlayout::kHoldfocus, QSize(15, 15)));
  holdFocus_->setFocus(); // not the first button: Space and Enter are the window's
  // The caption carries the clock; a screen reader is told the program's name.
  accessible::installRoles();
  setAccessibleName(QStringLiteral("Telvarin"));

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setSingleShot(true);
  // A coarse timer may fire seconds early over a minute; the clock must not.
  timer1_->setTimerType(Qt::PreciseTimer);
  connect(timer1_, &QTimer::timeout, this, &Edit::tickHousekeeping);
  housekeepingWake_ = new QTimer(this);
  housekeepingWake_->setSingleShot(true);
  connect(housekeepingWake_, &QTimer::timeout, this, [this] {
    // The round is paused while one runs or a message holds it (Timer1
    // stopped): it runs once the pause is over.
    if (timer1_->isActive()) tickHousekeeping();
    else if (housekeepingStarted_) wakeHousekeeping(kHousekeepingRetryMs);
  });
  housekeeping_ = std::make_unique<Housekeeping>(static_cast<HousekeepingHost &>(*this), [] { return CaptionClockText(); });

  // Keys reach the window before the control with the focus: the search
  // and the help key work whichever control holds it.
  winId();
  windowHandle()->installEventFilter(this);
}

Edit::~Edit() = default;

void Edit::buildColumns(const editlayout::Adjusted &layout) {
  static const char *const kDesignCaptions[] = {"Group One", "Group Two", "Group Three"};
  for (int c = 0; c < 3; ++c) {
    const QString n = QString::number(c + 1);
    auto *frame = placed(new QFrame(this), QStringLiteral("Pal%1Frame").arg(n), layout.columnFrame[c]);
    columnFrames_[c] = frame;
    // The slots start white with black names: they take the column's colours
    // rather than a palette each. The header keeps the window's own until
    // its group's colour is shown.
    frame->setPalette(whiteWithBlackText(palette()));

    auto *head = placed(new HeaderLabel(frame), QStringLiteral("Pal%1Head").arg(n), editlayout::kHeader[c]);
    head->setText(QString::fromLatin1(kDesignCaptions[c]));
    head->setFrameStyle(QFrame::Box | QFrame::Plain);
    head->setAlignment(Qt::AlignCenter);
    head->setAutoFillBackground(true);
    head->setPalette(ownColours(palette()));
    head->setTextFormat(Qt::PlainText);
    head->setCursor(Qt::OpenHandCursor);
    headers_[c] = head;

    for (int i = 0; i < editlayout::kRows; ++i) {
      auto *slot = new SlotLabel(c + 1, i, frame);
      QRect r = editlayout::slotRect(i);
      r.moveTop(layout.slotTop[i]);
      slot->setGeometry(Twips::toPixels(r));
      if (layout.smallFonts) slot->setFont(smallFont());
      slots_[c][i] = slot;
    }
  }
}

void Edit::buildControlsPanel(const editlayout::Adjusted &layout) {
  using namespace editlayout;
  controlsFrame_ = placed(new QFrame(this), QStringLiteral("ControlsFrame"), layout.controlsFrame);
  controlsFrame_->setFrameStyle(QFrame::Panel | QFrame::Raised);

  helpPanel_ = new HelpPanel(controlsFrame_, QStringLiteral("Helpframe"), kHelpFrame, mainWindowHelp(),
                             kHelpLabel0, kHelpLabel1);
  auto *minimize = placed(new MouseUpButton(QStringLiteral("Minimize"), controlsFrame_),
                          QStringLiteral("MinimizeBtn"), kHelpFrame);
  connect(minimize, &MouseUpButton::mouseUp, this, [this] {
    holdFocus_->setFocus();
    hideInTray();
  });
  showQuickHelp(session_.settings.QuickHelpOff != 1);

  auto *cframe = placed(new QFrame(controlsFrame_), QStringLiteral("Cframe"), kCFrame);
  cframe->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  cName_ = detailLabel(cframe, QStringLiteral("CName"), layout.cName);
  cPhone_ = detailLabel(cframe, QStringLiteral("CPhone"), layout.cPhone);
  cEmail_ = detailLabel(cframe, QStringLiteral("CEmail"), layout.cEmail);
  cNote_ = detailLabel(cframe, QStringLiteral("CNote"), layout.cNote);
  cNote_->setWordWrap(true);
  cNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  placed(new MouseUpButton(QStringLiteral("Number/Address Changes"), controlsFrame_),
         QStringLiteral("GlobChangeBtn"), kGlobChangeBtn);
  placed(new MouseUpButton(QStringLiteral("Orvane WebSite"), controlsFrame_), QStringLiteral("WebSiteBtn"),
         kWebSiteBtn);
  placed(new MouseUpButton(QStringLiteral("Options"), controlsFrame_), QStringLiteral("OptionsBtn"), kOptionsBtn);
  placed(new MouseUpButton(QStringLiteral("Upgrades"), controlsFrame_), QStringLiteral("UpgradesBtn"), kUpgradesBtn);
  placed(new MouseUpButton(QStringLiteral("Find"), controlsFrame_), QStringLiteral("FindBtn"), kFindBtn);

  trash_ = placed(new DropFrame(controlsFrame_), QStringLiteral("Trash"), kTrash);
  trash_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  trashLabel_ = placed(new PointerLabel(trash_), QStringLiteral("Trashlabel_0"), kTrashLabel);
  trashLabel_->setText(QStringLiteral("Trash"));
  trashLabel_->setAlignment(Qt::AlignCenter);
  QFont bold = trashLabel_->font();
  bold.setBold(true);
  trashLabel_->setFont(bold);

  buildFinderPanel();

  dialButton_ = placed(new MouseUpButton(QStringLiteral("Dial"), this), QStringLiteral("DialButton"),
                       QRect(QPoint(0, 0), kQuickButton));
  emailButton_ = placed(new MouseUpButton(QStringLiteral("Email"), this), QStringLiteral("EmailButton"),
                        QRect(QPoint(0, 0), kQuickButton));
  for (MouseUpButton *b : {dialButton_, emailButton_}) {
    if (layout.smallFonts) b->setFont(smallFont());
    b->hide();
  }
}

void Edit::QHelp(const QString &key) { helpPanel_->QHelp(key); }

void Edit::hookHelp() {
  // Slots, column heads and the quick buttons pass their keys from their
  // own move handlers, where a move that starts a drag passes none.
  const std::pair<QWidget *, const char *> hooks[] = {
      {helpPanel_, "h"}, {helpPanel_->heading(), "h"}, {helpPanel_->body(), "h"}, {cName_, "cc"},
      {cPhone_, "cc"},   {cEmail_, "cc"},              {cNote_, "cc"},            {trash_, "tr"},
      {trashLabel_, "tr"}};
  for (const auto &[control, key] : hooks) helpPanel_->hook(control, QString::fromLatin1(key));
  helpPanel_->hook(controlsFrame_->findChild<QWidget *>(QStringLiteral("Cframe")), QStringLiteral("cc"));
  const std::pair<const char *, const char *> buttons[] = {
      {"FindBtn", "f"}, {"GlobChangeBtn", "g"}, {"OptionsBtn", "o"}, {"UpgradesBtn", "u"}};
  for (const auto &[name, key] : buttons)
    helpPanel_->hook(findChild<QWidget *>(QString::fromLatin1(name)), QString::fromLatin1(key));
}

void Edit::showQuickHelp(bool on) {
  helpPanel_->setVisible(on);
  controlsFrame_->findChild<MouseUpButton *>(QStringLiteral("MinimizeBtn"))->setVisible(!on);
}

void Edit::blankSlots() {
  for (auto &column : slots_)
    for (SlotLabel *slot : column) {
      slot->setText(QString());
      slot->setBackground(kWhite);
      slot->setHighlighted(false);
    }
}

void Edit::SelectDataSet() { selectDataSet(ColumnFill::Now); }

void Edit::SelectDataSetAtStart() { selectDataSet(ColumnFill::Later); }

void Edit::selectDataSet(ColumnFill fill) {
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

void Edit::LoadColumns() { loadColumnsFilling(ColumnFill::Now); }

void Edit::loadColumnsFilling(ColumnFill fill) {
  ClearHighlight();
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
  runAfterFirstFrame(*this,
                     {[this, toFill, folder = session_.currentDataFolder, groups = session_.columnGroups] {
                       if (toFill)
                         if (const std::optional<DataFileError> late = fillColumnFiles(folder, groups))
                           tellColumnFillFailure(*late);
                       session_.storeColumnGroups();
                     }});
}

void Edit::tellColumnFillFailure(const DataFileError &failure) {
  QMessageBox::warning(this, ProgramTitle,
                       saveFailureMessage(failure, QStringLiteral("A group could not be prepared for showing; "
                                                                  "nothing saved was changed.")));
}

void Edit::showColumns(const std::array<ColumnView, 3> &columns) {
  for (int c = 0; c < 3; ++c) {
    showHeader(c + 1, columns[c].header);

    for (int i = 0; i < editlayout::kRows; ++i) {
      const SlotView &s = columns[c].rows[i];
      SlotLabel *slot = slots_[c][i];
      slot->setText(s.caption);
      slot->setTag(s.details);
      slot->setBackground(s.colour);
    }
  }
}

void Edit::ClearHighlight() { pointing_.clearHighlight(); }

void Edit::highlightCleared(const HighlightState &was) {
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

void Edit::restoreAndActivate() {
  // While a modal window (the contact editor, the dialing window) is open it
  // is what the user works in: it comes forward, not the window behind it.
  if (QWidget *modal = QApplication::activeModalWidget()) {
    windows_.activate(modal);
    return;
  }
  restoreFromTray();
  windows_.activate(this);
}

void Edit::restoreFromTray() {
  setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
  show();
}

void Edit::hideInTray() {
  // Without a tray a hidden window would leave no sign of the program.
  if (QSystemTrayIcon::isSystemTrayAvailable()) hide();
  else setWindowState(windowState() | Qt::WindowMinimized);
}

void Edit::requestClose() {
  closeRequested_ = true;
  wakeHousekeeping();
}

bool Edit::ArmHook() { return activation_ ? activation_->ArmHook() : true; }

void Edit::startHousekeeping() {
  housekeepingStarted_ = true;
  // The round looks for a twin whenever a window comes or is renamed, and
  // follows the window in front as it changes. Watching takes a connection
  // of its own and a look at every window, which need not hold up the
  // window's first showing; the first round, which follows, looks anew.
  windows_.watchOtherWindows([this](platform::DesktopChange change) {
    // Two copies started together hear of each other at the same instant;
    // each looks at its own moment within the second, as the once-a-second
    // tick did, so that the first to look ends and the other finds it gone.
    wakeHousekeeping(change == platform::DesktopChange::Captions ? QRandomGenerator::global()->bounded(1000) : 0);
  });
  timer1_->start(0);
}

void Edit::tickHousekeeping() {
  // A round that waits (under a message box) must not let a second one start.
  timer1_->stop();
  if (!housekeeping_->round()) return;
  timer1_->start(msUntilNextMinute(QTime::currentTime()) + kClockMarginMs);
}

void Edit::wakeHousekeeping(int ms) {
  if (!housekeepingWake_->isActive() || housekeepingWake_->remainingTime() > ms) housekeepingWake_->start(ms);
}

void Edit::moveEvent(QMoveEvent *event) {
  QWidget::moveEvent(event);
  // A drag moves the window many times: its place is saved within a second.
  wakeHousekeeping(1000);
}

void Edit::setVisible(bool visible) {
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

void Edit::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  shownFor_.start();
  wakeHousekeeping();
  QTimer::singleShot(kPlacingMs, this, [this] { wakeHousekeeping(); });
}

void Edit::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  wakeHousekeeping();
}

void Edit::endSession() {
  timer1_->stop();
  // The session waits a few seconds at most, and nobody answers a box now:
  // whatever still waits on one when the time is up is not waited for.
  modals_.setUnattended();
  QTimer::singleShot(kUnattendedEndMs, this, [this] { endProgramAtOnce(); });
  const bool rescued = modals_.rescue();
  closeRequested_ = true;
  if (modals_.close() && rescued) dropUnsavedContact(session_.folders.privateData);
  endProgramAtOnce();
}

void Edit::closeEvent(QCloseEvent *event) {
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

void Edit::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) wakeHousekeeping();
  if (event->type() != QEvent::WindowStateChange || session_.firstRun) return;
  if (windowState() & Qt::WindowMinimized) QTimer::singleShot(0, this, [this] {
      if ((windowState() & Qt::WindowMinimized) && QSystemTrayIcon::isSystemTrayAvailable()) hide();
    });
}

// --- housekeeping host -------------------------------------------------------

bool Edit::closeEditorIfOpen() {
  if (modals_.close()) return true;
  // The save was refused (the user has been told why): the program still
  // ends as asked, with the editor's text kept for the next start.
  if (!modals_.rescue()) return false;
  QMessageBox::information(this, ProgramTitle,
                           QStringLiteral("The contact could not be saved, so its text was kept in %1.\n\n"
                                          "It is shown again when the program next starts.")
                               .arg(unsavedContactPath(session_.folders.privateData)));
  return true;
}

void Edit::cancelClose() {
  closeRequested_ = false;
  // The tray menu's Close took the icon away; the program stays, so does its icon.
  if (activation_ && !activation_->trayIcon().isShown()) activation_->trayIcon().show();
}

void Edit::endProgramAtOnce() {
  platform::endRunTimeFiles();
  std::fflush(nullptr);
  ::_exit(0);
}

bool Edit::isNormalState() const {
  if (shownFor_.isValid() && shownFor_.elapsed() < kPlacingMs) return false;
  return isVisible() && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
}

bool Edit::isMinimized() const { return !isVisible() || (windowState() & Qt::WindowMinimized); }

QPoint Edit::windowPosTwips() const {
  // The frame's corner, as the window is placed at start-up.
  return Twips::fromPixels(windowframe::outerTopLeft(*this));
}

QPoint Edit::savedPosTwips() const { return QPoint(session_.settings.WindowLeft, session_.settings.WindowTop); }

void Edit::savePosTwips(QPoint leftTop) {
  session_.settings.WindowLeft = leftTop.x();
  session_.settings.WindowTop = leftTop.y();
  session_.saveSettings();
}

QString Edit::caption() const { return windowTitle(); }
void Edit::setCaption(const QString &caption) { setWindowTitle(caption); }

platform::WindowId Edit::findOtherWindowByCaption(const QString &caption) {
  return windows_.findOtherWindow({caption});
}

platform::WindowId Edit::findOtherWindowByCaptionNow(const QString &caption) {
  return windows_.findOtherWindowNow({caption});
}

platform::WindowId Edit::activeWindow() { return windows_.activeWindow(); }

bool Edit::isOwnWindow(platform::WindowId window) const { return platform::isProgramWindow(window); }

void Edit::setEdgeWatching(bool on) {
  edgeWatching_ = on;
  if (activation_) activation_->setEdgeWatching(on);
}
