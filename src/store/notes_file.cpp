#include "store/notes_file.h"

#include <QFileInfo>

void writeNotesAtomically(const QString &notesPath, const QByteArray &bytes, const ReplaceStepHook &beforeStep) {
  replaceFileAtomically(notesPath, bytes, sharingOfFolder(QFileInfo(notesPath).absolutePath()), beforeStep);
}
