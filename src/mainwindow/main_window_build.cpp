// The main window's controls, made once as the window is made: the three
// columns under their headers, the details panel, the buttons, the Trash
// and the quick help.

#include "mainwindow/header_label.h"
#include "mainwindow/main_window.h"
#include "options/help_tables.h"
#include "platform/desktop/twips.h"
#include "ui/accessible.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/help_panel.h"
#include "ui/mouse_up_button.h"
#include "ui/placed.h"
#include "ui/pointer_label.h"
#include "ui/slot_label.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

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

} // namespace

void MainWindow::buildColumns(const mainwindowlayout::Adjusted &layout) {
  static const char *const kDesignCaptions[] = {"Group One", "Group Two", "Group Three"};
  for (int c = 0; c < 3; ++c) {
    const QString n = QString::number(c + 1);
    auto *frame = placed(new QFrame(this), QStringLiteral("Pal%1Frame").arg(n), layout.columnFrame[c]);
    columnFrames_[c] = frame;
    // The slots start white with black names: they take the column's colours
    // rather than a palette each. The header keeps the window's own until
    // its group's colour is shown.
    frame->setPalette(whiteWithBlackText(palette()));

    auto *head = placed(new HeaderLabel(frame), QStringLiteral("Pal%1Head").arg(n), mainwindowlayout::kHeader[c]);
    // The keyboard reaches the headers as it does the names: a screen reader
    // reads the one it is on as the focused item, by its group's name. Its
    // role is set before anything asks about it.
    accessible::makeListItem(head);
    head->setAccessibleDescription(QCoreApplication::translate("MainWindow", "Column %1 header").arg(c + 1));
    head->setText(QString::fromLatin1(kDesignCaptions[c]));
    head->setFrameStyle(QFrame::Box | QFrame::Plain);
    head->setAlignment(Qt::AlignCenter);
    head->setAutoFillBackground(true);
    head->setPalette(ownColours(palette()));
    head->setTextFormat(Qt::PlainText);
    head->setCursor(Qt::OpenHandCursor);
    headers_[c] = head;

    for (int i = 0; i < mainwindowlayout::kRows; ++i) {
      auto *slot = new SlotLabel(c + 1, i, frame);
      QRect r = mainwindowlayout::slotRect(i);
      r.moveTop(layout.slotTop[i]);
      slot->setGeometry(Twips::toPixels(r));
      if (layout.smallFonts) slot->setFont(smallFont());
      slots_[c][i] = slot;
    }
  }
}

void MainWindow::buildControlsPanel(const mainwindowlayout::Adjusted &layout) {
  using namespace mainwindowlayout;
  controlsFrame_ = placed(new QFrame(this), QStringLiteral("ControlsFrame"), layout.controlsFrame);
  controlsFrame_->setFrameStyle(QFrame::Panel | QFrame::Raised);

  helpPanel_ = new HelpPanel(controlsFrame_, QStringLiteral("Helpframe"), kHelpFrame, mainWindowHelp(), kHelpLabel0,
                             kHelpLabel1);
  auto *minimize =
      placed(new MouseUpButton(QStringLiteral("Minimize"), controlsFrame_), QStringLiteral("MinimizeBtn"), kHelpFrame);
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

  placed(new MouseUpButton(QStringLiteral("Number/Address Changes"), controlsFrame_), QStringLiteral("GlobChangeBtn"),
         kGlobChangeBtn);
  placed(new MouseUpButton(QStringLiteral("Orvane WebSite"), controlsFrame_), QStringLiteral("WebSiteBtn"),
         kWebSiteBtn);
  placed(new MouseUpButton(QStringLiteral("Options"), controlsFrame_), QStringLiteral("OptionsBtn"), kOptionsBtn);
  placed(new MouseUpButton(QStringLiteral("Upgrades"), controlsFrame_), QStringLiteral("UpgradesBtn"), kUpgradesBtn);
  placed(new MouseUpButton(QStringLiteral("Find"), controlsFrame_), QStringLiteral("FindBtn"), kFindBtn);

  trash_ = placed(new DropFrame(controlsFrame_), QStringLiteral("Trash"), kTrash);
  trash_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  trashLabel_ = placed(new PointerLabel(trash_), QStringLiteral("Trashlabel_0"), kTrashLabel);
  trashLabel_->setText(QCoreApplication::translate("MainWindow", "Trash"));
  trashLabel_->setAlignment(Qt::AlignCenter);
  QFont bold = trashLabel_->font();
  bold.setBold(true);
  trashLabel_->setFont(bold);

  buildFinderPanel();

  dialButton_ = placed(new MouseUpButton(QCoreApplication::translate("MainWindow", "Dial"), this),
                       QStringLiteral("DialButton"), QRect(QPoint(0, 0), kQuickButton));
  emailButton_ = placed(new MouseUpButton(QCoreApplication::translate("MainWindow", "Email"), this),
                        QStringLiteral("EmailButton"), QRect(QPoint(0, 0), kQuickButton));
  for (MouseUpButton *b : {dialButton_, emailButton_}) {
    if (layout.smallFonts) b->setFont(smallFont());
    b->hide();
  }
}

void MainWindow::showHelp(const QString &key) { helpPanel_->showHelp(key); }

void MainWindow::hookHelp() {
  // Slots, column heads and the quick buttons pass their keys from their
  // own move handlers, where a move that starts a drag passes none.
  const std::pair<QWidget *, const char *> hooks[] = {{helpPanel_, "h"},
                                                      {helpPanel_->heading(), "h"},
                                                      {helpPanel_->body(), "h"},
                                                      {cName_, "cc"},
                                                      {cPhone_, "cc"},
                                                      {cEmail_, "cc"},
                                                      {cNote_, "cc"},
                                                      {trash_, "tr"},
                                                      {trashLabel_, "tr"}};
  for (const auto &[control, key] : hooks) helpPanel_->hook(control, QString::fromLatin1(key));
  helpPanel_->hook(controlsFrame_->findChild<QWidget *>(QStringLiteral("Cframe")), QStringLiteral("cc"));
  const std::pair<const char *, const char *> buttons[] = {
      {"FindBtn", "f"}, {"GlobChangeBtn", "g"}, {"OptionsBtn", "o"}, {"UpgradesBtn", "u"}};
  for (const auto &[name, key] : buttons)
    helpPanel_->hook(findChild<QWidget *>(QString::fromLatin1(name)), QString::fromLatin1(key));
}

void MainWindow::showQuickHelp(bool on) {
  helpPanel_->setVisible(on);
  controlsFrame_->findChild<MouseUpButton *>(QStringLiteral("MinimizeBtn"))->setVisible(!on);
}
