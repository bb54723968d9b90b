#include "exchange/contact_import.h"

#include "store/ansi_text.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"
#include "store/notes_file.h"
#include "store/notes_files.h"
#include "store/pass_pause.h"
#include "store/replace_batch.h"
#include "store/slot_files.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>

namespace {

using Slots = std::array<bool, kSlotsPerGroup>;

// Slots beyond the end of a short or missing file are empty.
Slots filledSlots(const QByteArray &file) {
  Slots filled{};
  for (int s = 0; s < kSlotsPerGroup; ++s) {
    const qsizetype at = qsizetype(s) * ContactRecord::kSize;
    if (at + ContactRecord::kSize > file.size()) break;
    filled[s] = !isEmptySlot(ContactRecord::decode(file.mid(at, ContactRecord::kSize)));
  }
  return filled;
}

QString duplicateKey(const ContactRecord &r) {
  return ansi::trimRight(r.main.name.toString()) + QChar(0x1F) + ansi::trimRight(r.main.number.toString());
}

QByteArray groupFile(const QString &folder, int group) {
  return readRecordFileIfPresent(groupFilePath(folder, group), kGroupFileSize).value_or(QByteArray());
}

// A whole group file with `records` put into their slots; slots the file
// does not reach are blank.
QByteArray withRecords(QByteArray file, const std::map<int, const FittedContact *> &records) {
  if (file.size() < kGroupFileSize) {
    static const QByteArray blank = blankContactRecord().encode();
    const qsizetype whole = file.size() - file.size() % ContactRecord::kSize;
    file.resize(kGroupFileSize);
    for (qsizetype at = whole; at < kGroupFileSize; at += ContactRecord::kSize)
      std::memcpy(file.data() + at, blank.constData(), ContactRecord::kSize);
  }
  char *bytes = file.data();
  for (const auto &[slot, contact] : records)
    contact->record.encodeInto(bytes + qsizetype(slot) * ContactRecord::kSize);
  return file;
}

// Gives groups that have no name the name their contacts were exported
// with, in one whole-file replace.
void nameGroups(const QString &folder, const std::map<int, QString> &names) {
  if (names.empty()) return;
  const QString path = groupNamesPath(folder);
  QByteArray file = readDataFileIfPresent(path).value_or(QByteArray());
  const QByteArray blank = blankGroupNameRecord().encode();
  file.truncate(file.size() - file.size() % GroupNameRecord::kSize);
  while (file.size() < kGroupNamesFileSize) file += blank;
  bool changed = false;
  for (const auto &[group, name] : names) {
    const qsizetype at = qsizetype(group) * GroupNameRecord::kSize;
    GroupNameRecord record = GroupNameRecord::decode(file.mid(at, GroupNameRecord::kSize));
    if (!ansi::trimRight(record.name).isEmpty()) continue;
    record.name = ansi::padded(name);
    file.replace(at, GroupNameRecord::kSize, record.encode());
    changed = true;
  }
  if (changed) replaceFileAtomically(path, file);
}

} // namespace

ImportReport importContacts(const QString &folder, const std::vector<FittedContact> &contacts,
                            std::optional<int> firstGroup, const ImportProgress &progress) {
  ImportReport report;
  std::array<Slots, kGroupCount> filled{};
  std::set<QString> known;
  for (int g = 0; g < kGroupCount; ++g) {
    const QByteArray file = groupFile(folder, g);
    filled[g] = filledSlots(file);
    for (int s = 0; s < kSlotsPerGroup; ++s)
      if (filled[g][s])
        known.insert(
            duplicateKey(ContactRecord::decode(file.mid(qsizetype(s) * ContactRecord::kSize, ContactRecord::kSize))));
  }

  // A card repeated in the file is a duplicate too, unless the two were
  // exported from different slots: copies of one contact in two groups
  // come back as two.
  std::set<QString> inFile;
  std::vector<const FittedContact *> fresh;
  for (const FittedContact &c : contacts) {
    const QString key = duplicateKey(c.record);
    const QString place =
        c.group && c.slot ? QString::number(*c.group) + QLatin1Char('.') + QString::number(*c.slot) : QString();
    if (known.count(key) || !inFile.insert(key + QChar(0x1F) + place).second) ++report.duplicates;
    else fresh.push_back(&c);
  }

  std::map<int, std::map<int, const FittedContact *>> plan; // group → slot → contact
  std::map<int, QString> groupNames;
  std::vector<const FittedContact *> toFill;
  for (const FittedContact *c : fresh) {
    if (!firstGroup && c->group && c->slot && !filled[*c->group][*c->slot]) {
      filled[*c->group][*c->slot] = true;
      plan[*c->group][*c->slot] = c;
      if (!c->groupName.trimmed().isEmpty()) groupNames.emplace(*c->group, c->groupName);
    } else {
      toFill.push_back(c);
    }
  }
  int group = firstGroup.value_or(0);
  int slot = 0;
  int groupsTried = 0;
  for (const FittedContact *c : toFill) {
    while (groupsTried < kGroupCount && filled[group][slot]) {
      if (++slot == kSlotsPerGroup) {
        slot = 0;
        group = (group + 1) % kGroupCount;
        ++groupsTried;
      }
    }
    if (groupsTried == kGroupCount) {
      ++report.noRoom;
      continue;
    }
    filled[group][slot] = true;
    plan[group][slot] = c;
  }

  int total = 0;
  for (const auto &[g, records] : plan) total += int(records.size());
  {
    // The files are checked and written under the data set's exclusive
    // lock: another copy's save either comes before (and its slot is seen
    // filled) or after (and goes into the new file). They are all forced
    // to the disk at once and only then replaced, each side file before
    // its group's file: until the group file names a contact, its side
    // files belong to an empty slot, which the next contact put there
    // replaces.
    DataSetLock lock(folder, LockMode::Exclusive);
    ReplaceBatch batch(folder);
    const NotesFiles notesFiles(folder); // listed under the lock
    std::vector<std::pair<int, std::map<int, const FittedContact *>>> written;
    for (const auto &[g, records] : plan) {
      if (progress && !progress(report.imported, total)) {
        report.cancelled = true;
        break;
      }
      // Read again: another copy may have filled a slot since.
      const QByteArray file = groupFile(folder, g);
      pauseInsidePass();
      const Slots nowFilled = filledSlots(file);
      std::map<int, const FittedContact *> writable;
      for (const auto &[s, c] : records) {
        if (nowFilled[s]) ++report.noRoom;
        else writable.emplace(s, c);
      }
      for (const auto &[s, c] : writable)
        for (const SideFile which : kSideFiles) {
          const std::optional<QByteArray> &bytes = which == SideFile::Notes ? c->notes : c->leftOvers;
          if (bytes) batch.stage(sideFilePath(QString(), g, s, which), *bytes);
          else if (notesFiles.mayHave(g, s)) deleteDataFile(sideFilePath(folder, g, s, which)); // not this contact's
        }
      batch.stage(groupFilePath(QString(), g), withRecords(file, writable));
      report.imported += int(writable.size());
      if (!writable.empty()) report.groups.push_back(g);
      written.emplace_back(g, std::move(writable));
    }
    batch.commit();
    for (const auto &[g, writable] : written) {
      for (const auto &[s, c] : writable) {
        const QString name = ansi::trimRight(c->record.main.name.toString());
        if (!c->changes.isEmpty())
          report.changed.append(name + QStringLiteral(": ") + c->changes.join(QStringLiteral(", ")));
        for (const QString &word : c->keptBeside)
          if (!report.keptBeside.contains(word)) report.keptBeside.append(word);
        if (!c->notKept.isEmpty())
          report.notKept.append(QCoreApplication::translate("ContactImport", "%1: not kept: %2")
                                    .arg(name, c->notKept.join(QStringLiteral(", "))));
      }
    }
  }
  if (!report.cancelled) {
    DataSetLock lock(folder, LockMode::Exclusive);
    nameGroups(folder, groupNames);
  }
  if (progress && !report.cancelled) progress(report.imported, total);
  return report;
}
