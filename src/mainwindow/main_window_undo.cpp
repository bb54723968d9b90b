// Ctrl+Z in the main window: the latest step of this run that took contacts
// away is undone, each contact back in its own row when that row is as the
// step left it, else in the next empty row of its group.

#include "mainwindow/main_window.h"

#include "platform/desktop/alert_sound.h"
#include "recovery/restoring.h"
#include "recovery/undo_list.h"
#include "store/save_failure.h"
#include "ui/caption_clock.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QShortcut>

void MainWindow::connectUndoKey() {
  auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
  key->setObjectName(QStringLiteral("UndoKey"));
  connect(key, &QShortcut::activated, this, &MainWindow::undoLastStep);
}

void MainWindow::undoLastStep() {
  const QString folder = session_.currentDataFolder;
  clearHighlight();
  // A step restored from the "Recently deleted…" window, here or by another
  // copy, is gone already: the one before it is undone instead.
  while (const std::optional<QString> id = recovery::takeLastStep(folder)) {
    try {
      const std::vector<recovery::RestoredContact> restored = recovery::restoreKept(folder, *id);
      if (restored.empty()) continue;
      loadColumns();
      if (!recovery::allInPlace(restored))
        QMessageBox::information(this, ProgramTitle, recovery::restoredText(folder, restored));
    } catch (const DataFileError &e) {
      loadColumns();
      QMessageBox::warning(this, ProgramTitle,
                           saveFailureMessage(e, QCoreApplication::translate(
                                                     "MainWindowUndo", "Not every contact was put back; what was not "
                                                                       "is still in \"Recently deleted…\".")));
    }
    return;
  }
  playAsteriskSound(); // nothing left to undo
}
