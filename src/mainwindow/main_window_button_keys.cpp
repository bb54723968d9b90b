// The main window's buttons from the keyboard: each has a mnemonic (Alt and
// its underlined letter), the busiest have the shortcuts a desktop user
// looks for, and Tab goes through them as they stand, top to bottom.

#include "mainwindow/main_window.h"
#include "ui/mouse_up_button.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

void MainWindow::connectButtonKeys() {
  struct Button {
    const char *name;
    const char *caption; // the caption with its mnemonic, in English
    QKeySequence shortcut;
  };
  const Button buttons[] = {
      {"MinimizeBtn", QT_TRANSLATE_NOOP("MainWindowButtons", "&Minimize"), {}},
      {"GlobChangeBtn", QT_TRANSLATE_NOOP("MainWindowButtons", "&Number/Address Changes"),
       QKeySequence(Qt::CTRL | Qt::Key_G)},
      {"WebSiteBtn", QT_TRANSLATE_NOOP("MainWindowButtons", "Orvane &WebSite"), {}},
      {"OptionsBtn", QT_TRANSLATE_NOOP("MainWindowButtons", "&Options"), QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"UpgradesBtn", QT_TRANSLATE_NOOP("MainWindowButtons", "&Upgrades"), {}},
      {"FindBtn", QT_TRANSLATE_NOOP("MainWindowButtons", "&Find"), QKeySequence(Qt::CTRL | Qt::Key_F)},
  };
  QWidget *previous = nullptr;
  for (const Button &b : buttons) {
    auto *button = findChild<MouseUpButton *>(QString::fromLatin1(b.name));
    button->setText(QCoreApplication::translate("MainWindowButtons", b.caption));
    if (previous) setTabOrder(previous, button);
    previous = button;
    if (b.shortcut.isEmpty()) continue;
    auto *key = new QShortcut(b.shortcut, this);
    key->setObjectName(QString::fromLatin1(b.name) + QStringLiteral("Key"));
    connect(key, &QShortcut::activated, button, [button] {
      if (button->isVisible()) button->act();
    });
  }
  // The search box is named by its label, as the editor's fields are.
  if (auto *findWhat = findChild<QLabel *>(QStringLiteral("Label6"))) findWhat->setBuddy(finderText_);
}
