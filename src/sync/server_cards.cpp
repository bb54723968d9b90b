/*
 * Keeps the server's cards as a line-based file: a magic line, one tab-separated "card" line per
 * href, then "end". The href and ETag are percent-encoded and the body is base64, so no field
 * holds a tab or a newline. decodeServerCards accepts only bytes that reach the end line;
 * loadServerCards turns a missing file, a read failure or a bad file into an empty map.
 */
#include "sync/server_cards.h"

#include "store/atomic_file.h"
#include "store/data_file.h"

#include <QList>
#include <QUrl>

namespace {

constexpr char kMagic[] = "telvarin-sync-cards 1";

} // namespace

QByteArray encodeServerCards(const ServerCards &cards) {
  QByteArray out = QByteArray(kMagic) + '\n';
  for (const auto &[href, card] : cards)
    out += "card\t" + QUrl::toPercentEncoding(href) + '\t' + QUrl::toPercentEncoding(card.etag) + '\t' +
           card.body.toBase64() + '\n';
  out += "end\n";
  return out;
}

std::optional<ServerCards> decodeServerCards(const QByteArray &bytes) {
  if (!bytes.startsWith(QByteArray(kMagic) + '\n')) return std::nullopt;
  ServerCards cards;
  // sizeof counts the magic's terminating zero, so this is its length plus one: just past the
  // newline the check above matched.
  qsizetype at = qsizetype(sizeof kMagic);
  while (at < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', at);
    if (end < 0) return std::nullopt; // cut short
    const QByteArray line = bytes.mid(at, end - at);
    at = end + 1;
    // Bytes after the end line are ignored.
    if (line == "end") return cards;
    const QList<QByteArray> f = line.split('\t');
    if (f.size() != 4 || f[0] != "card") return std::nullopt;
    // A repeated href keeps its later line.
    cards[QUrl::fromPercentEncoding(f[1])] = {QUrl::fromPercentEncoding(f[2]), QByteArray::fromBase64(f[3])};
  }
  // Running out of lines without "end" means the file was cut short.
  return std::nullopt;
}

QString serverCardsPath(const QString &dataFolder) { return dataFolder + QStringLiteral(".Sync.cards"); }

ServerCards loadServerCards(const QString &dataFolder) {
  try {
    if (const auto bytes = readDataFileIfPresent(serverCardsPath(dataFolder)))
      if (auto cards = decodeServerCards(*bytes)) return *cards;
  } catch (const DataFileError &) {
    // A link or a device where the file should be: start afresh; the save replaces it.
  }
  return {};
}

void saveServerCards(const QString &dataFolder, const ServerCards &cards) {
  replaceFileAtomically(serverCardsPath(dataFolder), encodeServerCards(cards));
}
