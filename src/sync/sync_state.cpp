/*
 * Writes and reads the sync state as lines of tab-separated fields: a magic line, the address book
 * and token, one line per paired slot and per pending write, then "end". decode refuses any line
 * it cannot place, so a half-written or foreign file reads as nothing. loadSyncState turns that,
 * or a state for another address book, into a fresh one, and saveSyncState replaces the file
 * whole.
 */
#include "sync/sync_state.h"

#include "store/atomic_file.h"
#include "store/data_file.h"

#include <QList>
#include <QUrl>

namespace {

// decode refuses any bytes whose first line is anything else.
constexpr char kMagic[] = "telvarin-sync 1";

// Fields are separated by tabs; the few texts that could hold one (an
// ETag, a token, a URL) are percent-encoded.
QByteArray field(const QString &text) { return QUrl::toPercentEncoding(text); }
// Percent-encoding keeps tabs and newlines out of every field, so the splits in decode stay exact.
QString text(const QByteArray &field) { return QUrl::fromPercentEncoding(field); }

} // namespace

QByteArray SyncState::encode() const {
  QByteArray out = QByteArray(kMagic) + '\n';
  out += "book\t" + field(addressBook) + '\n';
  out += "token\t" + field(syncToken) + '\n';
  // Eight fields: tag, group, slot, UID, href, ETag, hex hash, and cut or whole; decode accepts a
  // card line only with exactly that count.
  for (const auto &[place, card] : cards) {
    out += "card\t" + QByteArray::number(place.first) + '\t' + QByteArray::number(place.second) + '\t' +
           field(card.uid) + '\t' + field(card.href) + '\t' + field(card.etag) + '\t' + card.hash.toHex() + '\t' +
           (card.cut ? "cut" : "whole") + '\n';
  }
  // The same fields as a card line plus the torn hash, nine in all.
  for (const auto &[place, write] : pending) {
    const SyncedCard &card = write.pairAfter;
    out += "pending\t" + QByteArray::number(place.first) + '\t' + QByteArray::number(place.second) + '\t' +
           field(card.uid) + '\t' + field(card.href) + '\t' + field(card.etag) + '\t' + card.hash.toHex() + '\t' +
           (card.cut ? "cut" : "whole") + '\t' + write.tornHash.toHex() + '\n';
  }
  // Without this line decode takes the state as cut short and returns nothing.
  out += "end\n";
  return out;
}

std::optional<SyncState> SyncState::decode(const QByteArray &bytes) {
  const QList<QByteArray> lines = bytes.split('\n');
  if (lines.value(0) != kMagic) return std::nullopt;
  SyncState state;
  bool ended = false;
  // The loop stops at "end", before the empty piece that follows its newline; an empty line
  // anywhere earlier fails the decode.
  for (qsizetype i = 1; i < lines.size() && !ended; ++i) {
    const QList<QByteArray> f = lines[i].split('\t');
    if (f[0] == "book" && f.size() == 2) {
      state.addressBook = text(f[1]);
    } else if (f[0] == "token" && f.size() == 2) {
      state.syncToken = text(f[1]);
    } else if (f[0] == "card" && f.size() == 8) {
      bool okGroup = false, okSlot = false;
      const int group = f[1].toInt(&okGroup);
      const int slot = f[2].toInt(&okSlot);
      // A single bad number makes the whole state unreadable rather than dropping just that line.
      if (!okGroup || !okSlot) return std::nullopt;
      state.cards[{group, slot}] = {text(f[3]), text(f[4]), text(f[5]), QByteArray::fromHex(f[6]), f[7] == "cut"};
    } else if (f[0] == "pending" && f.size() == 9) {
      bool okGroup = false, okSlot = false;
      const int group = f[1].toInt(&okGroup);
      const int slot = f[2].toInt(&okSlot);
      if (!okGroup || !okSlot) return std::nullopt;
      state.pending[{group, slot}] = {{text(f[3]), text(f[4]), text(f[5]), QByteArray::fromHex(f[6]), f[7] == "cut"},
                                      QByteArray::fromHex(f[8])};
    } else if (f[0] == "end") {
      ended = true;
    } else {
      return std::nullopt;
    }
  }
  if (!ended) return std::nullopt; // cut short: not a state this program finished writing
  return state;
}

// Appended with no separator: the folder "/data/Set" gives "/data/Set.Sync.state".
QString syncStatePath(const QString &dataFolder) { return dataFolder + QStringLiteral(".Sync.state"); }

SyncState loadSyncState(const QString &dataFolder, const QString &addressBook) {
  std::optional<SyncState> state;
  try {
    if (const auto bytes = readDataFileIfPresent(syncStatePath(dataFolder))) state = SyncState::decode(*bytes);
  } catch (const DataFileError &) {
    // A link or a device where the state should be: start afresh; the save replaces it.
  }
  // Pairs made with another URL name cards of that other book, so they are dropped.
  if (!state || state->addressBook != addressBook) {
    SyncState fresh;
    fresh.addressBook = addressBook;
    return fresh;
  }
  return *state;
}

void saveSyncState(const QString &dataFolder, const SyncState &state) {
  replaceFileAtomically(syncStatePath(dataFolder), state.encode());
}
