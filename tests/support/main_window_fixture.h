#pragma once
// The real main window over a data set in a temporary folder, driven with
// mouse events on the offscreen platform.

#include "mainwindow/main_window.h"
#include "store/group_files.h"
#include "support/fake_window_system.h"
#include "support/file_bytes.h"
#include "support/mouse_events.h"
#include "ui/modal_registry.h"
#include "ui/slot_label.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class MainWindowFixture : public ::testing::Test {
protected:
  QTemporaryDir dir;
  Session session;
  FakeWindowSystem windows;
  PointingState pointing; // shared by the main window and the editors opened over it
  ModalRegistry modals;
  std::unique_ptr<MainWindow> edit;

  QString folder() const { return dir.path() + "/"; }

  // Stores a contact in slot `slot` of group `group` before the window loads.
  ContactRecord put(int group, int slot, const QString &name, const QString &number = {}, const QString &email = {},
                    Colour colour = kWhite) {
    ContactRecord r;
    r.main = {colour, ansi::padded(name), ansi::padded(number), ansi::padded(email)};
    r.extra[4] = {0x00C0C0FF, ansi::padded("extra"), ansi::padded("44"), ansi::padded("e@x")};
    writeContact(folder(), group, slot, r);
    return r;
  }
  void putNotes(int group, int slot, const QByteArray &bytes) {
    ASSERT_TRUE(putFileBytes(notesFilePath(folder(), group, slot), bytes));
  }
  QByteArray notes(int group, int slot) const { return fileBytes(notesFilePath(folder(), group, slot)); }
  static QByteArray readFileBytes(const QString &path) { return fileBytes(path); }
  bool hasNotes(int group, int slot) const { return QFile::exists(notesFilePath(folder(), group, slot)); }

  // Builds and shows the window; columns show groups 0, 1, 2.
  void open() {
    session.folders.privateData = folder();
    session.folders.common = folder() + "Data/";
    session.settings.DataLocation = 0;
    session.settings.PrivateColumnGroups = {0, 1, 2};
    edit = std::make_unique<MainWindow>(session, windows, pointing, modals);
    edit->selectDataSet();
    edit->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit.get()));
  }

  SlotLabel *slot(int column, int index) const { return edit->slotLabel(column, index); }
  template <typename T = QWidget> T *control(const char *name) const {
    return edit->findChild<T *>(QString::fromLatin1(name));
  }

  // Pointer over slot (column, index), a few pixels in from its left end.
  void point(int column, int index, QPoint at = QPoint(10, 5)) {
    send(slot(column, index), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  }

  // Sends a mouse event in the widget's pixels, which may be fractional.
  static void send(QWidget *w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held) {
    mouse::send(w, type, pos, button, held);
  }

  // A whole drag: press on `from`, move away, release over `to`.
  void drag(QWidget *from, QWidget *to, Qt::MouseButton button) { mouse::drag(from, to, button); }
};
