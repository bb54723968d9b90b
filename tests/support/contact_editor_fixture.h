#pragma once
// The contact editor opened over the real main window, as a click on a slot
// opens it, with the numbers it was asked to dial.

#include "support/main_window_fixture.h"

#include "calls/call_record.h"
#include "editor/contact_editor.h"

#include <QStringList>

#include <vector>

class ContactEditorFixture : public MainWindowFixture {
protected:
  std::unique_ptr<ContactEditor> editor;
  QStringList dialled;
  std::vector<CallOrigin> dialledFrom; // what the call log is told of each dial

  void SetUp() override { session.folders.program = folder(); }
  void TearDown() override {
    if (editor && editor->isVisible()) editor->closeEditor();
  }

  void openEditorOn(int column, int index) {
    pointing.setEditorSlot(SlotRef{std::int16_t(column), std::int16_t(index)});
    editor = std::make_unique<ContactEditor>(session, *edit, pointing, modals,
                                             [this](const QString &n, const CallOrigin &from) {
                                               dialled << n;
                                               dialledFrom.push_back(from);
                                             });
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
  }
};
