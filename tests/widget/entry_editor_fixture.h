#pragma once
// The contact editor opened over the real main window, with helpers to
// point at, click and drag its additional entries and to act inside the
// entry editor while it is open.

#include "support/contact_editor_fixture.h"

#include "editor/contact_editor.h"
#include "editor/entry_editor.h"
#include "editor/entry_list.h"
#include "ui/ansi_input.h"
#include "ui/colours.h"
#include "ui/notes_box.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <functional>

class EntryEditorFixture : public ContactEditorFixture {
protected:
  // A contact in slot `slot` of group 0 with the given additional entries.
  void putEntries(int slot, const std::vector<std::pair<int, ContactEntry>> &entries) {
    ContactRecord r;
    r.main = {0x00C0FFC0, ansi::padded("Owner"), ansi::padded("1"), ansi::padded("o@x")};
    for (const auto &[k, e] : entries) r.extra[k] = e;
    writeContact(folder(), 0, slot, r);
  }
  static ContactEntry entryOf(const QString &name, const QString &number = {}, const QString &email = {},
                              Colour colour = kWhite) {
    return {colour, ansi::padded(name), ansi::padded(number), ansi::padded(email)};
  }

  // Opens the editor on slot `index` of column 1 over the hidden main window.
  void openEditor(int index) {
    edit->hide();
    openEditorOn(1, index);
  }
  void closeEditor() {
    editor->closeEditor();
    edit->show();
  }

  template <typename T = QWidget> T *part(const QString &name) const { return editor->findChild<T *>(name); }
  SlotLabel *entry(int k) const { return part<SlotLabel>(QStringLiteral("ShowName_%1").arg(k)); }
  QString detail(int i) const { return part<QLabel>(QStringLiteral("ShowLabel_%1").arg(i))->text(); }
  const ContactEntry &working(int k) const { return editor->workingRecord().extra[k]; }
  ContactRecord stored(int slot) const { return readContact(folder(), 0, slot); }
  bool highlighted(QWidget *w) const {
    return w->palette().color(QPalette::Window) == QApplication::palette().color(QPalette::Highlight);
  }

  void hover(int k, QPoint at = QPoint(10, 5)) { send(entry(k), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
  // A press and release without moving.
  void click(QWidget *w, Qt::MouseButton button = Qt::LeftButton, QPointF at = QPointF(10, 5)) {
    send(w, QEvent::MouseButtonPress, at, button, button);
    send(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    QApplication::processEvents();
  }
  // Right click on entry k (pointed at first, as the pointer gets there)
  // and the pop-up menu that comes up.
  QMenu *menuOn(int k) {
    hover(k);
    click(entry(k), Qt::RightButton);
    return part<QMenu>("CC");
  }
  QAction *menuItem(const char *name) const { return part<QMenu>("CC")->findChild<QAction *>(name); }
  void choose(int k, const char *item) {
    QMenu *menu = menuOn(k);
    QAction *action = menuItem(item);
    ASSERT_TRUE(action->isEnabled()) << item;
    action->trigger();
    menu->hide();
  }

  // Runs `action`, which may open the entry editor; while it is open
  // `inside` runs on it, and then it is closed with Escape unless `inside`
  // closed it. Returns whether the entry editor opened.
  bool withEntryEditor(const std::function<void()> &action, const std::function<void(EntryEditor &)> &inside = {}) {
    bool opened = false;
    QTimer watch;
    watch.setSingleShot(true);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto *dialog = qobject_cast<EntryEditor *>(QApplication::activeModalWidget());
      if (!dialog) return;
      opened = true;
      if (inside) inside(*dialog);
      if (dialog->isVisible()) QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
    });
    watch.start(50);
    action();
    QTest::qWait(100);
    return opened;
  }
  static QLineEdit *fieldOf(EntryEditor &dialog, const char *name) { return dialog.findChild<QLineEdit *>(name); }
};
