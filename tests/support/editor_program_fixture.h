#pragma once
// A program test that works in the contact editor: the real program under a
// private X display, its main window shown, and the editor opened by a click
// on slot 3 of the first column (an empty slot in a fresh data set).

#include "support/x_session.h"

#include <gtest/gtest.h>

namespace e2e {

class EditorProgramFixture : public ::testing::Test {
protected:
  static constexpr int kRecordSize = 4784;
  // Slot 3 of the first column on a 96-dpi screen, in pixels of the main
  // window's client area: column panel 36 + slot 36 twips from the left,
  // and 36 + 1173 twips from the top (the row's place with the small font),
  // aimed a little inside the slot.
  static constexpr int kSlotX = (36 + 36 + 600) / 15;
  static constexpr int kSlotY = (36 + 1173 + 120) / 15;

  XSession x;
  Program program{x};
  QString main;   // the main window, once shown
  QString editor; // the contact editor, once opened

  QString dataFolder() const { return program.dataFolder(); }
  QString editorWindow() const {
    const QStringList found = x.windowsNamed("^ ?Contact");
    return found.isEmpty() ? QString() : found.first();
  }
  void xdo(const QStringList &args) { x.run("xdotool", args); }

  // Starts the program shown and sets `main`. Call under ASSERT_NO_FATAL_FAILURE.
  void showMain() {
    main = program.startShown();
    ASSERT_FALSE(main.isEmpty()) << "the main window did not appear";
    ASSERT_TRUE(x.ready(main)) << "the main window did not take the focus";
  }
  // Clicks slot 3 and waits for the editor, setting `editor`. Call under
  // ASSERT_NO_FATAL_FAILURE.
  void openEditorOnSlot3() {
    xdo({"mousemove", "--window", main, QString::number(kSlotX), QString::number(kSlotY), "click", "1"});
    ASSERT_TRUE(waitUntil([&] {
      editor = editorWindow();
      return !editor.isEmpty() && x.isViewable(editor);
    })) << "the contact editor did not open";
    ASSERT_TRUE(x.ready(editor)) << "the contact editor did not take the focus";
  }
  void showMainAndOpenEditor() {
    ASSERT_NO_FATAL_FAILURE(showMain());
    ASSERT_NO_FATAL_FAILURE(openEditorOnSlot3());
  }
};

} // namespace e2e
