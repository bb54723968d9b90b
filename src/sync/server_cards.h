#pragma once
// The last card the server sent (or took) for each paired slot, kept beside
// the sync state (".Sync.cards") so that an edit made here goes up over the
// server's whole card instead of the part a slot shows. A card is used only
// while its ETag is the one the state holds for its href: a kill between
// the two saves leaves a card that is not used, never a wrong one.
//
// Replaced whole through the atomic replace, under the data set's lock.

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

struct ServerCard {
  QString etag;
  QByteArray body;
  bool operator==(const ServerCard &) const = default;
};

using ServerCards = std::map<QString, ServerCard>; // by href

QByteArray encodeServerCards(const ServerCards &cards);
// Nothing when the bytes are not a whole file this program wrote.
std::optional<ServerCards> decodeServerCards(const QByteArray &bytes);

QString serverCardsPath(const QString &dataFolder);
// Empty when there is none or it cannot be read.
ServerCards loadServerCards(const QString &dataFolder);
// Failures throw DataFileError.
void saveServerCards(const QString &dataFolder, const ServerCards &cards);
