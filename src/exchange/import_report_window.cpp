/*
 * A dialog with the import summary in a selectable label above a list of detail lines, and Copy
 * and OK buttons. Its size is worked out once, when it is made, from the line count and the
 * screen. copyDetails reads the list's selection at the moment Copy is pressed.
 */
#include "exchange/import_report_window.h"

#include "ui/accessible.h"
#include "ui/caption_clock.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

ImportReportWindow::ImportReportWindow(const QString &summary, const QStringList &details, QWidget *parent)
    : QDialog(parent), summary_(summary) {
  setObjectName(QStringLiteral("ImportReport"));
  setWindowTitle(ProgramTitle);
  auto *layout = new QVBoxLayout(this);
  auto *summaryLabel = new QLabel(summary);
  summaryLabel->setObjectName(QStringLiteral("ImportSummary"));
  summaryLabel->setWordWrap(true);
  summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  layout->addWidget(summaryLabel);

  // Extended selection lets Shift and Ctrl pick several lines for Copy.
  details_ = new QListWidget;
  details_->setObjectName(QStringLiteral("ImportDetails"));
  details_->setAccessibleName(QCoreApplication::translate("ImportReportWindow", "Details of the import"));
  accessible::nameScrollBars(details_, details_->accessibleName());
  details_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Thousands of lines are laid out as they scroll into view, not at once.
  details_->setUniformItemSizes(true);
  details_->addItems(details);
  layout->addWidget(details_, 1);

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  auto *copy =
      buttons->addButton(QCoreApplication::translate("ImportReportWindow", "Copy"), QDialogButtonBox::ActionRole);
  copy->setObjectName(QStringLiteral("CopyBtn"));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
  connect(copy, &QPushButton::clicked, this, &ImportReportWindow::copyDetails);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);

  // As large as the lines want, never larger than most of the screen.
  const QRect screen = (parent ? parent->screen() : QApplication::primaryScreen())->availableGeometry();
  // Each line counts as the font height plus 2 pixels.
  const int lineHeight = details_->fontMetrics().height() + 2;
  // 160 pixels cover the summary and buttons, and at most 24 lines are counted: with a 16-pixel
  // font and 100 lines, wanted is 160 + 18 × 24 = 592.
  const int wanted = 160 + lineHeight * int(std::min<qsizetype>(details.size(), 24));
  // The width is 640 or 90% of the screen, whichever is less, and the height is wanted, capped at
  // 80% of the screen's height.
  resize(std::min(640, screen.width() * 9 / 10), std::min(wanted, screen.height() * 8 / 10));
  setMaximumSize(screen.size());
}

void ImportReportWindow::copyDetails() {
  // The summary always comes first, even when only some lines are selected.
  QStringList lines{summary_};
  const QList<QListWidgetItem *> selected = details_->selectedItems();
  if (selected.isEmpty()) {
    for (int i = 0; i < details_->count(); ++i) lines << details_->item(i)->text();
  } else {
    // Walking the rows instead of selectedItems keeps the copied lines in list order, whatever
    // order they were picked in.
    for (int i = 0; i < details_->count(); ++i)
      if (details_->item(i)->isSelected()) lines << details_->item(i)->text();
  }
  QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}
