#include "recovery/kept_action.h"

#include "store/records.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

namespace recovery {
namespace {

constexpr quint32 kMagic = 0x544C4B31; // "TLK1"
constexpr quint32 kVersion = 1;

// The head has a fixed size, so that pruning reads nothing else.
void writeHead(QDataStream &out, const KeptAction &action) {
  out << kMagic << kVersion << qint32(action.why) << qint64(action.when.toMSecsSinceEpoch())
      << qint32(action.contacts.size());
}

} // namespace

QByteArray encodeIndex(const KeptAction &action) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_0);
  writeHead(out, action);
  out << action.user;
  for (const KeptContact &c : action.contacts)
    out << qint32(c.number) << qint32(c.group) << qint32(c.slot) << c.groupName << c.record << c.left << c.hasNotes;
  return bytes;
}

std::optional<IndexHead> decodeIndexHead(const QByteArray &firstBytes) {
  QDataStream in(firstBytes);
  in.setVersion(QDataStream::Qt_6_0);
  quint32 magic = 0, version = 0;
  qint32 why = 0, count = 0;
  qint64 when = 0;
  in >> magic >> version >> why >> when >> count;
  if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion || count < 0) return std::nullopt;
  return IndexHead{QDateTime::fromMSecsSinceEpoch(when, Qt::UTC), count};
}

std::optional<KeptAction> decodeIndex(const QByteArray &bytes, const QString &id) {
  QDataStream in(bytes);
  in.setVersion(QDataStream::Qt_6_0);
  quint32 magic = 0, version = 0;
  qint32 why = 0, count = 0;
  qint64 when = 0;
  in >> magic >> version >> why >> when >> count;
  if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion || count < 0 ||
      count > kGroupCount * kSlotsPerGroup)
    return std::nullopt;
  KeptAction action;
  action.id = id;
  action.why = KeptWhy(why);
  action.when = QDateTime::fromMSecsSinceEpoch(when, Qt::UTC);
  in >> action.user;
  for (qint32 i = 0; i < count; ++i) {
    KeptContact c;
    qint32 number = 0, group = 0, slot = 0;
    in >> number >> group >> slot >> c.groupName >> c.record >> c.left >> c.hasNotes;
    if (in.status() != QDataStream::Ok) return std::nullopt;
    // A record of another size, or a place outside the data set, is not ours.
    if (group < 0 || group >= kGroupCount || slot < 0 || slot >= kSlotsPerGroup ||
        c.record.size() != ContactRecord::kSize || c.left.size() != ContactRecord::kSize ||
        c.groupName.size() != GroupNameRecord::kSize)
      return std::nullopt;
    c.number = number;
    c.group = group;
    c.slot = slot;
    action.contacts.push_back(std::move(c));
  }
  if (in.status() != QDataStream::Ok) return std::nullopt;
  return action;
}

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
