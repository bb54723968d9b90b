/*
 * Asks the contact editor's two questions as modal message boxes. A shared helper adds each button
 * with its role and a fixed object name, and each answer is read by comparing the clicked button
 * with the ones added. The first question maps its four buttons onto UnplacedEditChoice; the
 * second is the yes or no asked before an edit is dropped.
 */
#include "editor/unplaced_edit_question.h"

#include "ui/caption_clock.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The object name stays the same in every language, unlike the translated text.
QPushButton *button(QMessageBox &box, const QString &text, const char *name, QMessageBox::ButtonRole role) {
  QPushButton *b = box.addButton(text, role);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

} // namespace

UnplacedEditChoice askWhereTheEditGoes(QWidget *parent, bool copied) {
  QString text = QCoreApplication::translate(
      "UnplacedEditQuestion",
      "Another copy of the program changed this contact while you were editing it, and its group has "
      "no empty slot left.\n\nYour edit was not saved. You can save it as a new contact in another "
      "group, copy its text to keep it elsewhere, or discard it.");
  // Mentions the clipboard only when the caller says the text is already there.
  if (copied)
    text += QStringLiteral("\n\n") +
            QCoreApplication::translate("UnplacedEditQuestion", "The text of the contact is on the clipboard.");
  QMessageBox box(QMessageBox::Warning, ProgramTitle, text, QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("UnplacedEditQuestion"));
  // Plain text, so that characters in the translated text are shown as they are.
  box.setTextFormat(Qt::PlainText);
  QPushButton *elsewhere = button(box, QCoreApplication::translate("UnplacedEditQuestion", "Save in Another Group…"),
                                  "SaveElsewhereBtn", QMessageBox::AcceptRole);
  QPushButton *copy = button(box, QCoreApplication::translate("UnplacedEditQuestion", "Copy Text"), "CopyTextBtn",
                             QMessageBox::ActionRole);
  QPushButton *discard = button(box, QCoreApplication::translate("UnplacedEditQuestion", "Discard…"), "DiscardBtn",
                                QMessageBox::DestructiveRole);
  QPushButton *keep = button(box, QCoreApplication::translate("UnplacedEditQuestion", "Keep Editing"), "KeepEditingBtn",
                             QMessageBox::RejectRole);
  // Enter saves elsewhere and Escape keeps editing, so neither key loses the edit.
  box.setDefaultButton(elsewhere);
  box.setEscapeButton(keep);
  box.exec();
  const QAbstractButton *clicked = box.clickedButton();
  if (clicked == elsewhere) return UnplacedEditChoice::SaveInAnotherGroup;
  if (clicked == copy) return UnplacedEditChoice::CopyText;
  if (clicked == discard) return UnplacedEditChoice::Discard;
  // Keep Editing, and any close that matched none of the other three buttons, both end here.
  return UnplacedEditChoice::KeepEditing;
}

bool confirmDiscardingTheEdit(QWidget *parent, const QString &name) {
  QMessageBox box(QMessageBox::Question, ProgramTitle,
                  QCoreApplication::translate(
                      "UnplacedEditQuestion",
                      "Discard your edit of \"%1\"?\n\nWhat you typed since it was last saved is lost; the contact "
                      "stays as the other copy saved it.")
                      .arg(name),
                  QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("DiscardEditQuestion"));
  // The contact's name is shown literally, never read as markup.
  box.setTextFormat(Qt::PlainText);
  QPushButton *discard = button(box, QCoreApplication::translate("UnplacedEditQuestion", "Discard Edit"),
                                "DiscardEditBtn", QMessageBox::DestructiveRole);
  QPushButton *keep = button(box, QCoreApplication::translate("UnplacedEditQuestion", "Keep Editing"), "KeepEditingBtn",
                             QMessageBox::RejectRole);
  // Both Enter and Escape keep editing; only a click on Discard Edit lets the edit go.
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  return box.clickedButton() == discard;
}
