// The main window's share of the call log: the key that opens the Calls
// window, and showing a logged contact as the name search shows a match.

#include "mainwindow/main_window.h"

#include <QApplication>
#include <QShortcut>

void MainWindow::connectCallsKey() {
  auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
  key->setObjectName(QStringLiteral("CallsKey"));
  connect(key, &QShortcut::activated, this, &MainWindow::openCalls);
}

void MainWindow::openCalls() {
  if (QApplication::activeModalWidget()) return; // a dial or an editor is open: it has the user
  if (callsOpener_) callsOpener_();
}

void MainWindow::showContact(int group, int slot) {
  if (group < 0 || group >= 100 || slot < 0 || slot >= mainwindowlayout::kRows) return;
  if (QApplication::activeModalWidget()) return;
  hideSearchButtons();
  restoreAndActivate();
  clearHighlight();
  int column = 0;
  for (int c = 1; c <= 3 && column == 0; ++c)
    if (session_.columnGroups[c - 1] == group) column = c;
  if (column == 0) {
    column = 3;
    session_.columnGroups[2] = std::int16_t(group);
    loadColumns();
  }
  showMatch(column, slot);
}
