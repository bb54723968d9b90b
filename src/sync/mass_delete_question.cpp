/*
 * Asks in a modal Yes/No box whether to remove here the contacts the address book no longer holds,
 * with the removal count and the total filled in. No is the default button, so pressing Enter
 * alone keeps them.
 */
#include "sync/mass_delete_question.h"

#include "ui/caption_clock.h"

#include <QCoreApplication>
#include <QMessageBox>

bool askToRemoveWhatTheBookLost(QWidget *parent, int removals, int contacts) {
  QMessageBox box(
      QMessageBox::Question, ProgramTitle,
      QCoreApplication::translate("MassDeleteQuestion",
                                  "The address book no longer holds %1 of the %2 contacts here, and none of them were "
                                  "removed.\n\nRemove them here too? They stay under \"Recently deleted…\".")
          .arg(removals)
          .arg(contacts),
      QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName(QStringLiteral("MassDeleteQuestion"));
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}
