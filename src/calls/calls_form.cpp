/*
 * Builds the Calls window from fixed twips placements, fills a CallListModel from the shared
 * CallLog, and routes the buttons, the row menu, double clicks and keys typed over the list to the
 * same few actions. Each action reads the chosen call back from the log by its id, acts through
 * the log or the Actions callbacks, then reload() reopens the log, reports any problem and reloads
 * the model with the current search, keeping the chosen row near where it was. Export asks the log
 * for every matching call, page by page, rather than using the rows the model has read.
 */
#include "calls/calls_form.h"

#include "calls/call_csv.h"
#include "calls/call_filter.h"
#include "calls/call_list_model.h"
#include "calls/call_log.h"
#include "calls/call_recorder.h"
#include "calls/calls_help.h"
#include "calls/one_line_delegate.h"
#include "ui/accessible.h"
#include "ui/caption_clock.h"
#include "ui/escape_closes.h"
#include "ui/fonts.h"
#include "ui/help_panel.h"
#include "ui/mouse_up_button.h"
#include "ui/placed.h"
#include "ui/program_icon.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>

#include <algorithm>

namespace {

// Places in twips, inside the window.
constexpr QSize kClientSize(10200, 6720);
constexpr QRect kFindLabel(120, 168, 600, 252);
constexpr QRect kSearchText(720, 120, 4200, 312);
constexpr QRect kCallList(120, 540, 9960, 3960);
constexpr QRect kRedialBtn(120, 4620, 1200, 372);
constexpr QRect kExportBtn(1440, 4620, 1200, 372);
constexpr QRect kClearBtn(2760, 4620, 1320, 372);
constexpr QRect kCloseBtn(8880, 4620, 1200, 372);
constexpr QRect kHelpFrame(120, 5160, 9960, 1440);
constexpr QRect kHelpHeading(120, 60, 9700, 252);
constexpr QRect kHelpBody(120, 360, 9700, 1020);
// Widths of the columns time, name, number and outcome ("The modem is
// engaged!" whole); the duration takes the rest, a scroll bar beside it.
constexpr int kColumnTwips[] = {1800, 2700, 1650, 2250};
// The least the duration may take: its heading and "999 s". A stretched
// last column never goes below the header's default size, which is wider
// than the rest once the scroll bar stands beside the list.
constexpr int kDurationLeastTwips = 900;

} // namespace

CallsForm::CallsForm(CallLog &log, Actions actions, QWidget *parent)
    : QWidget(parent, Qt::Window), log_(log), actions_(std::move(actions)) {
  setObjectName(QStringLiteral("CallsForm"));
  setWindowTitle(QCoreApplication::translate("CallsForm", "%1 - Calls").arg(ProgramTitle));
  closeOnEscape(this);
  setWindowIcon(programIcon());
  setFont(dialogFont());
  setFixedSize(Twips::toPixels(kClientSize));
  // Opened in the middle of the screen, where the dialing window shows too.
  const QSize screen = Twips::screenSize();
  // Centred in twips: on a 12000-twip-wide screen the window starts (12000 - 10200) / 2 = 900
  // twips from the left.
  move(Twips::toPixels(
      QPoint((screen.width() - kClientSize.width()) / 2, (screen.height() - kClientSize.height()) / 2)));

  auto *findLabel = placed(new QLabel(QCoreApplication::translate("CallsForm", "Find:"), this),
                           QStringLiteral("FindLabel"), kFindLabel);
  search_ = placed(new QLineEdit(this), QStringLiteral("SearchText"), kSearchText);
  search_->setPlaceholderText(QCoreApplication::translate("CallsForm", "part of a name or number"));
  search_->setMaxLength(60);
  findLabel->setBuddy(search_);

  model_ = new CallListModel(this);
  list_ = placed(new QTableView(this), QStringLiteral("CallList"), kCallList);
  list_->setModel(model_);
  list_->setItemDelegate(new OneLineDelegate(list_));
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  list_->setWordWrap(false);
  // Tab goes on to the buttons; the arrows move in the list.
  list_->setTabKeyNavigation(false);
  list_->setAccessibleName(QCoreApplication::translate("CallsForm", "Calls"));
  accessible::nameScrollBars(list_, list_->accessibleName());
  list_->setAlternatingRowColors(true);
  list_->verticalHeader()->hide();
  // Rows of one height let the view place any row without measuring the others.
  list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Six pixels of padding over the font height; the Fixed mode keeps every row exactly this tall.
  list_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
  // The stretched last column never shrinks below this default, so setting it to
  // kDurationLeastTwips instead of the header's wider default lets the duration fit beside the
  // scroll bar.
  list_->horizontalHeader()->setDefaultSectionSize(Twips::toPixels(kDurationLeastTwips));
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->horizontalHeader()->setHighlightSections(false);
  // Lets eventFilter see Return, Enter, Delete and typed characters before the view handles them.
  list_->installEventFilter(this);

  auto *redial = placed(new MouseUpButton(QCoreApplication::translate("CallsForm", "Redial"), this),
                        QStringLiteral("RedialBtn"), kRedialBtn);
  auto *exportBtn = placed(new MouseUpButton(QCoreApplication::translate("CallsForm", "Export…"), this),
                           QStringLiteral("ExportBtn"), kExportBtn);
  auto *clear = placed(new MouseUpButton(QCoreApplication::translate("CallsForm", "Clear log…"), this),
                       QStringLiteral("ClearBtn"), kClearBtn);
  auto *close = placed(new MouseUpButton(QCoreApplication::translate("CallsForm", "Close"), this),
                       QStringLiteral("CloseBtn"), kCloseBtn);
  connect(redial, &MouseUpButton::mouseUp, this, &CallsForm::redialCurrent);
  connect(exportBtn, &MouseUpButton::mouseUp, this, &CallsForm::exportShown);
  connect(clear, &MouseUpButton::mouseUp, this, &CallsForm::clearLog);
  connect(close, &MouseUpButton::mouseUp, this, &QWidget::close);
  // TabFocus only, so a click on a button leaves the focus in the list or the search box.
  for (MouseUpButton *b : {redial, exportBtn, clear, close}) b->setFocusPolicy(Qt::TabFocus);

  help_ = new HelpPanel(this, QStringLiteral("HelpFrame"), kHelpFrame, callsHelp(), kHelpHeading, kHelpBody);
  // Each key names an entry of callsHelp(); the search box and its label share "find".
  help_->hook(help_, QStringLiteral("help"));
  help_->hook(list_->viewport(), QStringLiteral("list"));
  help_->hook(search_, QStringLiteral("find"));
  help_->hook(findLabel, QStringLiteral("find"));
  help_->hook(redial, QStringLiteral("redial"));
  help_->hook(exportBtn, QStringLiteral("export"));
  help_->hook(clear, QStringLiteral("clear"));
  help_->hook(close, QStringLiteral("close"));

  rowMenu_ = new QMenu(this);
  rowMenu_->setObjectName(QStringLiteral("CallMenu"));
  struct Item {
    const char *name;
    const char *caption;
    void (CallsForm::*act)();
  };
  // Object names let showRowMenu find the Show contact action to enable or disable it.
  for (const Item &item : {Item{"mnuRedial", "Redial", &CallsForm::redialCurrent},
                           Item{"mnuCopyNumber", "Copy number", &CallsForm::copyCurrentNumber},
                           Item{"mnuShowContact", "Show contact", &CallsForm::showCurrentContact},
                           Item{"mnuDeleteCall", "Delete from log", &CallsForm::deleteCurrent}}) {
    QAction *action = rowMenu_->addAction(QString::fromLatin1(item.caption));
    action->setObjectName(QString::fromLatin1(item.name));
    connect(action, &QAction::triggered, this, item.act);
  }
  connect(list_, &QWidget::customContextMenuRequested, this, &CallsForm::showRowMenu);
  connect(list_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
    // Makes the double-clicked row current before redialCurrent reads it.
    list_->setCurrentIndex(index);
    redialCurrent();
  });
  connect(search_, &QLineEdit::textChanged, this, [this](const QString &text) {
    // A new search reads from the newest matching call and chooses the first row, whereas reload
    // keeps the chosen row.
    model_->load(log_, text);
    if (model_->rowCount() > 0) list_->selectRow(0);
  });
  connect(search_, &QLineEdit::returnPressed, this, [this] { list_->setFocus(); });

  reload();
  list_->setFocus();
  // Widths are set for the four columns from Time on; the duration column after them stretches
  // over the rest.
  for (int c = 0; c < 4; ++c) list_->setColumnWidth(CallListModel::Time + c, Twips::toPixels(kColumnTwips[c]));
}

CallsForm::~CallsForm() = default;

void CallsForm::reload() {
  // The chosen row is taken before the model reloads and the selection is lost; 0 when nothing is
  // chosen.
  const int row = list_->currentIndex().isValid() ? list_->currentIndex().row() : 0;
  // Each reload asks the log to open, and any problem goes to the once-per-kind notice.
  reportCallLogProblem(log_, log_.open());
  model_->load(log_, search_->text());
  // The chosen row stays where it was, however far down the list had read.
  while (model_->rowCount() <= row && model_->canFetchMore({})) model_->fetchMore({});
  list_->setColumnHidden(CallListModel::Id, true);
  // Columns from FirstHidden on hold data the list does not show.
  for (int c = CallListModel::FirstHidden; c < model_->columnCount(); ++c) list_->setColumnHidden(c, true);
  // Clamped when the list got shorter: row 5 chosen in a list now 3 rows long selects row 2.
  if (model_->rowCount() > 0) list_->selectRow(std::min(row, model_->rowCount() - 1));
}

std::optional<CallRecord> CallsForm::currentCall() const {
  const QModelIndex index = list_->currentIndex();
  if (!index.isValid()) return std::nullopt;
  // The record is read from the log by the row's id; a call no longer in the log gives nullopt.
  return log_.find(model_->callId(index.row()));
}

void CallsForm::redialCurrent() {
  const std::optional<CallRecord> call = currentCall();
  if (!call || !actions_.redial) return;
  actions_.redial(*call);
  reload();
  // After redialling, the newest call, at the top, is chosen.
  list_->selectRow(0);
}

void CallsForm::copyCurrentNumber() {
  // Copies the dialable characters that were sent, not shownNumber.
  if (const std::optional<CallRecord> call = currentCall()) QApplication::clipboard()->setText(call->number);
}

void CallsForm::showCurrentContact() {
  const std::optional<CallRecord> call = currentCall();
  // Only a call from a contact (group and slot set) has a contact to show.
  if (call && call->fromContact() && actions_.showContact) actions_.showContact(*call);
}

void CallsForm::deleteCurrent() {
  const QModelIndex index = list_->currentIndex();
  if (!index.isValid()) return;
  reportCallLogProblem(log_, log_.remove(model_->callId(index.row())));
  // reload keeps the row index, so after a delete the next older call is chosen, or the new last
  // row when the deleted call was last.
  reload();
}

void CallsForm::clearLog() {
  QMessageBox ask(QMessageBox::Question, ProgramTitle,
                  QCoreApplication::translate("CallsForm", "Remove every call from the log?"),
                  QMessageBox::Yes | QMessageBox::No, this);
  ask.setObjectName(QStringLiteral("ClearLogBox"));
  // No is the default, so pressing Enter alone never empties the log.
  ask.setDefaultButton(QMessageBox::No);
  if (ask.exec() != QMessageBox::Yes) return;
  reportCallLogProblem(log_, log_.clear());
  reload();
}

void CallsForm::exportShown() {
  QString path;
  // A chooser set through setExportPathChooser replaces the file dialog.
  if (chooseExportPath_) path = chooseExportPath_();
  else
    path = QFileDialog::getSaveFileName(this, ProgramTitle, QDir::homePath() + QStringLiteral("/Calls.csv"),
                                        QCoreApplication::translate("CallsForm", "CSV files (*.csv)"));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  // Every call the search finds, not only the pages the list has read.
  std::vector<CallRecord> calls;
  const CallFilter filter = callFilterFor(model_->filter());
  for (;;) {
    // Each page holds up to kCallsKept calls older than the last id taken; a log of exactly 10000
    // matching calls gives one full page, then an empty one that ends the loop.
    std::vector<CallRecord> page = log_.matching(filter, calls.empty() ? 0 : calls.back().id, kCallsKept);
    const bool last = page.size() < std::size_t(kCallsKept);
    calls.insert(calls.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    if (last) break;
  }
  const QString error = writeCallsCsv(path, callsCsv(calls));
  // Only a failure is told; a file written without error gives no message.
  if (!error.isEmpty())
    tell(QCoreApplication::translate("CallsForm", "The calls were not exported to %1: %2").arg(path, error));
}

void CallsForm::tell(const QString &text) {
  QMessageBox box(QMessageBox::NoIcon, ProgramTitle, text, QMessageBox::Ok, this);
  // Plain text keeps a path or error containing "<" from being read as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void CallsForm::showRowMenu(const QPoint &pos) {
  const QModelIndex index = list_->indexAt(pos);
  // A click below the last row opens no menu.
  if (!index.isValid()) return;
  list_->setCurrentIndex(index);
  const std::optional<CallRecord> call = currentCall();
  rowMenu_->findChild<QAction *>(QStringLiteral("mnuShowContact"))->setEnabled(call && call->fromContact());
  rowMenu_->popup(list_->viewport()->mapToGlobal(pos));
}

bool CallsForm::eventFilter(QObject *watched, QEvent *event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    // The key is consumed so the view does not also act on it.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      redialCurrent();
      return true;
    }
    if (key == Qt::Key_Delete) {
      deleteCurrent();
      return true;
    }
    // Typing over the list searches, as typing in the search box does.
    const auto *typed = static_cast<QKeyEvent *>(event);
    const QString text = typed->text();
    // A printable character typed without Ctrl or Alt moves to the search box and is inserted at
    // its cursor; Shift is allowed so capitals search too.
    if (!text.isEmpty() && text.at(0).isPrint() && !(typed->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      search_->setFocus();
      search_->insert(text);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
