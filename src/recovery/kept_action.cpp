/*
 * Turns a kept step's index into bytes and back, with the contact records stored compactly. The
 * layout is a fixed head, then the user, each group's name record once, and, in version 3, the
 * kept group files with size and CRC-32. After that comes one entry per contact: place, a flag
 * byte, the record unless it is read from a kept group file, what the step left as changed byte
 * runs, and the notes file's version when known. decodeIndex reads versions 1 to 3. It gives
 * nothing for any short read or out-of-range count, place or size, and skips only contacts whose
 * group file bytes are unavailable. whyText maps stored reasons to translated labels.
 */
#include "recovery/kept_action.h"

#include "store/records.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

#include <cstring>
#include <map>
#include <utility>
#include <vector>
#include <zlib.h>

namespace recovery {
namespace {

constexpr quint32 kMagic = 0x544C4B31; // "TLK1"
// Version 1 held three whole records per contact; version 2 holds each
// group's name once and what a step left in a slot as the bytes it changed;
// version 3 adds group files kept whole beside the index, which hold the
// records of the contacts marked so. A step without such files is written
// as version 2.
constexpr quint32 kFirstVersion = 1;
constexpr quint32 kSecondVersion = 2;
constexpr quint32 kGroupFilesVersion = 3;

// The head has a fixed size, so that pruning reads nothing else.
void writeHead(QDataStream &out, const KeptAction &action, quint32 version) {
  // Magic, version, why, time and count take 4+4+4+8+4 = 24 bytes in this order, well within
  // kIndexHeadSize, and decodeIndexHead reads them in the same order.
  out << kMagic << version << qint32(action.why) << qint64(action.when.toMSecsSinceEpoch())
      << qint32(action.contacts.size());
}

// Both decoders reject any other version, so such an index decodes to nothing.
bool knownVersion(quint32 version) {
  return version == kFirstVersion || version == kSecondVersion || version == kGroupFilesVersion;
}

// NotesLeftKnown is set only together with NotesLeft. RecordInGroupFile is honoured only in
// version 3; decodeIndex rejects it in a version 2 index.
enum Flags : quint8 { HasNotes = 1, LeftBlank = 2, NotesLeft = 4, NotesLeftKnown = 8, RecordInGroupFile = 16 };

// The runs of bytes in which `left` differs from `record`: a global change
// alters a field or two of a record, a sync's overwrite more.
void writeLeft(QDataStream &out, const QByteArray &record, const QByteArray &left) {
  // Both arrays must hold at least ContactRecord::kSize bytes. Each run is written as two qint32
  // (8 bytes) followed by the run's bytes taken from `left`.
  std::vector<std::pair<int, int>> runs;
  const char *r = record.constData();
  const char *l = left.constData();
  constexpr int kWord = int(sizeof(quint64));
  for (int i = 0; i < ContactRecord::kSize;) {
    // Most of a record is as it was: looked at a word at a time.
    if (i + kWord <= ContactRecord::kSize && std::memcmp(r + i, l + i, kWord) == 0) {
      i += kWord;
      continue;
    }
    if (r[i] == l[i]) {
      ++i;
      continue;
    }
    int end = i + 1;
    // Runs a few equal bytes apart are one run: each costs its own head.
    for (int equal = 0; end < ContactRecord::kSize && equal < 8; ++end) equal = r[end] == l[end] ? equal + 1 : 0;
    while (end > i && r[end - 1] == l[end - 1]) --end;
    runs.emplace_back(i, end - i);
    i = end;
  }
  out << qint32(runs.size());
  for (const auto &[at, length] : runs) {
    out << qint32(at) << qint32(length);
    out.writeRawData(left.constData() + at, length);
  }
}

// Rebuilds `left` by copying `record` and overlaying each run. The writer's runs are non-empty and
// disjoint, so more runs than record bytes means damaged data. Every run is bounds-checked before
// anything is written into `left`.
bool readLeft(QDataStream &in, const QByteArray &record, QByteArray &left) {
  qint32 runs = 0;
  in >> runs;
  if (runs < 0 || runs > ContactRecord::kSize) return false;
  left = record;
  for (qint32 r = 0; r < runs; ++r) {
    qint32 at = 0, length = 0;
    in >> at >> length;
    if (in.status() != QDataStream::Ok || at < 0 || length < 0 || at + length > ContactRecord::kSize) return false;
    if (in.readRawData(left.data() + at, length) != length) return false;
  }
  return true;
}

} // namespace

// The version is 3 only when the step keeps group files; otherwise the index stays readable as
// version 2.
QByteArray encodeIndex(const KeptAction &action) {
  QByteArray bytes;
  bytes.reserve(qsizetype(action.contacts.size()) * (ContactRecord::kSize + 64) + 256);
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // The stream version is pinned on both sides so encoding and decoding agree.
  out.setVersion(QDataStream::Qt_6_0);
  const bool groupFiles = !action.groupFiles.empty();
  writeHead(out, action, groupFiles ? kGroupFilesVersion : kSecondVersion);
  out << action.user;
  std::map<int, QByteArray> groupNames;
  // emplace keeps the first name seen per group; the map writes groups in ascending order.
  for (const KeptContact &c : action.contacts) groupNames.emplace(c.group, c.groupName);
  out << qint32(groupNames.size());
  for (const auto &[group, name] : groupNames) out << qint32(group) << name;
  if (groupFiles) {
    out << qint32(action.groupFiles.size());
    for (const KeptGroupFile &f : action.groupFiles) out << qint32(f.group) << qint64(f.size) << quint32(f.checksum);
  }
  const QByteArray blank = blankContactRecord().encode();
  for (const KeptContact &c : action.contacts) {
    // A left record equal to the blank one costs only the flag, with no runs.
    const bool leftBlank = c.left == blank;
    // Without kept group files the flag is dropped and the record is written inline, so a version
    // 2 index never carries it.
    const bool inFile = groupFiles && c.recordInGroupFile;
    quint8 flags = (c.hasNotes ? HasNotes : 0) | (leftBlank ? LeftBlank : 0) | (inFile ? RecordInGroupFile : 0);
    if (c.notesLeft) flags |= NotesLeft | (c.notesLeft->known() ? NotesLeftKnown : 0);
    out << qint32(c.number) << qint32(c.group) << qint32(c.slot) << flags;
    if (!inFile) out.writeRawData(c.record.constData(), ContactRecord::kSize);
    if (!leftBlank) writeLeft(out, c.record, c.left);
    // An unknown notes version is written as the NotesLeft flag alone.
    if (c.notesLeft && c.notesLeft->known())
      out << qint64(c.notesLeft->size) << qint64(c.notesLeft->modifiedNs) << quint64(c.notesLeft->inode)
          << quint64(c.notesLeft->device);
  }
  return bytes;
}

std::optional<IndexHead> decodeIndexHead(const QByteArray &firstBytes) {
  QDataStream in(firstBytes);
  in.setVersion(QDataStream::Qt_6_0);
  quint32 magic = 0, version = 0;
  qint32 why = 0, count = 0;
  qint64 when = 0;
  in >> magic >> version >> why >> when >> count;
  if (in.status() != QDataStream::Ok || magic != kMagic || !knownVersion(version) || count < 0) return std::nullopt;
  return IndexHead{QDateTime::fromMSecsSinceEpoch(when, Qt::UTC), count};
}

QString keptGroupFileName(int group) { return QStringLiteral("Group%1.before").arg(group); }

quint32 keptGroupFileChecksum(const QByteArray &bytes) {
  // zlib's CRC-32, seeded with the value crc32_z returns for no data.
  return quint32(::crc32_z(::crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef *>(bytes.constData()),
                           std::size_t(bytes.size())));
}

std::optional<KeptAction> decodeIndex(const QByteArray &bytes, const QString &id, const KeptGroupFileReader &read) {
  QDataStream in(bytes);
  in.setVersion(QDataStream::Qt_6_0);
  quint32 magic = 0, version = 0;
  qint32 why = 0, count = 0;
  qint64 when = 0;
  in >> magic >> version >> why >> when >> count;
  // No valid step holds more contacts than the data set has slots.
  if (in.status() != QDataStream::Ok || magic != kMagic || !knownVersion(version) || count < 0 ||
      count > kGroupCount * kSlotsPerGroup)
    return std::nullopt;
  KeptAction action;
  action.id = id;
  action.why = KeptWhy(why);
  action.when = QDateTime::fromMSecsSinceEpoch(when, Qt::UTC);
  in >> action.user;
  std::map<int, QByteArray> groupNames;
  // Version 1 has no names table; each contact carries its own name record.
  if (version != kFirstVersion) {
    qint32 names = 0;
    in >> names;
    if (in.status() != QDataStream::Ok || names < 0 || names > kGroupCount) return std::nullopt;
    for (qint32 i = 0; i < names; ++i) {
      qint32 group = 0;
      QByteArray name;
      in >> group >> name;
      groupNames[group] = name;
    }
  }
  // Each kept group file, and its bytes once a contact needs them.
  std::map<int, std::pair<KeptGroupFile, std::optional<std::optional<QByteArray>>>> groupFiles;
  if (version == kGroupFilesVersion) {
    qint32 files = 0;
    in >> files;
    if (in.status() != QDataStream::Ok || files < 0 || files > kGroupCount) return std::nullopt;
    for (qint32 i = 0; i < files; ++i) {
      KeptGroupFile f;
      qint32 group = 0;
      in >> group >> f.size >> f.checksum;
      if (in.status() != QDataStream::Ok || group < 0 || group >= kGroupCount) return std::nullopt;
      f.group = group;
      // A repeated group replaces the map entry, but both entries stay in action.groupFiles.
      groupFiles[group].first = f;
      action.groupFiles.push_back(f);
    }
  }
  const QByteArray blank = blankContactRecord().encode();
  for (qint32 i = 0; i < count; ++i) {
    KeptContact c;
    bool passedOver = false;
    qint32 number = 0, group = 0, slot = 0;
    if (version == kFirstVersion) {
      in >> number >> group >> slot >> c.groupName >> c.record >> c.left >> c.hasNotes;
    } else {
      quint8 flags = 0;
      in >> number >> group >> slot >> flags;
      if ((flags & RecordInGroupFile) && version == kGroupFilesVersion) {
        const auto file = groupFiles.find(group);
        if (file == groupFiles.end() || slot < 0 || slot >= kSlotsPerGroup) return std::nullopt;
        auto &[kept, bytes] = file->second;
        // The outer optional records whether the reader was asked, so each file is read at most
        // once. Without a reader the file counts as unreadable.
        if (!bytes) bytes = read ? read(kept) : std::nullopt;
        // The record of slot s starts s × kSize bytes into the group file; a file too short for it
        // leaves the contact passed over.
        const qsizetype at = qsizetype(slot) * ContactRecord::kSize;
        if (*bytes && bytes->value().size() >= at + ContactRecord::kSize)
          c.record = bytes->value().mid(at, ContactRecord::kSize);
        else passedOver = true;
        c.recordInGroupFile = true;
        // `left` is then rebuilt over the blank record only to read past this contact's runs,
        // since the stream has no way to skip them.
        if (passedOver) c.record = blank; // what follows is still read past
      } else {
        // The flag is valid only in a version 3 index.
        if (flags & RecordInGroupFile) return std::nullopt;
        c.record.resize(ContactRecord::kSize);
        if (in.readRawData(c.record.data(), ContactRecord::kSize) != ContactRecord::kSize) return std::nullopt;
      }
      // readLeft overlays runs on c.record, so the record must be settled first.
      if (flags & LeftBlank) c.left = blank;
      else if (!readLeft(in, c.record, c.left)) return std::nullopt;
      c.hasNotes = flags & HasNotes;
      if (flags & NotesLeft) {
        FileVersion v;
        if (flags & NotesLeftKnown) {
          qint64 size = 0, modified = 0;
          quint64 inode = 0, device = 0;
          in >> size >> modified >> inode >> device;
          v = {size, modified, inode, device};
        }
        // With NotesLeft but not NotesLeftKnown, the version stays default-constructed.
        c.notesLeft = v;
      }
      c.groupName = groupNames.count(group) ? groupNames[group] : QByteArray();
    }
    if (in.status() != QDataStream::Ok) return std::nullopt;
    // A record of another size, or a place outside the data set, is not ours.
    if (group < 0 || group >= kGroupCount || slot < 0 || slot >= kSlotsPerGroup ||
        c.record.size() != ContactRecord::kSize || c.left.size() != ContactRecord::kSize ||
        c.groupName.size() != GroupNameRecord::kSize)
      return std::nullopt;
    // Skipped contacts are still range-checked above, so a damaged index fails as a whole rather
    // than silently losing entries.
    if (passedOver) continue;
    c.number = number;
    c.group = group;
    c.slot = slot;
    action.contacts.push_back(std::move(c));
  }
  // Catches a read that ran out of bytes within the last contact.
  if (in.status() != QDataStream::Ok) return std::nullopt;
  return action;
}

// decodeIndex casts any stored number to KeptWhy, so an unknown value reaches the fallback after
// the switch and reads as "Deleted".
QString whyText(KeptWhy why) {
  switch (why) {
  case KeptWhy::Trash: return QCoreApplication::translate("KeptAction", "Deleted");
  case KeptWhy::EditorEmptied: return QCoreApplication::translate("KeptAction", "Emptied in the editor");
  case KeptWhy::EntryCut: return QCoreApplication::translate("KeptAction", "Entry cut in the editor");
  case KeptWhy::GroupCleared: return QCoreApplication::translate("KeptAction", "Group cleared");
  case KeptWhy::GlobalChange: return QCoreApplication::translate("KeptAction", "Global change");
  case KeptWhy::EntryDeleted: return QCoreApplication::translate("KeptAction", "Entry deleted in the editor");
  case KeptWhy::AddressBook: return QCoreApplication::translate("KeptAction", "Removed by the address book");
  }
  return QCoreApplication::translate("KeptAction", "Deleted");
}

} // namespace recovery
