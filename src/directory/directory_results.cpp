/*
 * Lists the office directory's matches in a tool window and acts on the person picked. searchFor
 * takes each change of the search text, cancels what is under way and either empties the list, for
 * text too short, or restarts a single-shot pause timer whose timeout asks the directory for the
 * text typed last. The directory's answered signal lands in showAnswer, which fills people_ and
 * the tree in the same order, so a row number picks a person. chosen() turns the current row into
 * that person; the Dial, Email and copy actions and the row menu all start from it, and
 * enableButtons keeps the buttons in step with it.
 */
#include "directory/directory_results.h"

#include "dialing/links.h"
#include "directory/directory_contact.h"
#include "directory/directory_filter.h"
#include "directory/directory_texts.h"
#include "store/data_file.h"
#include "store/save_failure.h"
#include "store/session.h"
#include "ui/caption_clock.h"
#include "ui/main_window_interface.h"
#include "ui/program_icon.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Typing on within this long asks the directory once, for the last text.
constexpr int kTypingPauseMs = 150;

} // namespace

// Builds the label, tree and buttons, then wires the pause timer to the directory; the timer's
// lambda reads typed_ only when it fires.
DirectoryResults::DirectoryResults(Session &session, MainWindowInterface &mainWindow, OfficeDirectory &directory,
                                   Dial dial, QWidget *parent)
    // The keys stay with the search field, where the user goes on typing:
    // the list is used with the pointer.
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowDoesNotAcceptFocus),
      session_(session), mainWindow_(mainWindow), directory_(directory), dial_(std::move(dial)) {
  setObjectName(QStringLiteral("DirectoryResults"));
  setWindowTitle(tr(" Office Directory"));
  setWindowIcon(programIcon());
  // Showing must not activate the window either, or its first show would take focus from the
  // search field in the middle of a word.
  setAttribute(Qt::WA_ShowWithoutActivating);

  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("DirectoryCount"));
  // Plain text, so that a server's message shown here as a problem is printed as it stands, never
  // read as markup.
  count_->setTextFormat(Qt::PlainText);
  count_->setWordWrap(true);
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("DirectoryList"));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  // One row at most is current, which is the one person chosen() returns.
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setHeaderLabels({tr("Name"), tr("Numbers"), tr("Email"), tr("Organisation")});
  list_->header()->setStretchLastSection(true);
  connect(list_, &QTreeWidget::itemSelectionChanged, this, &DirectoryResults::enableButtons);
  // A double click dials the first number; the menu of a row, any of them.
  connect(list_, &QTreeWidget::itemActivated, this, [this] { dialChosen(); });
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QTreeWidget::customContextMenuRequested, this, &DirectoryResults::offerEveryNumber);

  dialButton_ = new QPushButton(tr("&Dial"), this);
  dialButton_->setObjectName(QStringLiteral("DirectoryDialBtn"));
  emailButton_ = new QPushButton(tr("&Email"), this);
  emailButton_->setObjectName(QStringLiteral("DirectoryEmailBtn"));
  copyButton_ = new QPushButton(tr("&Copy into a group"), this);
  copyButton_->setObjectName(QStringLiteral("DirectoryCopyBtn"));
  connect(dialButton_, &QPushButton::clicked, this, &DirectoryResults::dialChosen);
  connect(emailButton_, &QPushButton::clicked, this, &DirectoryResults::emailChosen);
  connect(copyButton_, &QPushButton::clicked, this, &DirectoryResults::copyChosen);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(dialButton_);
  buttons->addWidget(emailButton_);
  buttons->addWidget(copyButton_);
  buttons->addStretch();

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(count_);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  const int x = fontMetrics().horizontalAdvance(QLatin1Char('x'));
  resize(x * 100, fontMetrics().height() * 16);
  // The list is empty here, so chosen() is null and all three buttons start disabled.
  enableButtons();

  pause_ = new QTimer(this);
  pause_->setSingleShot(true);
  pause_->setInterval(kTypingPauseMs);
  // Typing "smi" quickly restarts the timer three times, so one search goes out, for "smi", 150 ms
  // after the last key.
  connect(pause_, &QTimer::timeout, this, [this] { directory_.search(typed_); });
  connect(&directory_, &OfficeDirectory::answered, this, &DirectoryResults::showAnswer);
}

void DirectoryResults::searchFor(const QString &typed) {
  // With the directory off, nothing changes: typed_ is kept and the window stays as it is.
  if (!directory_.on()) return;
  typed_ = typed;
  // Cancelled before the length check, so shortening the text below the minimum drops a search in
  // flight too.
  directory_.cancel(); // the next key cancels what is under way
  // The trimmed length counts. Below it the list, people_ and count are emptied and the buttons
  // disabled, but the window is neither shown nor hidden.
  if (typed.trimmed().size() < kShortestDirectorySearch) {
    pause_->stop();
    people_.clear();
    list_->clear();
    count_->clear();
    enableButtons();
    return;
  }
  count_->setText(tr("Searching the office directory…"));
  // The caption loses the count of the last answer while the new search runs.
  setWindowTitle(tr(" Office Directory"));
  // Placed only when it appears, so a window the user has moved stays where it is while it remains
  // open.
  if (!isVisible()) {
    placeBesideMainWindow();
    show();
  }
  // Starting a running single-shot timer restarts it, so each key pushes the search back by the
  // full pause.
  pause_->start();
}

// The timer stops first, so it cannot send a new search after the cancel.
void DirectoryResults::stop() {
  pause_->stop();
  directory_.cancel();
  hide();
}

void DirectoryResults::placeBesideMainWindow() {
  // Beside the main window where there is room, else under or over it,
  // so that it covers neither the columns nor the search field.
  const QRect main = mainWindow_.widget().frameGeometry();
  // The candidates must fit the available area of the screen the main window is on.
  const QRect screen = mainWindow_.widget().screen()->availableGeometry();
  // Before the first show the frame is not known yet: the usual title bar
  // and border are counted in.
  const QSize size = frameGeometry().size() + QSize(12, fontMetrics().height() * 2 + 12);
  // Right, below, left, above, in that order; the first that fits whole wins. A main frame from
  // (100,100) to (899,599) gives (900,100) first.
  const QPoint places[] = {{main.right() + 1, main.top()},
                           {main.left(), main.bottom() + 1},
                           {main.left() - size.width(), main.top()},
                           {main.left(), main.top() - size.height()}};
  for (const QPoint &at : places)
    if (screen.contains(QRect(at, size))) return move(at);
  // On a small screen: the bottom left corner, over the columns, which the
  // search does not need, and away from the search panel on the right.
  move(screen.left(), screen.bottom() - size.height() + 1);
}

void DirectoryResults::showAnswer(const DirectoryResult &result, const DirectorySettings &settings) {
  // A cancelled answer is dropped, so the list keeps the earlier matches until the newer answer
  // replaces them.
  if (result.outcome == DirectoryOutcome::Cancelled) return;
  people_ = result.people;
  list_->clear();
  for (const DirectoryPerson &p : people_) {
    auto *item = new QTreeWidgetItem(
        list_, {p.name, p.numbers.join(QStringLiteral(", ")), p.email,
                p.title.isEmpty() ? p.organisation : QStringLiteral("%1, %2").arg(p.organisation, p.title)});
    item->setToolTip(0, p.name);
  }
  // The first three columns fit their contents; the last stretches to the window's edge.
  for (int c = 0; c < 3; ++c) list_->resizeColumnToContents(c);
  // With test false this is empty for Done and Cancelled, so empty means success and the count is
  // shown; anything else is a problem shown in colour.
  const QString problem = directoryResultText(result, settings, false);
  count_->setStyleSheet(problem.isEmpty() ? QString() : QStringLiteral("color: #a00000;"));
  count_->setText(problem.isEmpty() ? directoryCountText(int(people_.size()), result.more) : problem);
  // The first row becomes current, so Dial works at once; the explicit enableButtons also covers
  // an empty answer.
  if (!people_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
  enableButtons();
  // The count in the caption too, where the taskbar shows it.
  setWindowTitle(problem.isEmpty() ? tr(" Office Directory (%1)")
                                         .arg(result.more ? QStringLiteral("%1+").arg(people_.size())
                                                          : QString::number(people_.size()))
                                   : tr(" Office Directory"));
}

const DirectoryPerson *DirectoryResults::chosen() const {
  // The row is -1 with no current item; the bound check against people_ keeps any other mismatch
  // from indexing out of range. The pointer holds only until people_ is replaced.
  const int row = list_->indexOfTopLevelItem(list_->currentItem());
  return row >= 0 && row < int(people_.size()) ? &people_[std::size_t(row)] : nullptr;
}

void DirectoryResults::enableButtons() {
  const DirectoryPerson *p = chosen();
  // Dial needs at least one number, Email an address; any person can be copied.
  dialButton_->setEnabled(p && !p->numbers.isEmpty());
  emailButton_->setEnabled(p && !p->email.isEmpty());
  copyButton_->setEnabled(p != nullptr);
}

void DirectoryResults::dialChosen() {
  // The same tests as the buttons, so activating a row without numbers does nothing.
  if (const DirectoryPerson *p = chosen(); p && !p->numbers.isEmpty()) dial(*p, p->numbers.front());
}

// The origin tags the call as from the office directory with the person's name; dial_ does the
// dialling.
void DirectoryResults::dial(const DirectoryPerson &person, const QString &number) {
  CallOrigin origin;
  origin.source = kSourceOfficeDirectory;
  origin.name = person.name;
  dial_(number, origin);
}

void DirectoryResults::offerEveryNumber(const QPoint &at) {
  const DirectoryPerson *p = chosen();
  // A click on empty space below the rows gives no menu.
  if (!p || !list_->itemAt(at)) return;
  // menu.exec runs an event loop, in which a new answer could replace people_ and leave p
  // dangling; the lambdas hold this copy instead.
  const DirectoryPerson person = *p; // the list may change while the menu is up
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("DirectoryNumbers"));
  for (const QString &number : person.numbers)
    connect(menu.addAction(tr("Dial %1").arg(number)), &QAction::triggered, this,
            [this, person, number] { dial(person, number); });
  if (!person.email.isEmpty())
    connect(menu.addAction(tr("Email %1").arg(person.email)), &QAction::triggered, this,
            [this, person] { startEmail(session_, person.email); });
  // A person with neither numbers nor email gives an empty menu, which is not shown; the point
  // comes in viewport coordinates and is mapped to the screen.
  if (!menu.isEmpty()) menu.exec(list_->viewport()->mapToGlobal(at));
}

void DirectoryResults::emailChosen() {
  if (const DirectoryPerson *p = chosen(); p && !p->email.isEmpty()) startEmail(session_, p->email);
}

void DirectoryResults::copyChosen() {
  const DirectoryPerson *p = chosen();
  if (!p) return;
  // Copied before the group is picked, so the person stays fixed whatever happens to people_
  // meanwhile.
  const DirectoryPerson person = *p;
  const std::optional<int> group = mainWindow_.pickGroupForContact(*this);
  // No group picked: nothing is copied and nothing is said.
  if (!group) return;
  try {
    // The slot comes back zero-based, or empty when the group has no free slot left.
    const std::optional<int> slot = copyIntoGroup(session_.currentDataFolder, *group, person);
    if (!slot) {
      QMessageBox box(QMessageBox::Warning, ProgramTitle,
                      tr("Another copy of the program filled the group you chose meanwhile; it has no empty slot "
                         "left.\n\nChoose another group."),
                      QMessageBox::Ok, this);
      box.setObjectName(QStringLiteral("DirectoryGroupFull"));
      box.exec();
      return;
    }
    // The columns are reloaded so the main window shows the new contact; the count label turns
    // into a confirmation without the problem colour.
    mainWindow_.loadColumns();
    count_->setStyleSheet(QString());
    // Slot 4 of group 0 reads "row 5 of group 1".
    count_->setText(
        tr("%1 is now in row %2 of group %3.").arg(fieldTextOf(person.name)).arg(*slot + 1).arg(*group + 1));
  } catch (const DataFileError &e) {
    QMessageBox box(QMessageBox::Warning, ProgramTitle, saveFailureMessage(e, tr("The contact was not copied.")),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("DirectoryNotCopied"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
}
