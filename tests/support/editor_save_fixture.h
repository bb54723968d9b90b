#pragma once
// The contact editor over the real main window, for tests of what its save
// does to the files: every message box the save shows is answered, and its
// text kept.

#include "support/contact_editor_fixture.h"

#include "ui/notes_box.h"

#include <QMessageBox>
#include <QTimer>

class EditorSaveFixture : public ContactEditorFixture {
protected:
  QStringList messages;

  // Answers every message box from now on, remembering its text.
  void answerMessages() {
    auto *timer = new QTimer(edit.get());
    QObject::connect(timer, &QTimer::timeout, [this] {
      for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (box && box->isVisible()) {
          messages << box->text();
          box->accept();
        }
      }
    });
    timer->start(50);
  }
  // Types `text` at the end of the notes, as the user would.
  void typeAtEnd(const QString &text) {
    editor->notesBox()->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor->notesBox(), text);
  }
};
