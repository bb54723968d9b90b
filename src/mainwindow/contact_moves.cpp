#include "mainwindow/contact_moves.h"

#include "store/data_file.h"
#include "store/group_files.h"

#include <QFile>

void copyContact(const QString &folder, SlotAddress from, SlotAddress to) {
  const ContactRecord record = readContact(folder, from.group, from.slot);
  writeContact(folder, to.group, to.slot, record);

  const QString target = notesFilePath(folder, to.group, to.slot);
  deleteDataFile(target);
  const QString source = notesFilePath(folder, from.group, from.slot);
  if (!QFile::exists(source)) return;
  const QByteArray notes = OpenDataFile(source).readAll();
  OpenDataFile(target).write(0, notes);
}

void deleteContact(const QString &folder, SlotAddress at) {
  writeContact(folder, at.group, at.slot, BlankContactRecord());
  deleteDataFile(notesFilePath(folder, at.group, at.slot));
}

ContactEntry mainEntryOf(const QString &folder, SlotAddress at) {
  return readContact(folder, at.group, at.slot).main;
}
